// Keeps the fight's counters, icons and hints in step with the rules, and opens the browser on the hero's piles.
#include "combat/CardIds.h"
#include "combat/CombatTools.h"
#include "core/ExtensionMethods.h"
#include "core/settings/UISettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/banners/FightBanners.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/items/UIActiveTrinket.h"
#include "ui/combat/items/UISmallInventoryGrid.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

// Wits gives one card per trigger, with one trigger free, but never more than there are stacks.
// With 5 cards per turn, no extra triggers and 3 stacks the result is 6; with 2 extra triggers it
// is 8.
int CardsNextTurn(const EntityPtr& hero) {
    const int fromWits = std::min(StatOf(hero, AttributeType::WitsTriggers) + 1, hero->Stacks(Status::Wits));
    return StatOf(hero, AttributeType::CardsPerTurn) + fromWits;
}

// The boost adds its strength once, however many stacks the hero has: a regeneration of 3, a boost
// of strength 2 and 1 from growth make 6.
int ManaNextTurn(const EntityPtr& hero) {
    const int fromBoost = hero->HasEffect(Status::ManaBoost) ? StrengthOf(Status::ManaBoost) : 0;
    return StatOf(hero, AttributeType::ManaRegen) + fromBoost + hero->ManaFromGrowth();
}

// Rewards can raise the threshold past the last circle.
void ShowFatigueProgress(Image& circle, const Entity& hero) {
    const auto& circles = UISettings::Instance()->FatigueCircles;
    const int threshold = hero.CurrentFatigueThreshold();
    // The threshold is the index of the sprite, held to the last one: with 8 circles, a threshold
    // of 9 uses index 7.
    if (!circles.empty()) circle.Sprite = circles[std::min(threshold, int(circles.size()) - 1)];
    // The cast to float keeps the fraction: 2 extra cards against a threshold of 5 fill 0.4 of the
    // circle, where whole-number division would give 0.
    circle.FillAmount = float(hero.ExtraCardsDrawnThisTurnFatigueCount()) / threshold;
}

// The browser is handed clones rather than the cards the fight is using. Taking any range lets a
// caller pass a reversed view without first building a second list.
void Browse(const std::ranges::range auto& pile, EditorMode mode) {
    std::vector<CardPtr> copies;
    for (const CardPtr& card : pile) copies.push_back(card->Clone());
    GameplayCoordinator::Instance()->CardDisplayer->Open(mode, ToOrigin(Combat().Player->Character()), copies,
                                                         /*refreshFilters=*/true, /*goBackToNCE=*/true,
                                                         /*showExportButton=*/false);
}

} // namespace

// Update calls this every frame, so a change to a pile needs no notice of its own to reach the
// counters. It reads Player throughout, which Update has checked beforehand.
void CombatManager::UpdateCardCounts() {
    _DeckCount->SetText(std::to_string(Player->Deck.size()));
    _GraveyardCount->SetText(std::to_string(Player->DiscardPile.size()));
    _HandCount->SetText(fmt::format("{}/{}", Player->Hand.size(), Player->MaxHandSize()));
    _DrawPerTurnCount->SetText(fmt::format("+{}", CardsNextTurn(Player)));
    _ManaPerTurnCount->SetText(fmt::format("+{}", ManaNextTurn(Player)));

    const int fatigue = Player->Stacks(Status::Fatigue);
    // Without fatigue the number is left blank instead of showing 0.
    _FatigueCount->SetText(fatigue > 0 ? std::to_string(fatigue) : "");
    ShowFatigueProgress(*_FatigueCircleImage, *Player);
}

void CombatManager::RefreshNextEnemyMoves() {
    UIPlayerEntity()->StopForceStatusBars();
    for (const Faction faction : {Faction::Ally, Faction::Monster}) {
        for (const auto view : BattlefieldPositions->IterateFaction(faction)) view->RefreshNextMove();
    }
}

// Looks in the deck and the discard pile but not in the hand. Rules code asks for it by raising
// ShouldRefreshSmokeBombs, which Update answers; set-up calls it directly.
void CombatManager::RefreshSmokeBombsInternal() {
    const auto isSmokeBomb = [](const CardPtr& card) { return card->ID() == CardIds::SmokeBomb; };
    _SmokeBombIcon->SetActive(std::ranges::any_of(Player->Deck, isSmokeBomb) ||
                              std::ranges::any_of(Player->DiscardPile, isSmokeBomb));
}

void CombatManager::RefreshOpportunistInternal() {
    _OpportunistIcon->SetActive(GetEnemyCount(Status::Opportunist) > 0);
}

// The glow means that nothing is left to play: it goes out as soon as one active trinket, card in
// hand or card still being created can be cast. The null check in isCastable covers entries that
// hold no card.
void CombatManager::RefreshEndOfTurnGlow() {
    const auto isCastable = [](const CardPtr& card) { return card && card->Castable(); };
    const auto isReady = [&](const auto& trinket) { return trinket->IsActive() && isCastable(trinket->Card()); };
    const bool canPlay = std::ranges::any_of(_ActiveTrinkets, isReady) ||
                         std::ranges::any_of(Player->Hand, isCastable) ||
                         std::ranges::any_of(_CardsBeingCreated, isCastable);
    _EndOfTurnGlow->SetActive(!canPlay);
}

void CombatManager::RefreshFatigueTooltip() {
    _FatigueTooltip->SetText(
        AppliedEffectSettings::GetEffectName(Status::Fatigue) + "\n" +
        Format(AppliedEffectSettings::GetEffectDescription(Status::Fatigue), StrengthOf(Status::Fatigue)));
}

void CombatManager::RefreshSmallInventoryGrid() { InventoryEffectsGrid->RefreshUI(); }

// The argument chooses the message: empty means a full hand, the word "discard" an empty discard
// pile, and other text is put into the message about a missing type. That one word is therefore
// reserved.
void CombatManager::ShowMaxHandSizeReached(const std::string& card) {
    ShowNotice(*_MaxHandSizePanel);
    _MaxHandSizePanelText->SetText(card.empty()        ? Translate("UI/Combat_UI_HandFull")
                                   : card == "discard" ? Translate("UI/Combat_UI_DiscardEmpty")
                                                       : Translate("UI/Combat_UI_NoType", card));
}

void CombatManager::OnDeckTapped() {
    // One point of the attribute is enough to switch the browser's mode; the cards are passed in
    // pile order in both cases.
    const bool showsOrder = StatOf(Player, AttributeType::OrderedDeckList) > 0;
    Browse(Player->Deck, showsOrder ? EditorMode::DisplayNoButtons : EditorMode::Display);
}

void CombatManager::OnDiscardTapped() {
    // Shown from the back of the pile to the front; the pile itself keeps its order.
    Browse(std::views::reverse(Player->DiscardPile), EditorMode::DisplayNoButtons);
}

} // namespace Vesk
