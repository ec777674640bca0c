/*
 * Checks through the editor's window that each action which replaces or ends a design first asks
 * about unsaved work and then follows the answer. Save writes the painted picture, Discard goes
 * ahead without a file, and Cancel keeps the painting and its modified flag. The UnsavedWork
 * fixture wraps each such action in a Try method that reports whether it went ahead. The
 * parameterised suite calls each of these through a member pointer, once per answer. Further tests
 * cover a save that writes nothing, the window caption across editor, grid and game screens, Back
 * from the editor, restored work, and the warning before playing a design that cannot be won.
 */
#include "EditorTest.h"

#include "DesignCanvas.h"
#include "LayerView.h"
#include "LinkLabel.h"
#include "PictureCodec.h"

#include <QFileInfo>

#include <utility>
#include <vector>


namespace {

// Fill colour of the picture the open actions load; FilledPicture covers every pixel with it, so
// finding it at (0, 0) shows that the loaded picture replaced the design.
constexpr TColour Other = 0xFF0000FF;

class UnsavedWork : public TEditorTest {
public:
    // What replaces or ends the design; each says whether it went ahead.
    bool TryClose() { return Form->close(); }
    // Counts as going ahead only if the file in OpenAnswer was loaded; after Cancel the painted
    // design stays and the corner check fails.
    bool TryOpen()
    {
        Click(Link("OpenLink"));
        return DesignAt(0, 0) == Other;
    }
    // Unsaved work is settled when it leaves the editor, so Back asks.
    bool TryOpenLevel()
    {
        // Two steps: Back must first reach the level grid, which happens only once the unsaved
        // work is settled, and only then is a level opened onto the stage.
        Click(Link("BackLink"));
        // After Cancel the editor stays on screen, the grid is hidden, and the action counts as
        // stopped.
        if (!Control("Levels")->isVisible())
            return false;
        Click(Link("OpenLevelLink"));
        return Control("Stage")->isVisible();
    }
    bool TryEditFile()
    {
        // Calls the editor directly with the same path that TryOpen's link uses, so the guard is
        // checked without going through a link.
        Editor->EditFile(OpenAnswer);
        return DesignAt(0, 0) == Other;
    }

protected:
    // One click inside the canvas is enough to leave an unsaved change.
    void Paint() { ClickCanvas(QPoint(300, 200)); }
    QString Caption() const { return Form->windowTitle(); }
};

// The name feeds GuardCaseName; the member pointer lets one test body run every guarded action.
struct TGuarded {
    const char* Name;
    bool (UnsavedWork::*Try)();
};

// GoesAhead is what the Try method must return; Saved is whether the file at SaveAnswer must exist
// afterwards.
struct TGuardCase {
    TGuarded Action;
    TUnsavedAnswer Answer;
    bool GoesAhead;
    bool Saved;
};

class UnsavedWorkGuard : public UnsavedWork, public ::testing::WithParamInterface<TGuardCase> {};

TEST_P(UnsavedWorkGuard, AsksFirstAndDoesWhatTheAnswerSays)
{
    const TGuardCase& guard = GetParam();
    const QImage other = FilledPicture(Other);
    // The file to open is written first, and SaveAnswer names a file that does not exist yet, so
    // its existence afterwards shows whether Save wrote it.
    OpenAnswer = SavePicture(other, QStringLiteral("other.png"));
    SaveAnswer = Folder.filePath(QStringLiteral("kept.png"));
    Paint();
    // Kept to compare with the saved file and with the design left after Cancel.
    const QImage painted = Design();
    UnsavedAnswer = guard.Answer;

    // The parentheses are needed because ->* binds more loosely than the call.
    const bool wentAhead = (this->*guard.Action.Try)();

    // Exactly one question whatever the answer, naming the never-saved design Untitled.
    EXPECT_EQ(UnsavedQuestions, QStringList{"Untitled"});
    EXPECT_EQ(wentAhead, guard.GoesAhead);
    EXPECT_EQ(QFileInfo::exists(SaveAnswer), guard.Saved);
    if (guard.Saved) {
        EXPECT_EQ(LoadLevelPicture(SaveAnswer).Picture, painted);
    }
    // After Cancel the work must stay both visible and marked modified, so a later action asks
    // again.
    if (!guard.GoesAhead) {
        EXPECT_EQ(Design(), painted) << "the work is still there";
        EXPECT_TRUE(Editor->Document().Modified());
    }
}

// Builds names such as CloseSave or OpenLevelCancel; the array is indexed by the answer's integer
// value, so its order must match the values of TUnsavedAnswer.
std::string GuardCaseName(const ::testing::TestParamInfo<TGuardCase>& info)
{
    const char* answers[] = {"Save", "Discard", "Cancel"};
    return std::string(info.param.Action.Name) + answers[int(info.param.Answer)];
}

// Each pairs a test-name prefix with the member to call.
const TGuarded Closing{"Close", &UnsavedWork::TryClose};
const TGuarded Opening{"Open", &UnsavedWork::TryOpen};
const TGuarded OpeningLevel{"OpenLevel", &UnsavedWork::TryOpenLevel};
const TGuarded EditingFile{"EditFile", &UnsavedWork::TryEditFile};

// Every action meets every answer: Save and Discard go ahead, only Save leaves a file, Cancel
// neither goes ahead nor saves.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsavedWorkGuard,
    ::testing::Values(TGuardCase{Closing, TUnsavedAnswer::Save, true, true},
                      TGuardCase{Closing, TUnsavedAnswer::Discard, true, false},
                      TGuardCase{Closing, TUnsavedAnswer::Cancel, false, false},
                      TGuardCase{Opening, TUnsavedAnswer::Save, true, true},
                      TGuardCase{Opening, TUnsavedAnswer::Discard, true, false},
                      TGuardCase{Opening, TUnsavedAnswer::Cancel, false, false},
                      TGuardCase{OpeningLevel, TUnsavedAnswer::Save, true, true},
                      TGuardCase{OpeningLevel, TUnsavedAnswer::Discard, true, false},
                      TGuardCase{OpeningLevel, TUnsavedAnswer::Cancel, false, false},
                      TGuardCase{EditingFile, TUnsavedAnswer::Save, true, true},
                      TGuardCase{EditingFile, TUnsavedAnswer::Discard, true, false},
                      TGuardCase{EditingFile, TUnsavedAnswer::Cancel, false, false}),
    GuardCaseName);

