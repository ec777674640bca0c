/*
 * Checks how the level editor saves, opens and plays level pictures. This covers round trips of
 * every sticker and stage colour, file naming and replacing, a design's own file and its offered
 * folder, titles, full disks, bad files, pictures of other sizes, and the return from play.
 * Dialogs are answered by fixture fields set before a link is clicked, such as SaveAnswer,
 * OpenAnswer, ReplaceAnswer and TitleAnswer. What the editor asked or reported is read back from
 * ReplaceQuestions, OfferedSaveNames and Errors. Saved reads a file from the test folder back
 * through LoadLevelPicture, and Stroke paints through the same mouse events a user makes.
 */
#include "EditorTest.h"

#include "ColourCodes.h"
#include "DesignCanvas.h"
#include "FileSizeLimit.h"
#include "Keyboard.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "StickerBook.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QFileInfo>

namespace {

class EditorFiles : public TEditorTest {
protected:
    TPictureResult Saved(const QString& name) const { return LoadLevelPicture(Folder.filePath(name)); }

    // Picks the swatch from the panel, then drags with the left button from one point to the
    // other.
    void Stroke(const QString& swatch, QPoint from, QPoint to)
    {
        ChooseFromPanel(swatch);
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // Every sticker of the panel, side by side in rows, then a stroke of
    // each stage colour below them.
    void DesignWithEverything()
    {
        // Stickers are laid out left to right with 3 pixels between them. A sticker that would
        // pass x = 650 starts a new row below the tallest one of the row before.
        constexpr int Gap = 3;
        QPoint corner(Gap, Gap);
        int rowHeight = 0;
        for (const QString& sticker : StickerNames()) {
            const QSize size = StickerPicture(sticker).size();
            if (corner.x() + size.width() > 650) {
                corner = QPoint(Gap, corner.y() + rowHeight + Gap);
                rowHeight = 0;
            }
            // StampAt takes the centre, so the corner is moved by half the size. A 46 by 33
            // sticker at corner (3, 3) is stamped at (26, 19).
            StampAt(sticker, corner + QPoint(size.width() / 2, size.height() / 2));
            corner.rx() += size.width() + Gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        // The strokes start below the last sticker row. Five strokes 15 pixels apart must still
        // end above row 450.
        const int strokesTop = corner.y() + rowHeight + 2 * Gap + 10;
        ASSERT_LT(strokesTop + 5 * 15, 450);
        const QStringList swatches{"Pink", "Yellow", "Blue", "Gray", "Green"};
        for (int i = 0; i < swatches.size(); ++i)
            Stroke(swatches[i], QPoint(20, strokesTop + 15 * i), QPoint(600, strokesTop + 15 * i));
    }

    // Counts design pixels that hold exactly the given value.
    int Count(TColour value) const
    {
        int n = 0;
        for (int y = 0; y < Design().height(); ++y)
            for (int x = 0; x < Design().width(); ++x)
                n += DesignAt(x, y) == value;
        return n;
    }
};

// What a level maker designs comes back from the file, and the file holds
// the level format's file colours.
TEST_F(EditorFiles, SavingAndOpeningGivesBackEveryPixel)
{
    DesignWithEverything();
    // Each code and each stage colour must appear at least once, so the round trip below covers
    // all of them.
    for (const TCodeEntry& entry : CodeTable)
        ASSERT_GT(Count(entry.GameValue), 0) << entry.Sticker;
    for (const TStageColour& stage : StageColours)
        ASSERT_GT(Count(stage.Value), 0) << stage.Swatch;
    const QImage designed = Design();

    SaveAnswer = Folder.filePath(QStringLiteral("everything.png"));
    Click(Link("SaveLink"));
    Click(Link("ClearLink"));
    OpenAnswer = SaveAnswer;
    Click(Link("OpenLink"));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    ASSERT_EQ(Design().size(), designed.size());
    EXPECT_EQ(Design(), designed) << "every pixel, soft edges included";

    // The file is read as non-premultiplied ARGB32. This compares the file colour written for each
    // code, not the value the editor holds in memory.
    const QImage file = QImage(SaveAnswer).convertToFormat(QImage::Format_ARGB32);
    for (const TCodeEntry& entry : CodeTable)
        for (int y = 0; y < designed.height(); ++y)
            for (int x = 0; x < designed.width(); ++x)
                if (designed.pixel(x, y) == entry.GameValue) {
                    ASSERT_EQ(file.pixel(x, y), entry.FileColour) << entry.Sticker << " at " << x << "," << y;
                }
    // Finds the first pipe pixel in row order.
    const QPoint pipe = [&] {
        for (int y = 0; y < designed.height(); ++y)
            for (int x = 0; x < designed.width(); ++x)
                if (designed.pixel(x, y) == PipeCode)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }();
    EXPECT_EQ(file.pixel(pipe), 0x29FEFEFEu);
}

// ".png" is added unless the name already ends in it, in any case.
TEST_F(EditorFiles, SaveAsAddsPngUnlessTheNameEndsInIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"my level", "my level.png"},
        {"Upper.PNG", "Upper.PNG"},
        {"Level.png", "Level.png"},
        {"png", "png.png"},
    };
    for (const auto& [typed, written] : cases) {
        SaveAnswer = Folder.filePath(QLatin1String(typed));
        Click(Link("SaveAsLink"));
        const TPictureResult saved = Saved(QLatin1String(written));
        ASSERT_TRUE(saved.Ok()) << typed << ": " << saved.Error.toStdString();
        EXPECT_EQ(saved.Picture, FilledPicture(Transparent)) << "a fresh design is all empty";
    }
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("Upper.PNG.png"))));
    EXPECT_TRUE(Errors.isEmpty());
}

