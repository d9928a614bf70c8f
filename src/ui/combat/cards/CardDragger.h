// The hero's hand: a fixed pool of card views, fanned out every frame, and the rules for discarding from it.
// `Make<CardDragger>(parent)` places it at the bottom of a parent that covers the screen.
#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "core/enums/StatusEnums.h"

namespace Vesk {

class UIDraggableCard;

class CardDragger : public Singleton<CardDragger> {
public:
    // Where the fight screen shows the two piles, measured from its bottom left and bottom right corners.
    static constexpr Vec2 DrawPileOffset{100, 96};
    static constexpr Vec2 DiscardPileOffset{-100, 96};

    // Every view of the pool, live or not, in the order of the fan.
    const std::vector<Ref<UIDraggableCard>>& Cards() const { return _Cards; }
    // The views that are in use, leaving ones too.
    std::vector<Ref<UIDraggableCard>> LiveCards() const;
    // The live views that are not on their way out.
    std::vector<Ref<UIDraggableCard>> HeldCards() const;
    bool IsDragging() const { return CurrentCard != nullptr; }
    Engine::Node& RectTransform() const { return Node(); }

    // Where a pressed card shows itself: in world space, and as a point of the hand.
    Vec2 GetCardDetailsPosition() const;
    Vec2 GetCardDetailsScreenPosition() const;
    // The pile that a played card goes to, as a point of the view's parent.
    Vec2 GetCardEndingPosition(const UIDraggableCard& view) const;

    // Shows a card that comes from a world position, by default the draw pile. None when every view is in use.
    Ref<UIDraggableCard> DrawCard(const CardPtr& card, std::optional<Vec2> startingPosition, bool flipCard,
                                  bool playDrawnEffects);

    void DiscardCard(const CardPtr& card, bool triggerEffects);
    // Retained cards stay, unless this is an effect's discard or the fight is over.
    void DiscardHand(bool triggerEffects, bool endOfCombat);
    void PutCardOnTopOfDeck(const CardPtr& card);
    void PutHandOnTop();

    // These send any view to a pile, also one that is not of the hand.
    void DiscardCard(UIDraggableCard& view, bool wasJustCreated);
    void PutCardOnTop(UIDraggableCard& view, bool wasJustCreated);
    void ShuffleCard(UIDraggableCard& view, bool wasJustCreated);

    void RefreshAlternateArt(AppliedEffectType type);
    void RefreshCardCosts();
    void RefreshCardGlows();
    void RefreshCardDescriptions();

    Ref<UIDraggableCard> CurrentCard;         // pressed or hovered
    Wired<Engine::Node> CardStartingPosition; // the draw pile
    Wired<Engine::Node> CardEndingPosition;   // the discard pile
    Wired<AudioSource> CardShuffle;           // activating it plays the shuffle animation

protected:
    void BuildLayout() override;
    void Awake() override;
    void Update() override { UpdateCardPositions(); }

private:
    void UpdateCardPositions();
    Ref<UIDraggableCard> FindView(const CardPtr& card) const;
    void DiscardFromHand(UIDraggableCard& view, bool triggerEffects);
    void TriggerDiscardEffects();

    std::vector<Ref<UIDraggableCard>> _Cards;
    Wired<Engine::Node> _CardDetailsPositionMobile;
    Wired<Engine::Node> _CardDetailsPositionPC;
};

} // namespace Vesk
