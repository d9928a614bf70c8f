#include "app/audio/AudioSourceVolumeAdjuster.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widget.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardShuffle.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

// Twice the largest hand, since a leaving card keeps its view for a while, and then some for offers.
constexpr int PooledViews = 40;
// A full hand leaves room for the mana orb on its left and the turn button on its right.
constexpr float HandWidth = 940;

} // namespace

void CardDragger::BuildLayout() {
    Self(*this).Size(HandWidth, UIDraggableCard::CardSize.Y).Anchor(Bottom, 0, 188).Pivot(Center).Scale(0.9f);
    Box(*this, "HandOutline").Fill(Insets{-170, -80, -170, -10}); // for the tutorial to frame
    _CardDetailsPositionPC = Box(*this, "Details").At(0, 50);
    _CardDetailsPositionMobile = Box(*this, "PhoneDetails").At(0, 160);

    Engine::Node& screen = *Node().Parent();
    CardStartingPosition = Box(screen, "DrawPilePlace").Anchor(BottomLeft).Pivot(Center).At(DrawPileOffset);
    CardEndingPosition = Box(screen, "DiscardPilePlace").Anchor(BottomRight).Pivot(Center).At(DiscardPileOffset);
    CardShuffle = Make<UICardShuffle>(*this, CardEndingPosition, CardStartingPosition)
                      .Add<AudioSource>(AudioClip("effects/card-shuffle"))
                      .With<AudioSourceVolumeAdjuster>()
                      .Inactive();

    for (int index = 0; index < PooledViews; ++index) {
        _Cards.push_back(Make<UIDraggableCard>(*this, DraggableCardMode::PlayableCard));
    }
}

} // namespace Vesk
