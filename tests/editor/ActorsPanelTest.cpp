#include "EditorTest.h"

#include "ColourCodes.h"
#include "DesignCanvas.h"
#include "LinkLabel.h"
#include "PictureView.h"
#include "StickerBook.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cstdlib>

namespace {

class Stickers : public TEditorTest {
public:
    // The canvas shows something over the empty design at that point.
    bool PreviewShownAt(QPoint at) const
    {
        const QImage shown = Canvas()->grab().toImage();
        return shown.pixel(at) != Canvas()->grab(QRect(600, 400, 1, 1)).toImage().pixel(0, 0);
    }

    void ClickInPanel(QPoint at)
    {
        QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          Panel()->mapTo(Form.get(), at));
    }

    // The picture pixels from the top-left on hold exactly the sticker's
    // pixels, as far as they lie inside the picture, and nothing else is set
    // outside the given area (the sticker's own, unless told).
    void ExpectExactCopy(const QImage& sticker, QPoint topLeft, QRect allowed = {})
    {
        const QRect inside = QRect(topLeft, sticker.size()) & Design().rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                ASSERT_EQ(DesignAt(x, y), sticker.pixel(x - topLeft.x(), y - topLeft.y())) << x << "," << y;
        EXPECT_EQ(FilledOutside(allowed.isNull() ? inside : allowed), 0);
    }
};

TColour PixelOrEmpty(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) ? image.pixel(x, y) : Transparent;
}

// Each channel is the mean of the two, give or take the rounding.
bool IsMeanOf(TColour got, TColour a, TColour b)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const int sum = int((a >> shift) & 0xFF) + int((b >> shift) & 0xFF);
        if (std::abs(2 * int((got >> shift) & 0xFF) - sum) > 1)
            return false;
    }
    return true;
}

struct TOverlapCase {
    const char* Name;
    QPoint InPanel;
    const char* Chosen;
};

class PanelOverlaps : public Stickers, public ::testing::WithParamInterface<TOverlapCase> {};