struct TReplaceCase {
    const char* Name;
    bool Replace;
};

class ReplacingAFile : public EditorFiles, public ::testing::WithParamInterface<TReplaceCase> {};

// Another file is replaced only when the level maker says so.
TEST_P(ReplacingAFile, IsAskedFirst)
{
    const QString other = Folder.filePath(QStringLiteral("other.png"));
    QFile existing(other);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("not a level");
    // A file that is no level. The Ok() check below is true only if the save replaced it.
    existing.close();
    ClickCanvas(QPoint(300, 200));
    ReplaceAnswer = GetParam().Replace;
    // Typed without the suffix. The ".png" added makes it collide with other.png, so the editor
    // asks with the full path.
    SaveAnswer = Folder.filePath(QStringLiteral("other"));

    Click(Link("SaveLink"));
    EXPECT_EQ(ReplaceQuestions, QStringList{other});
    EXPECT_EQ(Saved(QStringLiteral("other.png")).Ok(), GetParam().Replace);
    // If the file is not replaced, nothing is saved and the design stays marked as modified.
    EXPECT_EQ(Editor->Document().Modified(), !GetParam().Replace);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplacingAFile,
                         ::testing::Values(TReplaceCase{"Yes", true}, TReplaceCase{"No", false}),
                         [](const auto& info) { return info.param.Name; });

// A design that has a file is saved to it at once, by the link or by
// Ctrl+S; Save As offers that file, Ctrl+Shift+S too. Saving it again asks
// nothing: it is the design's own file.
TEST_F(EditorFiles, SaveGoesToTheDesignsOwnFile)
{
    // OpenPicture leaves the opened file's path in OpenAnswer, and that file is the opened.png
    // read below.
    OpenPicture(FilledPicture(Transparent));
    const QString mine = OpenAnswer;
    ClickCanvas(QPoint(300, 200));
    Click(Link("SaveLink"));
    EXPECT_TRUE(OfferedSaveNames.isEmpty()) << "no dialog";
    EXPECT_EQ(Saved(QStringLiteral("opened.png")).Picture, Design());
    EXPECT_FALSE(Editor->Document().Modified());

    ClickCanvas(QPoint(100, 100));
    QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Saved(QStringLiteral("opened.png")).Picture, Design());
    EXPECT_TRUE(OfferedSaveNames.isEmpty()) << "no dialog";

    // An empty answer cancels the dialog, so both Save As requests only record the name they
    // offer.
    SaveAnswer.clear();
    Click(Link("SaveAsLink"));
    QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(OfferedSaveNames, (QStringList{mine, mine}));
    EXPECT_TRUE(ReplaceQuestions.isEmpty());
}

// A new design is offered a place in the levels folder under the user's
// data folder, made for it, and named after its title when it has one.
TEST_F(EditorFiles, NewDesignsAreOfferedTheLevelsFolder)
{
    const QString levels = Folder.filePath(QStringLiteral("Levels"));
    // This first save creates the Levels folder even though its dialog is cancelled.
    Click(Link("SaveLink"));
    EXPECT_TRUE(QFileInfo(levels).isDir());
    TitleAnswer = QStringLiteral("The Long: Climb");
    Click(Link("TitleLink"));
    Click(Link("SaveLink"));
    // "The Long: Climb" is offered as "The Long Climb.png": the colon is dropped from the file
    // name.
    EXPECT_EQ(OfferedSaveNames, (QStringList{levels + "/Level.png", levels + "/The Long Climb.png"}));
}

