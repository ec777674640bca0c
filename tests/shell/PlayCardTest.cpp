// A card is drawn once and copied at every paint after, while the play area
// beneath it changes: what it shows must follow its lines and the window's
// magnification all the same.
#include "ContentScale.h"
#include "PlayCard.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QRect CardPlace(10, 20, 300, 200);

QImage Shown(TPlayCard& card)
{
    return card.grab().toImage();
}

TEST(PlayCard, ShowsItsLinesAfterEveryChangeAndMagnification)
{
    QWidget window;
    window.resize(708, 522);
    auto* card = new TPlayCard(CardPlace, &window);
    card->show();
    window.show();

    card->SetLines({QStringLiteral("One")});
    const QImage one = Shown(*card);
    card->SetLines({QStringLiteral("Two"), QStringLiteral("and a line below")});
    const QImage two = Shown(*card);
    EXPECT_NE(two, one);
    EXPECT_EQ(Shown(*card), two) << "shown again unchanged";
    card->SetLines({QStringLiteral("One")});
    EXPECT_EQ(Shown(*card), one);

    TContentScale::Set(&window, 2);
    auto* drawnMagnified = new TPlayCard(TContentScale::Placed(&window, CardPlace), &window);
    drawnMagnified->SetLines({QStringLiteral("One")});
    ASSERT_EQ(card->size(), drawnMagnified->size());
    EXPECT_EQ(Shown(*card), Shown(*drawnMagnified));
}

}  // namespace
