// The glow that tells whether and how a card can be played, and the overlays that tell what has befallen it.
#include "combat/CombatManager.h"
#include "engine/ui/Image.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr Color UselessGlow{1, 0, 0};
constexpr Color UsableGlow{0, 1, 0};
constexpr Color BonusGlow{0, 1, 1};
constexpr Color FrozenGlow = BonusGlow;
constexpr Color ScorchedGlow{0.96f, 0.5f, 0.15f};

// True for a line that acts on a later event instead of on being played. UsabilityOf asks this of
// each line to pick its starting value.
bool WaitsForTrigger(const CardEffect& line) {
    using enum EffectModifiers;
    return IsAnyOf(line.Modifiers, EndOfTurn, TriggerOnNonManaPlayed, WhenDrawn, TriggerOnStanceSwitched,
                   TriggerOnEvade, TriggerOnDeath, TriggerOnCardDiscarded, TriggerOnEffectTrigger);
}

// Gives a target only when it is certain which one the line would hit. A random line counts as
// certain when exactly one enemy is left; any other line must reach exactly one entity. Reaching
// none or several gives null, and CanBeUsedOnTarget is then asked about that null.
EntityPtr SoleTargetOf(const CardEffect& line, const CombatManager& combat) {
    const EffectTargeting targeting = line.GetTargeting(combat.Player);
    if (targeting == EffectTargeting::Random && combat.GetEnemyCount() != 1) return nullptr;
    const auto reached = combat.BattlefieldPositions->GetAffectedEntities(targeting, combat.Player);
    return reached.size() == 1 ? reached.front() : nullptr;
}

// A card is of use when any of its lines is, or when none of them is meant to act as it is played.
Usability UsabilityOf(const CardPtr& card, const CombatManager& combat) {
    // all_of is true for an empty list, so a card without lines starts as usable. One line that
    // waits and one that acts at once start as false, and the loop below must then find a usable
    // line.
    Usability whole{.Usable = std::ranges::all_of(card->Effects(), WaitsForTrigger)};
    for (const CardEffect& line : card->Effects()) {
        const Usability byCaster = line.CanBeUsedByCaster(combat.Player, UseCardMode::PlayNormally, card, false);
        const Usability onTarget = line.CanBeUsedOnTarget(SoleTargetOf(line, combat), combat.Player, card);
        whole.Usable |= byCaster.Usable && onTarget.Usable;
        // Either half can report a met condition alone, but only if that half is usable. The line
        // as a whole need not be usable for this.
        whole.ConditionMet |= (byCaster.Usable && byCaster.ConditionMet) || (onTarget.Usable && onTarget.ConditionMet);
    }
    return whole;
}

Color GlowOf(const Card& card, Usability usability, const CombatManager& combat) {
    // The order of the checks is the priority: frozen hides everything else, useless comes before
    // the weather, and a card about to be scorched does not show its bonus.
    if (combat.Player->IsFrozen()) return FrozenGlow;
    if (!usability.Usable) return UselessGlow;
    const bool wouldBeScorched = combat.HasWeather(WeatherType::ScorchingWinds) &&
                                 !combat.HasRemovedCardFromScorchingWindsThisTurn &&
                                 card.Data()->CardOrigin != CardOrigin::Trinket;
    if (wouldBeScorched) return ScorchedGlow;
    return usability.ConditionMet ? BonusGlow : UsableGlow;
}

} // namespace

// Switches the glow off first, so every path that does not reach ForceGlow leaves the card dark.
// An empty view returns before the overlays are touched.
void UIDraggableCard::RefreshGlow() {
    DisableGlow();
    if (!_CurrentCard) return;

    const CombatManager* combat = Fight();
    if (IsPlayable() && combat && combat->Player) {
        const Usability usability = UsabilityOf(_CurrentCard, *combat);
        const bool mayBeFree =
            _CurrentCard->Has(CardModifiers::FreeIfEffectOnTarget) || _CurrentCard->Has(CardModifiers::FreeIfAlly);
        // A card that is not castable still glows if it may become free and its condition is met,
        // which is why usability is worked out before this test.
        const bool glows = _CurrentCard->Castable() || (mayBeFree && usability.ConditionMet);
        if (glows && !_IsDarkened && !IsDiscarded) ForceGlow(GlowOf(*_CurrentCard, usability, *combat));
        _FrozenCardImage->SetActive(combat->Player->IsFrozen());
    }
    const bool isListedInFight = _CardMode == DraggableCardMode::DecklistCard && combat && combat->IsInCombat;
    _StasisCardImage->SetActive(isListedInFight && _CurrentCard->IsInStasis);
    _CharredCardImage->SetActive(_CurrentCard->Has(CardModifiers::Charred));
}

void UIDraggableCard::ForceGlow(Color color) {
    _CardGlow->Color = color;
    _CardGlow->SetActive(true);
}

void UIDraggableCard::DisableGlow() { _CardGlow->SetActive(false); }

void UIDraggableCard::DarkenCard() {
    SetDarkened(true);
    DisableGlow();
}

// The flag has to be cleared before the refresh, because RefreshGlow lights nothing while
// _IsDarkened is set.
void UIDraggableCard::UnDarkenCard() {
    SetDarkened(false);
    RefreshGlow();
}

void UIDraggableCard::SetDarkened(bool darkened) {
    _IsDarkened = darkened;
    _DarkenerCard->SetActive(darkened);
    _DarkenerCost->SetActive(darkened);
}

} // namespace Vesk
