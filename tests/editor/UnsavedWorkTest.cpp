#include "EditorTest.h"

#include "DesignCanvas.h"
#include "LayerView.h"
#include "LinkLabel.h"
#include "PictureCodec.h"

#include <QFileInfo>


namespace {

constexpr TColour Other = 0xFF0000FF;

class UnsavedWork : public TEditorTest {
public:
    // What replaces or ends the design; each says whether it went ahead.
    bool TryClose() { return Form->close(); }
    bool TryOpen()
    {
        Click(Form->OpenLink);
        return DesignAt(0, 0) == Other;
    }
    bool TryOpenLevel()
    {
        Click(Form->BackLink);
        Click(Form->OpenLevelLink);
        return Form->Stage->isVisible();
    }
    bool TryEditFile()
    {
        Editor->EditFile(OpenAnswer);
        return DesignAt(0, 0) == Other;
    }

protected:
    void Paint() { ClickCanvas(QPoint(300, 200)); }
    QString Caption() const { return Form->windowTitle(); }
};

struct TGuarded {
    const char* Name;
    bool (UnsavedWork::*Try)();
};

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
    OpenAnswer = SavePicture(other, QStringLiteral("other.png"));
    SaveAnswer = Folder.filePath(QStringLiteral("kept.png"));
    Paint();
    const QImage painted = Design();
    UnsavedAnswer = guard.Answer;

    const bool wentAhead = (this->*guard.Action.Try)();

    EXPECT_EQ(UnsavedQuestions, QStringList{"Untitled"});
    EXPECT_EQ(wentAhead, guard.GoesAhead);
    EXPECT_EQ(QFileInfo::exists(SaveAnswer), guard.Saved);
    if (guard.Saved) {
        EXPECT_EQ(LoadLevelPicture(SaveAnswer).Picture, AsSaved(painted));
    }
    if (!guard.GoesAhead) {
        EXPECT_EQ(Design(), painted) << "the work is still there";
        EXPECT_TRUE(Editor->Modified());
    }
}

std::string GuardCaseName(const ::testing::TestParamInfo<TGuardCase>& info)
{
    const char* answers[] = {"Save", "Discard", "Cancel"};
    return std::string(info.param.Action.Name) + answers[int(info.param.Answer)];
}

const TGuarded Closing{"Close", &UnsavedWork::TryClose};
const TGuarded Opening{"Open", &UnsavedWork::TryOpen};
const TGuarded OpeningLevel{"OpenLevel", &UnsavedWork::TryOpenLevel};
const TGuarded EditingFile{"EditFile", &UnsavedWork::TryEditFile};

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
    SaveAnswer.clear();
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Editor->Modified());
}

TEST_F(UnsavedWork, NothingIsAskedWithoutChanges)
{
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(UnsavedQuestions.isEmpty());
}

// The caption names the design and marks unsaved changes while the editor
// shows; undoing back to what was saved is no change.
TEST_F(UnsavedWork, CaptionFollowsTheDesignAndTheScreen)
{
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — Untitled"));
    Paint();
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — Untitled *"));
    SaveAnswer = Folder.filePath(QStringLiteral("castle"));
    Click(Form->SaveLink);
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png"));
    ClickCanvas(QPoint(100, 100));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png *"));
    Click(Editor->UndoLink);
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png"));
    EXPECT_FALSE(Editor->Modified());
    Click(Editor->UndoLink);
    EXPECT_TRUE(Editor->Modified()) << "the empty start is not what was saved";

    Click(Form->BackLink);
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel"));
    Click(Form->CreateLevelLink);
    Click(Form->PlayLink);
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel"));
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — castle.png *"));

    OpenPicture(FilledPicture(Transparent));
    EXPECT_EQ(Caption(), QStringLiteral("Zumbrel — opened.png"));
}

}  // namespace
