/*
 * Checks the editor's autosave: a picture of unsaved work written when the autosave timer fires or
 * a test game starts, and removed by an explicit save, by undoing back to the saved design, or at
 * exit unless work is still unsaved. The next start offers it back. The tests call
 * AutosaveTimerTimer directly instead of waiting for the timer, and read the file through
 * LoadLevelPicture to compare it with the design.
 */
#include "EditorTest.h"

#include "FileSizeLimit.h"
#include "LinkLabel.h"
#include "PictureCodec.h"

#include <QFileInfo>
#include <QLabel>

namespace {

class Autosave : public TEditorTest {
protected:
    // Checks only that the file exists, not what it holds.
    bool Kept() const { return QFileInfo::exists(Editor->Document().AutosavePath()); }
    QImage KeptPicture() const { return LoadLevelPicture(Editor->Document().AutosavePath()).Picture; }
};

TEST_F(Autosave, LivesBesideTheProgressFile)
{
    EXPECT_EQ(Editor->Document().AutosavePath(), Folder.filePath(QStringLiteral("autosave.png")));
}

TEST_F(Autosave, KeepsUnsavedWorkOnlyAndGoesWithAnExplicitSave)
{
    // A tick with no unsaved change writes no file.
    Editor->Document().AutosaveTimerTimer();
    EXPECT_FALSE(Kept()) << "nothing unsaved";
    ClickCanvas(QPoint(300, 200));
    EXPECT_FALSE(Kept()) << "written by the timer, not by every edit";
    Editor->Document().AutosaveTimerTimer();
    EXPECT_EQ(KeptPicture(), Design());

    ClickCanvas(QPoint(100, 100));
    Editor->Document().AutosaveTimerTimer();
    EXPECT_EQ(KeptPicture(), Design()) << "the newest work";

    SaveAnswer = Folder.filePath(QStringLiteral("level.png"));
    Click(Link("SaveLink"));
    EXPECT_FALSE(Kept());
}

TEST_F(Autosave, WrittenWhenATestGameStarts)
{
    ClickCanvas(QPoint(300, 200));
    Click(Link("PlayLink"));
    EXPECT_EQ(KeptPicture(), Design());
}

// A full disk while the work is kept must not take the earlier autosave
// with it, and the maker is told, also when the game screen is about to
// cover the editor.
TEST_F(Autosave, AFullDiskKeepsTheEarlierAutosaveAndSaysSo)
{
    ClickCanvas(QPoint(300, 200));
    Editor->Document().AutosaveTimerTimer();
    const QImage earlier = KeptPicture();
    ASSERT_FALSE(earlier.isNull());

    ClickCanvas(QPoint(100, 100));
    {
        // The limit holds only inside these braces, so the PlayLink click below still meets the
        // full disk and the reads after it do not.
        const TFileSizeLimit diskFull(0);
        Editor->Document().AutosaveTimerTimer();
        EXPECT_TRUE(Control<QLabel>("Notice")->isVisible());
        EXPECT_TRUE(Control<QLabel>("Notice")->text().contains(Editor->Document().AutosavePath())) << Control<QLabel>("Notice")->text().toStdString();
        // At this point the failure shows only as a notice, with no error message yet.
        EXPECT_TRUE(Errors.isEmpty());
        Click(Link("PlayLink"));
    }
    EXPECT_EQ(KeptPicture(), earlier);
    // Starting play while the write fails turns the notice into exactly one error.
    ASSERT_EQ(Errors.size(), 1) << "a message the game screen cannot hide";
    EXPECT_TRUE(Errors[0].contains(Editor->Document().AutosavePath())) << Errors[0].toStdString();
}

TEST_F(Autosave, UndoingBackToTheSavedDesignRemovesIt)
{
    ClickCanvas(QPoint(300, 200));
    Editor->Document().AutosaveTimerTimer();
    ASSERT_TRUE(Kept());
    Click(Link("UndoLink"));
    EXPECT_FALSE(Kept());
}

struct TExit {
    const char* Name;
    bool Changes;
    TUnsavedAnswer Answer;
    bool KeptAfterwards;
};

class AutosaveAtExit : public Autosave, public ::testing::WithParamInterface<TExit> {};

// Only work the level maker neither saved nor let go is left for the next
// start.
TEST_P(AutosaveAtExit, IsRemovedUnlessWorkIsStillUnsaved)
{
    // An autosave left from before, so the test sees whether closing removes it.
    SavePicture(FilledPicture(0xFF00FF00), QStringLiteral("autosave.png"));
    if (GetParam().Changes)
        ClickCanvas(QPoint(300, 200));
    UnsavedAnswer = GetParam().Answer;
    // Closing answers the unsaved-work question with UnsavedAnswer. Cancel with changes keeps the
    // window and the unsaved work, so the autosave stays.
    Form->close();
    EXPECT_EQ(Kept(), GetParam().KeptAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Exits, AutosaveAtExit,
                         ::testing::Values(TExit{"Clean", false, TUnsavedAnswer::Cancel, false},
                                           TExit{"Discarded", true, TUnsavedAnswer::Discard, false},
                                           TExit{"Cancelled", true, TUnsavedAnswer::Cancel, true}),
                         [](const auto& info) { return info.param.Name; });

// The next start offers it back as unsaved work; declined, it is gone.
TEST_F(Autosave, OfferedBackAtStart)
{
    const QImage left = FilledPicture(0xFF00FF00);
    SavePicture(left, QStringLiteral("autosave.png"));
    RestoreAnswer = true;
    Editor->OfferRecovery();
    EXPECT_EQ(RestoreQuestions, 1);
    EXPECT_EQ(Design(), left);
    EXPECT_TRUE(Editor->Document().Modified());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zumbrel — Untitled *"));
    EXPECT_TRUE(Kept()) << "still unsaved";
    // Undo returns to an empty design, so the recovered picture counts as one edit on a fresh
    // design.
    Click(Link("UndoLink"));
    EXPECT_EQ(Design(), FilledPicture(Transparent));
}

TEST_F(Autosave, DeclinedAtStartIsRemoved)
{
    SavePicture(FilledPicture(0xFF00FF00), QStringLiteral("autosave.png"));
    RestoreAnswer = false;
    Editor->OfferRecovery();
    EXPECT_EQ(Design(), FilledPicture(Transparent));
    EXPECT_FALSE(Kept());
    // The declined file is gone, so the second offer asks nothing.
    Editor->OfferRecovery();
    EXPECT_EQ(RestoreQuestions, 1) << "asked once only";
}

}  // namespace