// A save that does not happen (its dialog cancelled) keeps the work.
TEST_F(UnsavedWork, CancelledSaveKeepsTheWindowOpen)
{
    Paint();
    UnsavedAnswer = TUnsavedAnswer::Save;
    // With SaveAnswer cleared, the Save answer writes no file, so close must be refused and the
    // work stays modified.
    SaveAnswer.clear();
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Editor->Document().Modified());
}

TEST_F(UnsavedWork, NothingIsAskedWithoutChanges)
{
    // Nothing was painted, so close goes ahead without a single question.
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(UnsavedQuestions.isEmpty());
}

// The caption names the design and marks unsaved changes while the editor
// shows; undoing back to what was saved is no change.
TEST_F(UnsavedWork, CaptionFollowsTheDesignAndTheScreen)
{
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — Untitled"));
    // A new design is Untitled; the first change adds the trailing asterisk.
    Paint();
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — Untitled *"));
    // Saved without an extension, yet the caption shows castle.png.
    SaveAnswer = Folder.filePath(QStringLiteral("castle"));
    Click(Link("SaveLink"));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png"));
    ClickCanvas(QPoint(100, 100));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png *"));
    // Undoing the dot painted after the save returns to the saved picture and drops the mark; a
    // second Undo reaches the empty start, which differs from the file.
    Click(Link("UndoLink"));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png"));
    EXPECT_FALSE(Editor->Document().Modified());
    Click(Link("UndoLink"));
    EXPECT_TRUE(Editor->Document().Modified()) << "the empty start is not what was saved";

    // Redo returns to the saved picture, so the design is clean and Back leaves without a
    // question.
    Click(Link("RedoLink"));
    Click(Link("BackLink"));
    // The level grid's caption carries no design name.
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel"));
    Click(Link("CreateLevelLink"));
    // Back in the editor the same design shows, still clean.
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png"));
    ClickCanvas(QPoint(200, 100));
    Click(Link("PlayLink"));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png")) << "the game goes by the design's file name";
    // Escape held through one frame leaves the game; the change made before Play shows again with
    // its mark.
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png *"));

    // Opening another file renames the design and starts it clean.
    OpenPicture(FilledPicture(Transparent));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — opened.png"));
}

// Leaves is whether Back takes the canvas off screen; Saved is whether the opened file now holds
// the painted picture.
struct TBackCase {
    const char* Name;
    TUnsavedAnswer Answer;
    bool Leaves;
    bool Saved;
};

class BackWithUnsavedWork : public UnsavedWork, public ::testing::WithParamInterface<TBackCase> {};

