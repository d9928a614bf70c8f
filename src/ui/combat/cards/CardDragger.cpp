/*
 * Keeps the views of the player's hand: it lends one from a fixed pool to each drawn card, spreads
 * them in a fan and sends them off to the piles. CurrentIndex decides the order in the fan;
 * DrawCard() only assigns it, and UpdateCardPositions() sorts, renumbers and places the views.
 * LiveCards() are the activated views that have a card, and HeldCards() leaves out those already
 * on their way, so lookups and discards use the latter. A discard that triggers effects sets off
 * the reactions of the fight first, and only then does the view leave.
 */
#include "ui/combat/cards/CardDragger.h"

#include <algorithm>

#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "town/quests/QuestManager.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr float ExtraDesktopWidth = 200;
constexpr float FanDegrees = 35; // from one end of the hand's width to the other
constexpr float DropPerDegree = 2.5f;
constexpr float FanTop = -25;

// The piles are given in world space, but a view travels in its parent's space, so the target has
// to be converted for that parent.
Vec2 PlaceOf(const Node& pile, const UIDraggableCard& view) { return view.Node().Parent()->ToLocal(pile.Position()); }

} // namespace

void CardDragger::Awake() {
    // Gives the pool distinct indices to sort by and sets every view free for DrawCard().
    for (int index = 0; const auto& view : _Cards) {
        view->CurrentIndex = index++;
        view->DeActivate();
    }
}

std::vector<Ref<UIDraggableCard>> CardDragger::LiveCards() const {
    // Works on a copy, so callers can loop over the result while a discard or its effects change
    // the hand.
    auto views = _Cards;
    std::erase_if(views, [](const auto& view) { return !view->IsActivated || !view->CurrentCard(); });
    return views;
}

std::vector<Ref<UIDraggableCard>> CardDragger::HeldCards() const {
    auto views = LiveCards();
    std::erase_if(views, [](const auto& view) { return view->IsLeaving(); });
    return views;
}

// A card that was played and has come straight back has two views for a moment; only one of them is in the hand.
Ref<UIDraggableCard> CardDragger::FindView(const CardPtr& card) const {
    for (const auto& view : HeldCards()) {
        if (view->CurrentCard() == card) return view;
    }
    return nullptr;
}

void CardDragger::UpdateCardPositions() {
    // A card just drawn has an index one below the front's, for instance -1. It is sorted to the
    // left end and renumbered to 0, and the others move up. Equal indices keep their order.
    std::ranges::stable_sort(_Cards, {}, [](const auto& view) { return view->CurrentIndex; });
    for (int index = 0; const auto& view : _Cards) view->CurrentIndex = index++;

    const auto count = float(std::ranges::count_if(_Cards, &UIDraggableCard::PositionAutomatically));
    const float fanWidth = Node().Size().X + (SaveLoad::Data().UseMobileUI ? 0 : ExtraDesktopWidth);
    const float cardWidth = UIDraggableCard::CardSize.X;
    // Cards stand side by side while they fit and overlap evenly once they don't. If 10 cards are
    // too wide for a fan of 1000, the spacing is 100 and X runs from -450 to 450. With no cards
    // the first case applies, so nothing is divided by zero.
    const float spacing = cardWidth * count < fanWidth ? cardWidth : fanWidth / count;
    float x = -spacing * (count - 1) / 2;
    for (const auto& view : _Cards) {
        if (!view->PositionAutomatically()) continue;
        // CurrentCard is neither moved nor tilted, but X still advances past it, so its gap in the
        // fan stays open.
        if (view != CurrentCard) {
            // In a fan of 1000, a card at X 450 tilts by 450 * -35 / 1000 = -15.75 degrees and
            // drops by 2.5 * 15.75, about 39, below FanTop. The card in the middle has no tilt and
            // stands highest.
            const float tilt = x * -FanDegrees / fanWidth;
            view->DesiredPosition = {x, FanTop - std::abs(DropPerDegree * tilt)};
            view->Model().Rotation = tilt;
        }
        view->Node().SetAsLastSibling();
        x += spacing;
    }
    // The loop has ordered the siblings from left to right, so the current card is moved to the
    // end afterwards to lie over its neighbours.
    if (CurrentCard) CurrentCard->Node().SetAsLastSibling();
}

Vec2 CardDragger::GetCardDetailsPosition() const {
    return (Utils::IsMobile() ? _CardDetailsPositionMobile : _CardDetailsPositionPC)->Position();
}

Vec2 CardDragger::GetCardDetailsScreenPosition() const { return Node().ToLocal(GetCardDetailsPosition()); }

Vec2 CardDragger::GetCardEndingPosition(const UIDraggableCard& view) const {
    // The view must have a card. One with ShuffleBack ends where drawn cards start, the same place
    // that ShuffleToDeck() is given.
    const bool shufflesBack = view.CurrentCard()->Has(CardModifiers::ShuffleBack);
    return PlaceOf(shufflesBack ? *CardStartingPosition : *CardEndingPosition, view);
}

