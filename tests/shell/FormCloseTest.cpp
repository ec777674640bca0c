/*
 * Checks when the progress file is written: a win at once, and a win that could not be saved again
 * at close, where a second failure asks whether to try again, quit or stay. A TFileSizeLimit of 0
 * makes saves fail while it lives.
 */
#include "FormTest.h"

#include "FileSizeLimit.h"
#include "TestFiles.h"

#include <QFile>

#include <optional>

namespace {

class FormClose : public TFormTest {};

const QByteArray Fresh = QByteArray(60, '0') + "\r\n";
// One character per level, 60 in all, ending in CRLF; a 1 in the third place marks level 3 won.
const QByteArray ThirdWon = "001" + QByteArray(57, '0') + "\r\n";

}  // namespace

TEST_F(FormClose, AWinIsWrittenAtOnceSoACrashLosesNothing)
{
    TZumbrelForm& form = OpenForm();
    form.MarkLevelFinished(QStringLiteral("Level3"), 3);
    EXPECT_EQ(ReadBytes(ProgressPath()), ThirdWon);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormClose, FileDeletedWhileRunningIsNotWrittenAtClose)
{
    TZumbrelForm& form = OpenForm();
    form.MarkLevelFinished(QStringLiteral("Level3"), 3);
    // The win was saved already, so close has nothing pending and does not make the file again.
    ASSERT_TRUE(QFile::remove(ProgressPath()));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(QFile::exists(ProgressPath()));
}

TEST_F(FormClose, AWinThatCannotBeSavedIsToldOnTheGridAndSavedAtClose)
{
    TZumbrelForm& form = OpenForm();
    {
        const TFileSizeLimit diskFull(0);
        form.MarkLevelFinished(QStringLiteral("Level3"), 3);
    }
    EXPECT_TRUE(Errors.isEmpty()) << "not over the celebration";
    // The failure is told only once the level grid shows, and the file keeps its old line.
    form.ShowLevelSelect();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(ProgressPath())) << Errors[0].toStdString();
    EXPECT_EQ(ReadBytes(ProgressPath()), Fresh);

    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ReadBytes(ProgressPath()), ThirdWon);
}

TEST_F(FormClose, AFailedSaveAtCloseOffersTryAgainQuitAndStay)
{
    struct TCase {
        const char* Name;
        TFailedSaveAnswer Answer;
        bool LiftLimitOnAnswer;
        bool StaysOpen;
        QByteArray File;
    };
    const TCase cases[] = {
        {"stay", TFailedSaveAnswer::Stay, false, true, Fresh},
        {"quit without saving", TFailedSaveAnswer::Quit, false, false, Fresh},
        {"try again once space is free", TFailedSaveAnswer::TryAgain, true, false, ThirdWon},
    };
    for (const TCase& c : cases) {
        // Errors gather across cases, so each case starts from none.
        Errors.clear();
        TZumbrelForm& form = OpenForm();
        std::optional<TFileSizeLimit> diskFull(std::in_place, 0);
        form.MarkLevelFinished(QStringLiteral("Level3"), 3);
        // The answer runs during close; lifting the limit inside it lets Try again succeed.
        FailedSaveAnswer = [&] {
            if (c.LiftLimitOnAnswer)
                diskFull.reset();
            return c.Answer;
        };
        form.close();
        // With room on the disk again, the second close saves without asking, so even the Stay
        // case closes.
        diskFull.reset();
        ASSERT_EQ(Errors.size(), 1) << c.Name;
        EXPECT_TRUE(Errors[0].contains(ProgressPath())) << c.Name;
        EXPECT_EQ(form.isVisible(), c.StaysOpen) << c.Name;
        EXPECT_EQ(ReadBytes(ProgressPath()), c.File) << c.Name;
        FailedSaveAnswer = [] { return TFailedSaveAnswer::Stay; };
        form.close();
        EXPECT_FALSE(form.isVisible()) << c.Name << ": closing again once the disk has room";
    }
}