// Back asks at once, not later on the level grid. Work let go is taken back
// to what was saved, so the grid holds nothing unsaved; Undo still has it.
TEST_P(BackWithUnsavedWork, AsksBeforeLeaving)
{
    const TBackCase& c = GetParam();
    // The design starts from a file, and Save writes back to it, as the check on OpenAnswer below
    // reads.
    OpenPicture(FilledPicture(Other));
    const QImage opened = Design();
    Paint();
    const QImage painted = Design();
    UnsavedAnswer = c.Answer;

    Click(Link("BackLink"));
    EXPECT_EQ(UnsavedQuestions, QStringList{"opened.png"});
    EXPECT_EQ(!Canvas()->isVisible(), c.Leaves);
    EXPECT_EQ(LoadLevelPicture(OpenAnswer).Picture == painted, c.Saved);
    if (!c.Leaves) {
        EXPECT_EQ(Design(), painted);
        return;
    }
    // Whichever answer let the editor go, the design left behind is clean: either saved, or taken
    // back to the opened picture.
    EXPECT_FALSE(Editor->Document().Modified());
    Click(Link("CreateLevelLink"));
    EXPECT_EQ(Design(), c.Saved ? painted : opened);
    Click(Link("UndoLink"));
    // After Save, Undo removes the dot and gives the opened picture; after Discard the rollback
    // was itself a step, so Undo brings the painting back.
    EXPECT_EQ(Design(), c.Saved ? opened : painted) << "Undo goes one step back";
}

INSTANTIATE_TEST_SUITE_P(Answers, BackWithUnsavedWork,
                         ::testing::Values(TBackCase{"Save", TUnsavedAnswer::Save, true, true},
                                           TBackCase{"Discard", TUnsavedAnswer::Discard, true, false},
                                           TBackCase{"Cancel", TUnsavedAnswer::Cancel, false, false}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(UnsavedWork, BackWithNothingUnsavedAsksNothing)
{
    // With nothing changed, Back goes straight to the grid, and the grid is the only screen
    // visible.
    Click(Link("BackLink"));
    EXPECT_TRUE(UnsavedQuestions.isEmpty());
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"});
}

// Work restored at start is unsaved work in the editor, not on the grid.
TEST_F(UnsavedWork, RestoredWorkIsShownInTheEditor)
{
    // Starts from the grid so the test shows recovery switching back to the editor.
    Click(Link("BackLink"));
    // An autosave file in the test folder for OfferRecovery to find; RestoreAnswer accepts it.
    SavePicture(FilledPicture(Other), QStringLiteral("autosave.png"));
    RestoreAnswer = true;
    Editor->OfferRecovery();
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    EXPECT_EQ(Design(), FilledPicture(Other));
}

// An empty Question means Play goes straight to the stage.
struct TPlayCase {
    const char* Name;
    std::vector<std::pair<const char*, QPoint>> Stickers;
    const char* Question;  // empty: none
};

class PlayWarning : public UnsavedWork, public ::testing::WithParamInterface<TPlayCase> {};

// A design that cannot be won, or has no start, is played only once the
// level maker has heard so and still wants to.
TEST_P(PlayWarning, ComesBeforeADesignThatCannotBeWon)
{
    const TPlayCase& c = GetParam();
    for (const auto& [sticker, at] : c.Stickers)
        StampAt(QLatin1String(sticker), at);
    const QString question = QLatin1String(c.Question);
    // Each design is tried with No, then Yes: a design with a warning plays only after Yes, one
    // without plays both times.
    for (bool answer : {false, true}) {
        PlayAnswer = answer;
        // Cleared so each round sees only the questions of its own Play click.
        PlayQuestions.clear();
        Click(Link("PlayLink"));
        EXPECT_EQ(PlayQuestions, question.isEmpty() ? QStringList{} : QStringList{question});
        const bool plays = question.isEmpty() || answer;
        EXPECT_EQ(Control("Stage")->isVisible(), plays);
        if (plays) {
            // Leaves the game again so the next round starts from the editor.
            PressKey(Qt::Key_Escape);
            RunFrames(1);
            ReleaseKey(Qt::Key_Escape);
        }
    }
}

// Without a start or a crown a warning comes; with both, nothing is asked.
INSTANTIATE_TEST_SUITE_P(
    Designs, PlayWarning,
    ::testing::Values(
        TPlayCase{"Empty", {}, "The design has no start and no crown, so it cannot be won. Play it anyway?"},
        TPlayCase{"NoCrown", {{"ZumbrelSticker", {100, 200}}}, "The design has no crown, so it cannot be won. Play it anyway?"},
        TPlayCase{"NoStart", {{"CrownSticker", {400, 200}}},
                  "The design has no start, so the Zumbrel begins at the top-left corner. Play it anyway?"},
        TPlayCase{"Both", {{"ZumbrelSticker", {100, 200}}, {"CrownSticker", {400, 200}}}, ""}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