Ref<UIDraggableCard> CardDragger::DrawCard(const CardPtr& card, std::optional<Vec2> startingPosition, bool flipCard,
                                           bool playDrawnEffects) {
    const auto free = std::ranges::find(_Cards, false, &UIDraggableCard::IsActivated);
    // No view is made here. When the whole pool is in use the result is null, and the card's drawn
    // effects are not started either.
    if (free == _Cards.end()) return nullptr;

    const Ref<UIDraggableCard> view = *free;
    view->IsDiscarded = false;
    view->Node().SetPosition(startingPosition.value_or(CardStartingPosition->Position()));
    view->Activate(flipCard, true);
    view->SetAlpha(0);
    view->SetCurrentCard(card);
    view->CurrentIndex = _Cards.front()->CurrentIndex - 1; // it joins the fan on the left

    if (playDrawnEffects && (card->Has(CardModifiers::PlayWhenDrawn) || card->HasLine(EffectModifiers::WhenDrawn))) {
        // Like every play, it belongs to the fight, and ends when the fight is left.
        CombatManager& fight = *CombatManager::Instance();
        fight.StartRoutine(fight.PlayDrawnCard(card));
    }
    return view;
}

void CardDragger::DiscardCard(const CardPtr& card, bool triggerEffects) {
    // A card without a view in the hand, or whose view is already leaving, is passed over.
    if (const auto view = FindView(card)) DiscardFromHand(*view, triggerEffects);
}

void CardDragger::DiscardHand(bool triggerEffects, bool endOfCombat) {
    for (const auto& view : HeldCards()) {
        if (view->IsLeaving()) continue; // an earlier discard's effects have taken it
        Card& card = *view->CurrentCard();
        // Retained cards stay only in a plain discard; one that triggers effects, or the end of
        // combat, takes them too. WasRetained is read before it is cleared, so it saves a card
        // once, and after that only IsRetained() counts.
        const bool stays = !triggerEffects && !endOfCombat && (card.IsRetained() || card.WasRetained);
        card.WasRetained = false;
        if (!stays) DiscardFromHand(*view, triggerEffects);
    }
}

void CardDragger::DiscardFromHand(UIDraggableCard& view, bool triggerEffects) {
    const CardPtr card = view.CurrentCard();
    if (triggerEffects) TriggerDiscardEffects();

    // Most discards simply fly to the pile. A card that plays itself does so only if effects are
    // triggered: the fight plays it, and its view is removed if the card is temporary and fades
    // out otherwise.
    const bool playsItself = card->Has(CardModifiers::Recycled) || card->HasLine(EffectModifiers::WhenDiscarded);
    if (!triggerEffects || !playsItself) return DiscardCard(view, false);

    CombatManager::Instance()->PlayDiscardedCard(card);
    if (card->IsTemporary()) {
        view.PlayRemovedAnimation(false, true);
    } else {
        view.FadeoutCard(true);
    }
}

// The discarded card is still in the hand here, so it reacts to its own discard. The reactions are the fight's, and
// end when it is left.
void CardDragger::TriggerDiscardEffects() {
    CombatManager& combat = *CombatManager::Instance();
    const EntityPtr hero = combat.Player;
    // Both attributes act only above 0, so a hero without them causes no empty hit or status.
    if (const int damage = hero->GetAttributeValue(AttributeType::RandomDamageOnDiscard); damage > 0) {
        combat.DealDamageToTarget(damage, EffectTargeting::Random);
    }
    if (const int arcane = hero->GetAttributeValue(AttributeType::ArcaneOnDiscard); arcane > 0) {
        combat.ApplyStatusToEnemies(arcane, StatusType::Arcane, EffectTargeting::Monsters, hero, true);
    }
    // Counted here, as is the quest below, so a discard without effects adds to neither.
    ++hero->CardsDiscardedThisTurn;

    // Loops over a copy of the hand, because the effects started here may draw or discard cards
    // and change the hero's own list.
    for (const auto hand = hero->Hand; const CardPtr& card : hand) {
        for (CardEffect& line : card->Effects()) {
            if (line.Modifiers == EffectModifiers::TriggerOnCardDiscarded) {
                combat.StartRoutine(combat.TriggerCardEffect(&line, hero, card));
            }
        }
    }
    QuestManager::Instance()->ProgressQuest(QuestType::Discard, 1, Faction::Player);
}

void CardDragger::PutCardOnTopOfDeck(const CardPtr& card) {
    if (const auto view = FindView(card)) PutCardOnTop(*view, false);
}

void CardDragger::PutHandOnTop() {
    for (const auto& view : HeldCards()) PutCardOnTop(*view, false);
}

void CardDragger::DiscardCard(UIDraggableCard& view, bool wasJustCreated) {
    view.Discard(PlaceOf(*CardEndingPosition, view), wasJustCreated);
}

void CardDragger::PutCardOnTop(UIDraggableCard& view, bool wasJustCreated) {
    // Differs from ShuffleCard() only in the second argument; both send the view to the place
    // where drawn cards start.
    view.ShuffleToDeck(PlaceOf(*CardStartingPosition, view), true, wasJustCreated);
}

void CardDragger::ShuffleCard(UIDraggableCard& view, bool wasJustCreated) {
    view.ShuffleToDeck(PlaceOf(*CardStartingPosition, view), false, wasJustCreated);
}

void CardDragger::RefreshAlternateArt(AppliedEffectType type) {
    // This and the refreshes below use LiveCards(), so a view that is on its way out is kept up to
    // date as long as it is activated.
    for (const auto& view : LiveCards()) view->RefreshAlternateArt(type);
}

void CardDragger::RefreshCardCosts() {
    for (const auto& view : LiveCards()) view->RefreshCost(false);
}

void CardDragger::RefreshCardGlows() {
    for (const auto& view : LiveCards()) view->RefreshGlow();
}

void CardDragger::RefreshCardDescriptions() {
    for (const auto& view : LiveCards()) view->RefreshDescription(false);
}

} // namespace Vesk
