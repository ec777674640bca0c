#include "EditorTest.h"

#include "ContentScale.h"
#include "LinkLabel.h"

#include <QTest>

#include <functional>

namespace {

// The editor in a window whose content is magnified: wherever the pointer
// is on a magnified pixel, the design gets what a click on that pixel of an
// unmagnified window gives it.
class MagnifiedWindow : public TEditorTest {
protected:
    void SetUp() override
    {
        TEditorTest::SetUp();
        Click(Control(QStringLiteral("CreateLevelLink")));
    }

    void Magnify(int factor)
    {
        TContentScale::Set(Form.get(), factor);
        Form->setFixedSize(QSize(TZumbrelForm::ClientWidth, TZumbrelForm::ClientHeight) * factor);
    }

    // Where the pointer goes for a pixel of the picture.
    using TOnCanvas = std::function<QPoint(QPoint pixel)>;

    void Undo() { Click(Link(QStringLiteral("UndoLink"))); }

    // For each magnification of the canvas's own (which keeps the middle
    // of the design in sight), the design after the action in the
    // unmagnified window, the pointer on the last screen pixel of each
    // picture pixel; then in the magnified windows, the pointer on the first
    // and on the last screen pixel of that screen pixel magnified. Each
    // must be the same.
    void ExpectTheSameAtEveryMagnification(const std::function<void(const TOnCanvas&)>& action)
    {
        const QImage blank = Design().copy();
        for (const int canvasZoom : {1, 2}) {
            Magnify(1);
            Click(Control(QStringLiteral("Zoom%1").arg(canvasZoom)));
            const auto unmagnifiedPoint = [canvasZoom](QPoint pixel) {
                return pixel * canvasZoom + QPoint(canvasZoom - 1, canvasZoom - 1);
            };
            action(unmagnifiedPoint);
            const QImage unmagnified = Design().copy();
            ASSERT_FALSE(unmagnified == blank);
            Undo();
            for (const int factor : {2, 3}) {
                Magnify(factor);
                for (const int within : {0, factor - 1}) {
                    action([=](QPoint pixel) { return unmagnifiedPoint(pixel) * factor + QPoint(within, within); });
                    EXPECT_TRUE(Design() == unmagnified)
                        << "window " << factor << "x, canvas " << canvasZoom << "x, " << within << " in";
                    Undo();
                    ASSERT_TRUE(Design() == blank);
                }
            }
        }
    }
};

TEST_F(MagnifiedWindow, TheBrushPaintsThePixelUnderThePointer)
{
    ChooseFromPanel(QStringLiteral("Pink"));
    ExpectTheSameAtEveryMagnification([this](const TOnCanvas& onCanvas) { ClickCanvas(onCanvas({301, 203})); });
}

TEST_F(MagnifiedWindow, AStickerIsStampedWhereThePointerIs)
{
    ExpectTheSameAtEveryMagnification(
        [this](const TOnCanvas& onCanvas) { StampAt(QStringLiteral("Cup"), onCanvas({347, 238})); });
}

TEST_F(MagnifiedWindow, ARectangleSpansThePixelsPressedAndReleasedOn)
{
    Click(Control(QStringLiteral("FilledRectangleTool")));
    ExpectTheSameAtEveryMagnification([this](const TOnCanvas& onCanvas) {
        MoveTo(onCanvas({290, 200}));
        Press(onCanvas({290, 200}));
        MoveTo(onCanvas({327, 221}));
        Release(onCanvas({327, 221}));
    });
}

}  // namespace
