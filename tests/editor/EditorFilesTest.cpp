#include "EditorTest.h"

#include "ColourCodes.h"
#include "DesignCanvas.h"
#include "FileSizeLimit.h"
#include "LinkLabel.h"
#include "PictureCodec.h"
#include "PictureView.h"
#include "StickerBook.h"

#include <QFile>
#include <QFileInfo>

namespace {

class EditorFiles : public TEditorTest {
protected:
    TPictureResult Saved(const QString& name) const { return LoadLevelPicture(Folder.filePath(name)); }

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
        constexpr int Gap = 3;
        QPoint corner(Gap, Gap);
        int rowHeight = 0;
        for (const QString& sticker : StickerNames()) {
            const QSize size = StickerPicture(sticker).size();
            if (corner.x() + size.width() > 650) {
                corner = QPoint(Gap, corner.y() + rowHeight + Gap);
                rowHeight = 0;
            }
            StampAt(sticker, corner + QPoint(size.width() / 2, size.height() / 2));
            corner.rx() += size.width() + Gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        const int strokesTop = corner.y() + rowHeight + 2 * Gap + 10;
        ASSERT_LT(strokesTop + 5 * 15, 450);
        const QStringList swatches{"Pink", "Yellow", "Blue", "Gray", "Green"};
        for (int i = 0; i < swatches.size(); ++i)
            Stroke(swatches[i], QPoint(20, strokesTop + 15 * i), QPoint(600, strokesTop + 15 * i));
    }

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
    for (const TCodeEntry& entry : CodeTable)
        ASSERT_GT(Count(entry.GameValue), 0) << entry.Sticker;
    for (const TStageColour& stage : StageColours)
        ASSERT_GT(Count(stage.Value), 0) << stage.Swatch;
    const QImage designed = Design();

    SaveAnswer = Folder.filePath(QStringLiteral("everything.png"));
    Click(Form->SaveLink);
    Click(Form->ClearLink);
    OpenAnswer = SaveAnswer;
    Click(Form->OpenLink);
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    ASSERT_EQ(Design().size(), designed.size());
    // A partly transparent pixel of no meaning (a stroke's fringe, a
    // sticker's shading) may come back a unit off, as the file format's
    // conversions round; every pixel the game reads comes back exact.
    int exact = 0;
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x) {
            const TColour value = designed.pixel(x, y);
            if (AlphaOf(value) == 0 || AlphaOf(value) == 255 || IsCodeValue(value)) {
                ASSERT_EQ(DesignAt(x, y), value) << x << "," << y;
                ++exact;
            }
        }
    EXPECT_GT(exact, 650 * 450 * 9 / 10);

    const QImage file = QImage(SaveAnswer).convertToFormat(QImage::Format_ARGB32);
    for (const TCodeEntry& entry : CodeTable)
        for (int y = 0; y < designed.height(); ++y)
            for (int x = 0; x < designed.width(); ++x)
                if (designed.pixel(x, y) == entry.GameValue) {
                    ASSERT_EQ(file.pixel(x, y), entry.FileColour) << entry.Sticker << " at " << x << "," << y;
                }
    const QPoint pipe = [&] {
        for (int y = 0; y < designed.height(); ++y)
            for (int x = 0; x < designed.width(); ++x)
                if (designed.pixel(x, y) == PipeCode)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    }();
    EXPECT_EQ(file.pixel(pipe), 0x29FEFEFEu);
}

// ".png" is added unless the name ends in exactly that; an existing file
// is replaced without a question.
TEST_F(EditorFiles, SaveNamesGetPngAppendedCaseSensitively)
{
    QFile existing(Folder.filePath(QStringLiteral("Level.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("not a level");
    existing.close();

    const std::pair<const char*, const char*> cases[] = {
        {"my level", "my level.png"},
        {"x.PNG", "x.PNG.png"},
        {"Level.png", "Level.png"},
        {"png", "png.png"},
    };
    for (const auto& [typed, written] : cases) {
        SaveAnswer = Folder.filePath(QLatin1String(typed));
        Click(Form->SaveLink);
        const TPictureResult saved = Saved(QLatin1String(written));
        ASSERT_TRUE(saved.Ok()) << typed << ": " << saved.Error.toStdString();
        EXPECT_EQ(saved.Picture, FilledPicture(Transparent)) << "a fresh design is all empty";
    }
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("x.PNG"))));
    ASSERT_EQ(OfferedSaveNames.size(), 4);
    for (const QString& offered : OfferedSaveNames)
        EXPECT_EQ(QFileInfo(offered).fileName(), QStringLiteral("Level.png"));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(EditorFiles, FailedSaveSaysWhichFileAndWhy)
{
    SaveAnswer = Folder.filePath(QStringLiteral("no such folder/level.png"));
    Click(Form->SaveLink);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(SaveAnswer)) << Errors[0].toStdString();

    Errors.clear();
    SaveAnswer.clear();
    Click(Form->SaveLink);
    EXPECT_TRUE(Errors.isEmpty()) << "a cancelled dialog saves nothing";
}