// Where images overlap, the one created later lies on top and is chosen.
TEST_P(PanelOverlaps, TheImageOnTopIsChosen)
{
    Click(Link("ActorLink"));
    ClickInPanel(GetParam().InPanel);
    const QImage chosen = StickerPicture(QLatin1String(GetParam().Chosen));
    EXPECT_EQ(Editor->ActorCursor().Picture, chosen);
    EXPECT_EQ(Editor->ActorCursor().Picture.size(), chosen.size()) << "the picture's size, not its control's";
    EXPECT_TRUE(Editor->StickerMode());
    EXPECT_TRUE(Editor->ActorCursor().Visible);
    EXPECT_FALSE(Panel()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelOverlaps,
    ::testing::Values(TOverlapCase{"FlaskOverPipe", {30, 330}, "Flask"},
                      TOverlapCase{"TapeOverPipe", {115, 330}, "Tape"},
                      TOverlapCase{"AirOverPipe", {70, 345}, "Air"},
                      TOverlapCase{"ScissorsOverPipe", {80, 400}, "Scissors"},
                      TOverlapCase{"PipeWhereNothingLiesOverIt", {119, 415}, "Pipe"},
                      TOverlapCase{"NinjaOverAir", {70, 280}, "Ninja"},
                      TOverlapCase{"Image4OverAir", {70, 230}, "Image4"},
                      TOverlapCase{"CrownControlBesideItsPicture", {99, 40}, "CrownSticker"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(Stickers, PreviewFollowsThePointerOverTheCanvasOnly)
{
    ChooseFromPanel(QStringLiteral("CrownSticker"));
    MoveTo(QPoint(300, 200));
    EXPECT_EQ(Editor->ActorCursor().Position, QPointF(277, 183.5)) << "centred, half a row off the grid";
    EXPECT_TRUE(Editor->ActorCursor().Visible);
    EXPECT_TRUE(PreviewShownAt(QPoint(299, 200))) << "the crown's middle spike, drawn over the canvas";

    MoveTo(QPoint(-10, 200));
    EXPECT_FALSE(Editor->ActorCursor().Visible) << "off the canvas";
    EXPECT_FALSE(PreviewShownAt(QPoint(299, 200)));
    MoveTo(QPoint(400, 200));
    EXPECT_TRUE(Editor->ActorCursor().Visible) << "back on it";

    Click(Link("ActorLink"));
    MoveTo(QPoint(100, 300));
    EXPECT_FALSE(Editor->ActorCursor().Visible) << "over the actors panel";
    MoveTo(QPoint(400, 200));
    EXPECT_TRUE(Editor->ActorCursor().Visible) << "off the panel onto the canvas";
    EXPECT_TRUE(Editor->StickerMode());
}

// The crown, 46 x 33, centred on (300, 200) covers (277, 183.5)-(323, 216.5):
// each picture row lies half on one sticker row and half on the next.
TEST_F(Stickers, OddStickerIsStampedOnAHalfRow)
{
    const QImage crown = StickerPicture(QStringLiteral("CrownSticker"));
    ASSERT_EQ(crown.size(), QSize(46, 33));
    StampAt(QStringLiteral("CrownSticker"), QPoint(300, 200));

    // Where two neighbouring rows agree, as inside the crown's body, the
    // mean is their colour exactly; the top and bottom rows mix with
    // nothing and so come out at half alpha.
    for (int y = 183; y <= 216; ++y)
        for (int x = 277; x < 323; ++x) {
            const TColour above = PixelOrEmpty(crown, x - 277, y - 184);
            const TColour below = PixelOrEmpty(crown, x - 277, y - 183);
            ASSERT_TRUE(IsMeanOf(DesignAt(x, y), above, below))
                << x << "," << y << ": " << std::hex << DesignAt(x, y) << " from " << above << " and " << below;
        }
    EXPECT_EQ(DesignAt(300, 200), CrownCode);
    EXPECT_EQ(FilledOutside(QRect(277, 183, 46, 34)), 0);
    // The central spike keeps the marker's full colour in 32 rows.
    int fullRows = 0;
    for (int y = 183; y <= 216; ++y)
        fullRows += DesignAt(299, y) == CrownCode;
    EXPECT_EQ(fullRows, 32);
    EXPECT_EQ(AlphaOf(DesignAt(299, 183)), 0x78u);
    EXPECT_EQ(AlphaOf(DesignAt(299, 216)), 0x78u);
}

TEST_F(Stickers, EvenStickerIsCopiedExactly)
{
    StampAt(QStringLiteral("Cup"), QPoint(300, 200));
    ExpectExactCopy(StickerPicture(QStringLiteral("Cup")), QPoint(280, 182));
}

TEST_F(Stickers, StampAtTheEdgeKeepsOnlyThePartInside)
{
    StampAt(QStringLiteral("Cup"), QPoint(5, 445));
    ExpectExactCopy(StickerPicture(QStringLiteral("Cup")), QPoint(-15, 427));
}

// Only a left click stamps, at the pointer's last place; nothing is painted.
TEST_F(Stickers, DragsAndOtherButtonsPaintNothingInStickerMode)
{
    ChooseFromPanel(QStringLiteral("Cup"));
    MoveTo(QPoint(100, 100));
    Press(QPoint(100, 100), Qt::RightButton);
    MoveTo(QPoint(200, 200));
    Release(QPoint(200, 200), Qt::RightButton);
    EXPECT_EQ(FilledOutside(QRect()), 0);

    Press(QPoint(200, 200));
    MoveTo(QPoint(300, 200));
    Release(QPoint(300, 200));
    ExpectExactCopy(StickerPicture(QStringLiteral("Cup")), QPoint(280, 182));
}

TEST_F(Stickers, ASwatchEndsStickerModeAndTheNextClickPaints)
{
    ChooseFromPanel(QStringLiteral("Cup"));
    MoveTo(QPoint(300, 200));
    ChooseFromPanel(QStringLiteral("Green"));
    EXPECT_FALSE(Editor->StickerMode());
    EXPECT_FALSE(Editor->ActorCursor().Visible);
    EXPECT_FALSE(Panel()->isVisible());

    ClickCanvas(QPoint(300, 200));
    EXPECT_EQ(DesignAt(300, 200), 0xFF66CC66u);
    EXPECT_EQ(FilledOutside(QRect(290, 190, 20, 20)), 0) << "no cup";
}

TEST_F(Stickers, ActorsFlipsThePanelAndClearClosesItKeepingBrushAndMode)
{
    ChooseFromPanel(QStringLiteral("Cup"));
    ClickCanvas(QPoint(300, 200));
    Click(Link("Instructions"));
    Click(Link("ActorLink"));
    EXPECT_TRUE(Panel()->isVisible());
    Click(Link("ActorLink"));
    EXPECT_FALSE(Panel()->isVisible());
    Click(Link("ActorLink"));

    Click(Link("ClearLink"));
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(FilledOutside(QRect()), 0);
    EXPECT_EQ(Design().size(), QSize(650, 450));
    EXPECT_TRUE(Editor->StickerMode());
    EXPECT_EQ(Editor->BrushColor(), 0xFFFF33CCu);
}

struct TCoveringCase {
    const char* Name;
    std::function<void(Stickers&)> Cover;
};

class PreviewAfterCovering : public Stickers, public ::testing::WithParamInterface<TCoveringCase> {};

// Whatever covered the canvas meanwhile, the preview comes back only under
// the pointer, once it moves there: never where it was left, where it would
// look like a stamp.
TEST_P(PreviewAfterCovering, ComesBackOnlyUnderThePointer)
{
    ChooseFromPanel(QStringLiteral("Cup"));
    MoveTo(QPoint(300, 200));
    ASSERT_TRUE(PreviewShownAt(QPoint(300, 200)));
    GetParam().Cover(*this);
    EXPECT_FALSE(Editor->ActorCursor().Visible);
    EXPECT_FALSE(PreviewShownAt(QPoint(300, 200)));
    MoveTo(QPoint(400, 300));
    EXPECT_TRUE(PreviewShownAt(QPoint(400, 300)));
    EXPECT_TRUE(Editor->StickerMode());
}

INSTANTIATE_TEST_SUITE_P(
    Covers, PreviewAfterCovering,
    ::testing::Values(TCoveringCase{"Play",
                                    [](Stickers& t) {
                                        t.Click(t.Link("PlayLink"));
                                        t.PressKey(Qt::Key_Escape);
                                        t.RunFrames(1);
                                        t.ReleaseKey(Qt::Key_Escape);
                                    }},
                      TCoveringCase{"OpenDialog", [](Stickers& t) {
                                        QTest::keyClick(t.Form->windowHandle(), Qt::Key_O, Qt::ControlModifier);
                                    }},
                      TCoveringCase{"SaveDialog", [](Stickers& t) {
                                        QTest::keyClick(t.Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
                                    }},
                      TCoveringCase{"TitleQuestion", [](Stickers& t) { t.Click(t.Link("TitleLink")); }}),
    [](const auto& info) { return info.param.Name; });

// Escape puts the sticker away: the brush is back.
TEST_F(Stickers, EscapeLeavesStickerMode)
{
    ChooseFromPanel(QStringLiteral("Green"));
    ChooseFromPanel(QStringLiteral("Cup"));
    MoveTo(QPoint(300, 200));
    PressKey(Qt::Key_Escape);
    ReleaseKey(Qt::Key_Escape);
    EXPECT_FALSE(Editor->StickerMode());
    EXPECT_FALSE(PreviewShownAt(QPoint(300, 200)));
    ClickCanvas(QPoint(300, 200));
    EXPECT_EQ(DesignAt(300, 200), GreenStage);
    EXPECT_EQ(FilledOutside(QRect(290, 190, 20, 20)), 0) << "no cup";
}

struct TCaptionCase {
    const char* Control;
    const char* Tooltip;
};

class PanelCaptions : public Stickers, public ::testing::WithParamInterface<TCaptionCase> {};

// Every image says what it is: in its tooltip, and by name in the panel's
// foot while the pointer is on it.
TEST_P(PanelCaptions, NameEachImage)
{
    Click(Link("ActorLink"));
    TPictureView* image = PanelImage(QLatin1String(GetParam().Control));
    ASSERT_NE(image, nullptr);
    const QString tooltip = QString::fromUtf8(GetParam().Tooltip);
    EXPECT_EQ(image->toolTip(), tooltip);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(image, &enter);
    EXPECT_EQ(Control<QLabel>("PanelImageName")->text(), tooltip.section(u':', 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(image, &leave);
    EXPECT_TRUE(Control<QLabel>("PanelImageName")->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Images, PanelCaptions,
    ::testing::Values(TCaptionCase{"CrownSticker", "Crown: Touching it wins the level"},
                      TCaptionCase{"MinusYellow", "Yellow off switch: Touched, takes the yellow ground away"},
                      TCaptionCase{"Air", "Fan: Its air lifts the Zumbrel"},
                      TCaptionCase{"Image4", "CD: A circling disc: touching it costs a life"},
                      TCaptionCase{"Green", "Green brush: Paints green ground, which green switches take away and "
                                            "bring back"}),
    [](const auto& info) { return std::string(info.param.Control); });

// Kept open, the panel stays while one sticker after another is stamped
// beside it, and while a colour is chosen.
TEST_F(Stickers, AKeptPanelStaysOpenWhileStamping)
{
    Click(Link("ActorLink"));
    Click(Control<QWidget>("KeepPanelOpen"));
    ChooseFromPanel(QStringLiteral("Cup"));
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_FALSE(Editor->ActorCursor().Visible) << "the pointer is on the panel";
    StampAt(QStringLiteral("Cup"), QPoint(400, 200));
    StampAt(QStringLiteral("Cup"), QPoint(500, 200));
    EXPECT_TRUE(Panel()->isVisible());
    ExpectExactCopy(StickerPicture(QStringLiteral("Cup")), QPoint(380, 182), QRect(380, 182, 140, 36));
    ChooseFromPanel(QStringLiteral("Green"));
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_FALSE(Editor->StickerMode());
}

// Dragged by its background the panel moves aside, never off the canvas.
TEST_F(Stickers, ThePanelIsDraggedAside)
{
    Click(Link("ActorLink"));
    const QPoint grip = Panel()->mapTo(Form.get(), QPoint(200, 8));
    QTest::mousePress(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(Form->windowHandle(), grip + QPoint(300, 0));
    QTest::mouseMove(Form->windowHandle(), grip + QPoint(600, 50));
    QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(600, 50));
    EXPECT_EQ(Panel()->geometry().topRight(), QPoint(650 - 1, 450 - Panel()->height()));
    EXPECT_EQ(FilledOutside(QRect()), 0) << "nothing painted";
}

// Nothing clears the design between visits of the editor, and an actors
// panel left open is closed when the editor is next shown.
TEST_F(Stickers, BackAndDesignLevelShowTheSameDesignWithThePanelClosed)
{
    ClickCanvas(QPoint(300, 200));
    const QImage painted = Design();
    SaveAnswer = Folder.filePath(QStringLiteral("kept.png"));
    UnsavedAnswer = TUnsavedAnswer::Save;
    Click(Link("ActorLink"));
    Click(Link("BackLink"));
    Click(Link("CreateLevelLink"));
    EXPECT_EQ(VisibleScreens(), QStringList{"LevelDesign"});
    EXPECT_EQ(Design(), painted);
}

}  // namespace