TEST_F(EditorFiles, ALevelsFolderThatCannotBeMadeIsTold)
{
    // A plain file named Levels keeps the folder from being made. There is one error naming it,
    // and the dialog is offered just "Level.png".
    QFile blocker(Folder.filePath(QStringLiteral("Levels")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Click(Link("SaveLink"));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("Levels"))) << Errors[0].toStdString();
    EXPECT_EQ(OfferedSaveNames, QStringList{QStringLiteral("Level.png")}) << "the dialog still opens";
}

// The title is kept in the file, comes back with it, and is what the game
// shows while the design plays.
TEST_F(EditorFiles, TheTitleIsSavedOpenedAndShownInPlay)
{
    TitleAnswer = QStringLiteral("Castle Run");
    Click(Link("TitleLink"));
    EXPECT_TRUE(Editor->Document().Modified());
    SaveAnswer = Folder.filePath(QStringLiteral("castle.png"));
    Click(Link("SaveLink"));
    EXPECT_EQ(Saved(QStringLiteral("castle.png")).Title, QStringLiteral("Castle Run"));

    TitleAnswer = QStringLiteral("Other");
    Click(Link("TitleLink"));
    OpenAnswer = SaveAnswer;
    Click(Link("OpenLink"));
    EXPECT_EQ(Editor->Document().Title(), QStringLiteral("Castle Run"));
    EXPECT_FALSE(Editor->Document().Modified());

    Click(Link("PlayLink"));
    // During play the window title shows the level's title alone. Back in the editor, the title
    // also shows the file name.
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zumbrel — Castle Run"));
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zumbrel — Castle Run (castle.png)"));
}

TEST_F(EditorFiles, CtrlOOpens)
{
    const QImage level = FilledPicture(0xFF123456);
    OpenAnswer = SavePicture(level, QStringLiteral("keys.png"));
    QTest::keyClick(Form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Design(), level);
}

TEST_F(EditorFiles, FailedSaveSaysWhichFileAndWhy)
{
    // The folder does not exist, so the save fails and the error names the full path typed.
    SaveAnswer = Folder.filePath(QStringLiteral("no such folder/level.png"));
    Click(Link("SaveLink"));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(SaveAnswer)) << Errors[0].toStdString();

    Errors.clear();
    SaveAnswer.clear();
    Click(Link("SaveLink"));
    EXPECT_TRUE(Errors.isEmpty()) << "a cancelled dialog saves nothing";
}

// A full disk must neither cut the old level short nor pass for a save.
TEST_F(EditorFiles, SaveToAFullDiskKeepsTheOldFileAndTheUnsavedMark)
{
    SaveAnswer = Folder.filePath(QStringLiteral("level.png"));
    ClickCanvas(QPoint(300, 200));
    Click(Link("SaveLink"));
    ASSERT_TRUE(Errors.isEmpty());
    QFile file(SaveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // 42 dots at x = 20, 35, …, 635, each at y = 100 + x mod 300; for example x = 320 gives y =
    // 120. They make the new picture's file more than 64 bytes larger than the old one, so writing
    // it passes the limit below.
    for (int x = 20; x < 640; x += 15)
        ClickCanvas(QPoint(x, 100 + x % 300));
    {
        const TFileSizeLimit diskFull(before.size() + 64);
        Click(Link("SaveLink"));
    }
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(SaveAnswer)) << Errors[0].toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The trailing "*" shows the design is still marked unsaved.
    EXPECT_TRUE(Form->windowTitle().endsWith(u'*')) << Form->windowTitle().toStdString();
}

struct TBadFile {
    const char* Name;
    std::function<QString(const QString& folder)> Make;  // the file's path
};

class FailedOpen : public EditorFiles, public ::testing::WithParamInterface<TBadFile> {};