// A full disk must neither cut the old level short nor pass for a save.
TEST_F(EditorFiles, SaveToAFullDiskKeepsTheOldFileAndTheUnsavedMark)
{
    SaveAnswer = Folder.filePath(QStringLiteral("level.png"));
    ClickCanvas(QPoint(300, 200));
    Click(Form->SaveLink);
    ASSERT_TRUE(Errors.isEmpty());
    QFile file(SaveAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    for (int x = 20; x < 640; x += 15)
        ClickCanvas(QPoint(x, 100 + x % 300));
    {
        const TFileSizeLimit diskFull(before.size() + 64);
        Click(Form->SaveLink);
    }
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(SaveAnswer)) << Errors[0].toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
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
    Click(Form->ActorLink);
    OpenAnswer = GetParam().Make(Folder.path());
    Click(Form->OpenLink);
    EXPECT_EQ(Design(), before);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(OpenAnswer)) << Errors[0].toStdString();
    EXPECT_FALSE(Form->ActorsPanel->isVisible());

    const QString message = Errors[0];

    Click(Form->BackLink);
    Errors.clear();
    Click(Form->OpenLevelLink);
    EXPECT_EQ(Errors, QStringList{message});
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "no game starts";
    EXPECT_EQ(Design(), before);

    // The same file named on the command line, to play or to edit.
    Errors.clear();
    Editor->PlayFile(OpenAnswer);
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "no game starts";
    Editor->EditFile(OpenAnswer);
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
                                   FilledPicture(0xFF000000, QSize(4097, 2)).save(path);
                                   return path;
                               }}),
    [](const auto& info) { return info.param.Name; });

TEST_F(EditorFiles, CancelledOpenClosesThePanelOnly)
{
    ClickCanvas(QPoint(300, 200));
    const QImage before = Design();
    Click(Form->ActorLink);
    Click(Form->OpenLink);
    EXPECT_EQ(Design(), before);
    EXPECT_FALSE(Form->ActorsPanel->isVisible());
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

TEST_F(EditorFiles, LargerPictureIsKeptWholeAndPlayedByItsTopLeft)
{
    const QImage large = FloorLevel(QSize(800, 600));
    OpenPicture(large);
    EXPECT_EQ(Design(), large);

    Click(Form->PlayLink);
    EXPECT_EQ(Form->Game.Stage.Pixel(32 + 649, 42 + 300), Ground);
    EXPECT_EQ(Form->Game.Stage.Pixel(32 + 650, 42 + 300), Transparent) << "only 650 columns are played";
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);

    SaveAnswer = Folder.filePath(QStringLiteral("large.png"));
    Click(Form->SaveLink);
    EXPECT_EQ(Saved(QStringLiteral("large.png")).Picture, large);
}

TEST_F(EditorFiles, PlayReturnsToTheSameDesignStillInStickerMode)
{
    OpenPicture(FloorLevel());
    StampAt(QStringLiteral("CrownSticker"), QPoint(500, 270));
    Click(Form->ActorLink);
    const QImage designed = Design();

    Click(Form->PlayLink);
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    EXPECT_TRUE(Form->Game.CurrentLevelName.isEmpty());
    RunFrames(30);
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);

    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    EXPECT_EQ(Design(), designed);
    EXPECT_TRUE(Editor->StickerMode);
    EXPECT_EQ(Form->ActorCursor->Picture(), StickerPicture(QStringLiteral("CrownSticker")));
}

// A built-in level played before leaves its name behind; a design played
// next must still come back to the editor, even when Escape is already held
// as it starts.
TEST_F(EditorFiles, PlayComesBackToTheEditorWhateverWasPlayedBefore)
{
    Form->Game.CurrentLevelName = QStringLiteral("Level7");
    PressKey(Qt::Key_Escape);
    Click(Form->PlayLink);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
}

TEST_F(EditorFiles, OpenLevelPlaysTheFileAndTheEditorShowsItAfterwards)
{
    Click(Form->BackLink);
    Click(Form->OpenLevelLink);
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"}) << "cancelled";

    const QImage level = FloorLevel();
    OpenAnswer = SavePicture(level, QStringLiteral("floor.png"));
    Click(Form->OpenLevelLink);
    EXPECT_EQ(VisibleScreens(), (QStringList{"Stage", "Animation"}));
    EXPECT_TRUE(Form->Game.CurrentLevelName.isEmpty());
    EXPECT_EQ(Form->Game.Stage.Pixel(32 + 100, 42 + 300), Ground);
    PressKey(Qt::Key_Escape);
    RunFrames(1);
    ReleaseKey(Qt::Key_Escape);

    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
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
    EXPECT_TRUE(Editor->Modified());

    Click(Form->CreateLevelLink);
    Click(Form->PlayLink);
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
    EXPECT_FALSE(Editor->Modified());
    EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("floor.png"))) << Form->windowTitle().toStdString();
    QString offered;
    Editor->OpenDialog = [&offered](const QString& lastChosen) {
        offered = lastChosen;
        return QString();
    };
    Click(Form->OpenLink);
    EXPECT_EQ(offered, path) << "the open dialog starts at that file";
    EXPECT_TRUE(Errors.isEmpty());
}

}  // namespace
