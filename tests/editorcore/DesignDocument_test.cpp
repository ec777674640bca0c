/*
 * Tests the design document on its own, without a window. A step makes it modified, and saving or
 * undoing back to the saved state makes it clean. A failed open keeps the design, and
 * SettleUnsavedWork asks through one callback and saves through another. Later tests put a plain
 * file or a folder where the autosave's folder or file should be and check the error texts. They
 * also check that a working save still counts as saved and reports the autosave's trouble through
 * the Notice signal. Each test works in its own temporary folder, checked in SetUp.
 */
#include "DesignDocument.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Opaque brush colour for Paint.
constexpr TColour Pink = 0xFFFF33CC;

class DesignDocument : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    QString Path(const QString& name) const { return Folder.filePath(name); }

    // A dot as one step.
    void Paint(TDesignDocument& document)
    {
        // Bracketing the dot with BeginStep and EndStep makes it one undoable step; an empty
        // bracket counts as no step at all.
        document.BeginStep();
        document.Painting().Dot(QPointF(100, 100), TDesignPicture::DotWidth, Pink);
        document.EndStep();
    }

    // A folder where a file is expected: it can be neither written nor
    // removed as one.
    void BlockWithFolder(const QString& path)
    {
        // The file inside keeps the folder non-empty, so it cannot be removed the way a file would
        // be.
        ASSERT_TRUE(QDir().mkpath(path));
        QFile inside(QDir(path).filePath(QStringLiteral("keep")));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    }

    // Removed with all its contents when the fixture ends.
    QTemporaryDir Folder;
};

TEST_F(DesignDocument, StepsMakeItModifiedAndSavingOrUndoingMakesItCleanAgain)
{
    TDesignDocument document(Path(QStringLiteral("autosave.png")));
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.Name(), QStringLiteral("Untitled"));
    document.BeginStep();
    document.EndStep();
    EXPECT_FALSE(document.Modified()) << "a step that changes nothing is no step";

    Paint(document);
    EXPECT_TRUE(document.Modified());
    // An empty string means success; the document then takes the saved file's name.
    ASSERT_EQ(document.SaveTo(Path(QStringLiteral("castle.png"))), QString());
    EXPECT_FALSE(document.Modified());
    EXPECT_EQ(document.Name(), QStringLiteral("castle.png"));

    Paint(document);
    EXPECT_TRUE(document.Modified()) << "a second dot on the first changes its soft edge";
    // Undo returns to the saved picture, so the document is clean without a second save.
    document.Undo();
    EXPECT_FALSE(document.Modified());
}

TEST_F(DesignDocument, AFileThatCannotBeOpenedLeavesTheDesignAsItWas)
{
    TDesignDocument document(Path(QStringLiteral("autosave.png")));
    Paint(document);
    const QImage painted = document.Picture();
    const QString missing = Path(QStringLiteral("missing.png"));
    // The error names the path, while the picture and the modified flag stay as they were.
    const QString error = document.OpenFrom(missing);
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    EXPECT_EQ(document.Picture(), painted);
    EXPECT_TRUE(document.Modified());
}

// Questions and Saves count calls to the two callbacks; SaveWorks is what the save callback
// returns, MayGo what SettleUnsavedWork must return.
struct TSettleCase {
    const char* Name;
    bool Changed;
    TUnsavedAnswer Answer;
    bool SaveWorks;
    bool MayGo;
    int Questions;
    int Saves;
};

class SettlingUnsavedWork : public DesignDocument, public ::testing::WithParamInterface<TSettleCase> {};

TEST_P(SettlingUnsavedWork, AsksOnlyAboutChangesAndGoesOnlyWhenSavedOrLetGo)
{
    const TSettleCase& c = GetParam();
    TDesignDocument document(Path(QStringLiteral("autosave.png")));
    if (c.Changed)
        Paint(document);
    int questions = 0, saves = 0;
    // The first callback receives the design's name and gives the answer; the second saves and
    // reports whether that worked.
    const bool mayGo = document.SettleUnsavedWork(
        [&](const QString& name) {
            ++questions;
            EXPECT_EQ(name, QStringLiteral("Untitled"));
            return c.Answer;
        },
        [&] {
            ++saves;
            return c.SaveWorks;
        });
    EXPECT_EQ(mayGo, c.MayGo);
    EXPECT_EQ(questions, c.Questions);
    EXPECT_EQ(saves, c.Saves);
}

// Unchanged asks nothing even with Cancel set; a failed save blocks like Cancel; Discard and
// Cancel never call the save callback.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettlingUnsavedWork,
    ::testing::Values(TSettleCase{"Unchanged", false, TUnsavedAnswer::Cancel, false, true, 0, 0},
                      TSettleCase{"Saved", true, TUnsavedAnswer::Save, true, true, 1, 1},
                      TSettleCase{"SaveFailed", true, TUnsavedAnswer::Save, false, false, 1, 1},
                      TSettleCase{"Discarded", true, TUnsavedAnswer::Discard, false, true, 1, 0},
                      TSettleCase{"Cancelled", true, TUnsavedAnswer::Cancel, false, false, 1, 0}),
    [](const auto& info) { return info.param.Name; });

// Where the autosave cannot be made or taken away, the level maker is told:
// unsaved work not kept, or old work that would be offered again.
TEST_F(DesignDocument, AutosaveFolderThatCannotBeMadeIsTold)
{
    // A plain file named data makes the autosave's folder below it impossible to create.
    QFile file(Path(QStringLiteral("data")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TDesignDocument document(Path(QStringLiteral("data/Zumbrel/autosave.png")));
    Paint(document);
    const QString error = document.WriteAutosave();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot keep unsaved work: cannot create the folder")))
        << error.toStdString();
}

TEST_F(DesignDocument, AutosaveThatCannotBeRemovedIsTold)
{
    const QString autosave = Path(QStringLiteral("autosave.png"));
    // A non-empty folder sits at the autosave path, so removing it fails.
    BlockWithFolder(autosave);
    TDesignDocument document(autosave);
    const QString error = document.RemoveAutosave();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot remove the autosave"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("autosave.png"))) << error.toStdString();

    // A save that works is still a save; the autosave's trouble is told
    // beside it.
    QSignalSpy told(&document, &TDesignDocument::Notice);
    Paint(document);
    // The autosave removal that follows this save fails again; its message arrives once through
    // Notice, while SaveTo itself returns no error.
    EXPECT_EQ(document.SaveTo(Path(QStringLiteral("level.png"))), QString());
    EXPECT_FALSE(document.Modified());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0][0].toString(), error);
}

TEST_F(DesignDocument, NoAutosaveIsNothingToRemove)
{
    TDesignDocument document(Path(QStringLiteral("autosave.png")));
    // No autosave file exists, so there is nothing to remove and no error.
    EXPECT_EQ(document.RemoveAutosave(), QString());
}

}  // namespace