TEST_P(FailedOpen, KeepsTheDesignAndSaysWhichFile)
{
    ClickCanvas(QPoint(300, 200));
    const QImage before = Design();
    // The panel is open before the failed open, which must close it.
    Click(Link("ActorLink"));
    OpenAnswer = GetParam().Make(Folder.path());
    Click(Link("OpenLink"));
    EXPECT_EQ(Design(), before);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(OpenAnswer)) << Errors[0].toStdString();
    EXPECT_FALSE(Panel()->isVisible());

    // The message is kept so the other ways of opening this file can be checked for the same text.
    const QString message = Errors[0];

    SaveAnswer = Folder.filePath(QStringLiteral("painted.png"));
    // Leaving the editor asks about the painted work. Saving it lets Back go through without a
    // dialog.
    UnsavedAnswer = TUnsavedAnswer::Save;
    Click(Link("BackLink"));
    Errors.clear();
    Click(Link("OpenLevelLink"));
    EXPECT_EQ(Errors, QStringList{message});
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "no game starts";
    EXPECT_EQ(Design(), before);

    // The same file named on the command line, to play or to edit.
    Errors.clear();
    Editor->PlayFile(OpenAnswer);
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "no game starts";
    Editor->EditFile(OpenAnswer);
    // PlayFile and EditFile each report the message once more, and neither changes the design.
    EXPECT_EQ(Errors, (QStringList{message, message}));
    EXPECT_EQ(Design(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedOpen,
    ::testing::Values(TBadFile{"Missing", [](const QString& folder) { return folder + "/missing.png"; }},
                      TBadFile{"NotAPicture",
                               [](const QString& folder) {
                                   const QString path = folder + "/text.png";
                                   QFile file(path);
                                   file.open(QIODevice::WriteOnly);
                                   file.write("Don't overlap stages and actors");
                                   return path;
                               }},
                      TBadFile{"TooLarge",
                               [](const QString& folder) {
                                   const QString path = folder + "/wide.png";
                                   // A picture 4097 pixels wide, which the opener refuses as too
                                   // large.
                                   FilledPicture(0xFF000000, QSize(4097, 2)).save(path);
                                   return path;
                               }}),
    [](const auto& info) { return info.param.Name; });

TEST_F(EditorFiles, CancelledOpenClosesThePanelOnly)
{
    ClickCanvas(QPoint(300, 200));
    const QImage before = Design();
    Click(Link("ActorLink"));
    Click(Link("OpenLink"));
    EXPECT_EQ(Design(), before);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_TRUE(Errors.isEmpty());
}

constexpr TColour Ground = 0xFF000000;

// A floor across the picture at rows 300-319 with the start above it.
QImage FloorLevel(QSize size = QSize(650, 450))
{
    QImage picture = FilledPicture(Transparent, size);
    for (int y = 300; y < 320; ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, Ground);
    picture.setPixel(100, 280, StartCode);
    return picture;
}

struct TSizeCase {
    const char* Name;
    QSize Size;
    const char* Notice;
};

class OtherSizes : public EditorFiles, public ::testing::WithParamInterface<TSizeCase> {};

// The game plays the top-left 650 x 450 pixels of a picture and nothing
// else, so that is what is opened: cropped, or padded with empty pixels,
// and said so. Painting then lands under the pointer.
TEST_P(OtherSizes, OpenAsTheLevelsArea)
{
    const TSizeCase& c = GetParam();
    // The whole picture is ground, so any design pixel inside the picture's size is ground and any
    // pixel outside it is empty. For 700 by 300, rows 0 to 299 are ground and rows 300 to 449 are
    // empty.
    QImage picture = FilledPicture(Ground, c.Size);
    OpenPicture(picture);
    ASSERT_EQ(Design().size(), QSize(650, 450));
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 650; ++x) {
            const TColour expected = picture.rect().contains(x, y) ? Ground : Transparent;
            ASSERT_EQ(DesignAt(x, y), expected) << x << "," << y;
        }
    EXPECT_TRUE(Control<QLabel>("Notice")->isVisible());
    EXPECT_EQ(Control<QLabel>("Notice")->text(), QLatin1String(c.Notice));

    ChooseFromPanel("Pink");
    ClickCanvas(QPoint(60, 50));
    // The pixel under (60, 50) is painted, so opening a picture of another size shifts nothing.
    EXPECT_EQ(DesignAt(60, 50), PinkStage) << "under the pointer";
    SaveAnswer = Folder.filePath(QStringLiteral("resized.png"));
    Click(Link("SaveAsLink"));
    EXPECT_EQ(Saved(QStringLiteral("resized.png")).Picture.size(), QSize(650, 450));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, OtherSizes,
    ::testing::Values(TSizeCase{"Smaller", {100, 80},
                                "opened.png is 100 x 80 pixels: it was padded with empty pixels to the level's "
                                "650 x 450"},
                      TSizeCase{"Larger", {800, 600},
                                "opened.png is 800 x 600 pixels: only its top-left 650 x 450, which the game "
                                "plays, was opened"},
                      TSizeCase{"WiderButShorter", {700, 300},
                                "opened.png is 700 x 300 pixels: its top-left 650 x 300 was opened and padded "
                                "with empty pixels to the level's 650 x 450"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(EditorFiles, PlayReturnsToTheSameDesignStillInStickerMode)
{
    OpenPicture(FloorLevel());
    StampAt(QStringLiteral("CrownSticker"), QPoint(500, 270));
    Click(Link("ActorLink"));
    const QImage designed = Design();

    Click(Link("PlayLink"));
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    // An empty level name marks a game of the design rather than of a built-in level.
    EXPECT_TRUE(Form->Game.CurrentLevelName.isEmpty());
    RunFrames(30);
    // Escape is pressed and held for one frame, then released, which leaves the game.
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);

    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    EXPECT_EQ(Design(), designed);
    EXPECT_TRUE(Editor->StickerMode());
    EXPECT_EQ(Editor->ActorCursor().Picture, StickerPicture(QStringLiteral("CrownSticker")));
}

// A built-in level played before leaves its name behind; a design played
// next must still come back to the editor, even when Escape is already held
// as it starts (in the editor the key is the editor's, so it is held in the
// game's keyboard).
TEST_F(EditorFiles, PlayComesBackToTheEditorWhateverWasPlayedBefore)
{
    Form->Game.CurrentLevelName = QStringLiteral("Level7");
    // Escape is held in the game's keyboard before play starts, and the name of a built-in level
    // is left over. Play must still end back in the editor.
    Form->Game.Keyboard.Press(VkEscape);
    Click(Link("PlayLink"));
    Form->Game.Keyboard.Release(VkEscape);
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
}

TEST_F(EditorFiles, OpenLevelPlaysTheFileAndTheEditorShowsItAfterwards)
{
    Click(Link("BackLink"));
    Click(Link("OpenLevelLink"));
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "cancelled";

    const QImage level = FloorLevel();
    OpenAnswer = SavePicture(level, QStringLiteral("floor.png"));
    Click(Link("OpenLevelLink"));
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    EXPECT_TRUE(Form->Game.CurrentLevelName.isEmpty());
    // Level pixel (100, 300), on the floor's first row, read from the stage with the offsets the
    // test adds.
    EXPECT_EQ(Form->Game.Stage.Pixel(32 + 100, 42 + 300), Ground);
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);

    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    // After the game, the editor shows the played file as its design.
    EXPECT_EQ(Design(), level);
    EXPECT_TRUE(Errors.isEmpty());
}

// A level named on the command line is played without touching the design,
// and its game ends on the level grid; the next game of the design comes
// back to the editor again.
TEST_F(EditorFiles, FilePlayedFromTheCommandLineLeavesTheDesignAndEndsOnTheGrid)
{
    ClickCanvas(QPoint(300, 200));
    const QImage designed = Design();
    const QImage level = FloorLevel();
    Editor->PlayFile(SavePicture(level, QStringLiteral("floor.png")));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    EXPECT_EQ(Form->Game.Stage.Pixel(32 + 100, 42 + 300), Ground);
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"});
    EXPECT_EQ(Design(), designed);
    // The painted design is still marked unsaved after the file played from the command line.
    EXPECT_TRUE(Editor->Document().Modified());

    // The command-line play does not carry over: the next game of the design returns to the
    // editor.
    Click(Link("CreateLevelLink"));
    Click(Link("PlayLink"));
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
}

TEST_F(EditorFiles, FileEditedFromTheCommandLineIsOpenedAsOpenDoes)
{
    const QImage level = FloorLevel();
    const QString path = SavePicture(level, QStringLiteral("floor.png"));
    Editor->EditFile(path);
    EXPECT_EQ(Design(), level);
    EXPECT_FALSE(Editor->Document().Modified());
    EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("floor.png"))) << Form->windowTitle().toStdString();
    QString offered;
    // The dialog is replaced so it records the name it would start at and returns an empty string,
    // which cancels the open.
    Editor->OpenDialog = [&offered](const QString& lastChosen) {
        offered = lastChosen;
        return QString();
    };
    Click(Link("OpenLink"));
    EXPECT_EQ(offered, path) << "the open dialog starts at that file";
    EXPECT_TRUE(Errors.isEmpty());
}

}  // namespace
