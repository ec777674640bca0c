/*
 * Tests the level-select grid: sixty picture tiles in rows of ten, each showing either its number
 * drawn white on pink or the finished-level sprite, as the progress line given to OpenForm
 * dictates. The helpers read a tile's picture to tell which it shows, and ExpectFinished checks
 * all sixty tiles against a set of finished levels. Further tests cover the reset link, which asks
 * first and then rewrites the file at once, wins reaching the file by close, and level pictures
 * that fail to load.
 */
#include "FormTest.h"

#include "FrameTimer.h"
#include "LinkLabel.h"
#include "PictureView.h"
#include "Rectangle.h"
#include "Sprites.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <QTimer>

#include <set>

namespace {

class LevelGrid : public TFormTest {};

// Colour expected at a number tile's top-left pixel and at the centre of the plain unfinished
// sprite.
constexpr QRgb TilePink = 0xFFFF6699;

// Only the exact finished-level sprite counts as a crown, so a copy drawn over would not pass.
bool ShowsCrown(const TPictureView* tile)
{
    return tile->Picture() == TSprites::Get().DoneLevel;
}

// The bounding box of the number's (nearly) white pixels.
QRect NumberBox(const QImage& picture)
{
    // An empty QRect united with each passing pixel's 1x1 rect grows into their bounding box, and
    // it stays empty when no pixel passes.
    QRect box;
    // Only the green channel is tested: above 0xE0 is taken as near white, so darker pixels never
    // widen the box.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGreen(picture.pixel(x, y)) > 0xE0)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool ShowsNumber(const TPictureView* tile)
{
    const QImage& picture = tile->Picture();
    // A number tile needs all three: the pink corner, at least one near-white pixel and not being
    // the crown picture.
    return picture.pixel(0, 0) == TilePink && !NumberBox(picture).isEmpty() && !ShowsCrown(tile);
}

// Checks every tile against the set of levels that should show the crown.
void ExpectFinished(const TZumbrelForm& form, const std::set<int>& finished)
{
    // Tiles are looked up by object name "Level1" to "Level60", the same names the layout test
    // checks.
    for (int n = 1; n <= 60; ++n) {
        const auto* tile = form.findChild<TPictureView*>(QStringLiteral("Level%1").arg(n));
        if (finished.count(n))
            EXPECT_TRUE(ShowsCrown(tile)) << "Level" << n;
        else
            EXPECT_TRUE(ShowsNumber(tile)) << "Level" << n;
    }
}

}  // namespace

// Tiles sit inside the "Levels" control, 45 pixels square on a 50-pixel pitch from (77, 130);
// level 23 is row 2, column 2, so it lands at (177, 230).
TEST_F(LevelGrid, SixtyTilesInRowsOfTenNamedLevel1ToLevel60)
{
    TZumbrelForm& form = OpenForm();
    for (int n = 1; n <= 60; ++n) {
        const TPictureView* tile = Tile(n);
        const int row = (n - 1) / 10;
        const int column = (n - 1) % 10;
        EXPECT_EQ(tile->objectName(), QStringLiteral("Level%1").arg(n));
        EXPECT_EQ(tile->parentWidget(), Control("Levels"));
        EXPECT_EQ(tile->geometry(), QRect(77 + 50 * column, 130 + 50 * row, 45, 45)) << "Level" << n;
        EXPECT_EQ(tile->cursor().shape(), Qt::PointingHandCursor);
    }
    // Tile 1's corner (77, 130) maps to (101, 154) on the form, so the Levels control is offset by
    // (24, 24); tile 60's far corner, (572, 425) inside it, maps to (596, 449).
    EXPECT_EQ(Tile(1)->mapTo(&form, QPoint(0, 0)), QPoint(101, 154));
    EXPECT_EQ(Tile(60)->mapTo(&form, QPoint(45, 45)), QPoint(596, 449));
}

TEST_F(LevelGrid, TilesShowTheCrownForEveryMarkButZero)
{
    struct TCase {
        QByteArray ProgressLine;
        std::set<int> Finished;
    };
    // Any mark but '0' finishes a level: '1', 58 zeros and '1' finish levels 1 and 60, and "0x0"
    // finishes level 2 only.
    const TCase cases[] = {
        {"1" + QByteArray(58, '0') + "1", {1, 60}},
        {"0x0" + QByteArray(57, '0'), {2}},
        {"11", {1, 2}},  // a short line: the missing levels are unfinished
        {"", {}},
    };
    for (const TCase& c : cases) {
        // The trace labels any failure with the progress line of that case.
        SCOPED_TRACE(c.ProgressLine.toStdString());
        ExpectFinished(OpenForm(c.ProgressLine), c.Finished);
    }
}

// Both a one-digit and a two-digit number must sit near the middle of the 45-pixel tile, at 22.5.
TEST_F(LevelGrid, NumbersAreWhiteAndCentredOnTheirTile)
{
    OpenForm();
    const QRect nine = NumberBox(Tile(9)->Picture());
    const QRect ten = NumberBox(Tile(10)->Picture());
    for (const QRect& box : {nine, ten}) {
        // QRect::center gives an integer pixel index, so adding 0.5 moves it to that pixel's
        // middle before comparing with 22.5.
        EXPECT_NEAR(box.center().x() + 0.5, 22.5, 1.5);
        EXPECT_NEAR(box.center().y() + 0.5, 22.5, 2.5);
    }
    // A nine 10 pixels wide would need a ten more than 15 pixels wide.
    EXPECT_GT(ten.width(), nine.width() * 3 / 2) << "10 is drawn as two digits side by side";
}

TEST_F(LevelGrid, ResetAsksFirstThenRedrawsEveryNumberAndClearsTheFileAtOnce)
{
    TZumbrelForm& form = OpenForm(QByteArray(60, '1'));
    form.CreditTimerTimer();
    // With the answer set to no, the click asks once and leaves both the progress text and the
    // file with every level still finished.
    ResetAnswer = false;
    Click(Control<TLinkLabel>("ResetLink"));
    EXPECT_EQ(ResetQuestions, 1);
    EXPECT_EQ(form.Progress.ProgressText(), QString(60, u'1')) << "No keeps every finished level";
    EXPECT_EQ(ReadBytes(ProgressPath()), QByteArray(60, '1') + "\r\n");

    // Answering yes clears every tile, the text and the file straight away, before any close.
    ResetAnswer = true;
    Click(Control<TLinkLabel>("ResetLink"));
    ExpectFinished(form, {});
    EXPECT_EQ(form.Progress.ProgressText(), QString(60, u'0'));
    EXPECT_EQ(ReadBytes(ProgressPath()), QByteArray(60, '0') + "\r\n") << "written without waiting for the close";
    // The shared unfinished sprite must stay plain, with no white pixels and pink at its centre,
    // so numbers are drawn only on the tiles' own pictures.
    const QImage& unDone = TSprites::Get().UnDoneLevel;
    EXPECT_EQ(NumberBox(unDone), QRect()) << "numbers are drawn on copies only";
    EXPECT_EQ(unDone.pixel(22, 22), TilePink);

    // A win after the reset reaches the file by close: level 7 is the seventh character, giving
    // six zeros, '1' and 53 zeros.
    form.MarkLevelFinished(QStringLiteral("Level7"), 7);
    form.close();
    EXPECT_EQ(ReadBytes(ProgressPath()), QByteArray(6, '0') + "1" + QByteArray(53, '0') + "\r\n");
}

TEST_F(LevelGrid, WinsAreMarkedOnTheirTilesAndWrittenAtClose)
{
    struct TCase {
        QByteArray ProgressLine;
        QByteArray Written;
    };
    // A one-character line "1" grows to twelve characters when levels 7 and 12 are marked: '1',
    // five zeros, '1', four zeros, '1'.
    const TCase cases[] = {
        {QByteArray(60, '0'), QByteArray(6, '0') + "1" + QByteArray(4, '0') + "1" + QByteArray(48, '0')},
        {"1", "1" + QByteArray(5, '0') + "1" + QByteArray(4, '0') + "1"},  // a short line grows
    };
    for (const TCase& c : cases) {
        TZumbrelForm& form = OpenForm(c.ProgressLine);
        form.MarkLevelFinished(QStringLiteral("Level7"), 7);
        form.MarkLevelFinished(QStringLiteral("Level12"), 12);
        std::set<int> finished{7, 12};
        // A line that starts with '1' already has level 1 finished, so the expected set gains it.
        if (c.ProgressLine.startsWith('1'))
            finished.insert(1);
        ExpectFinished(form, finished);
        form.close();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(ReadBytes(ProgressPath()), c.Written + "\r\n");
    }
}

// A level 8 file that is not a picture and a missing level 7 file each give one error naming the
// level, while the grid stays the only visible screen, no level becomes current and the loop stays
// stopped.
TEST_F(LevelGrid, MissingOrBrokenLevelPictureIsReportedAndChangesNothing)
{
    QTemporaryDir levels;
    WriteBytes(levels.filePath(QStringLiteral("LEVEL8")), "not a picture");
    TZumbrelForm& form = OpenForm();
    // The folder is set after the form opens, and the clicks read their pictures from it.
    form.BuiltInLevelFolder = levels.path();
    form.CreditTimerTimer();

    Click(Tile(7));
    Click(Tile(8));
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("Level7"))) << Errors[0].toStdString();
    EXPECT_TRUE(Errors[1].contains(QStringLiteral("Level8"))) << Errors[1].toStdString();
    EXPECT_EQ(VisibleScreens(), QStringList{"Levels"});
    EXPECT_TRUE(form.Game.CurrentLevelName.isEmpty());
    EXPECT_FALSE(form.Loop->IsActive());
}
