/*
 * Works out whom a line reaches and how often it hits, from its authored fields, its owner's
 * attributes and the weather. Much of this depends on the `CardData` back pointer: without it a
 * line counts as neither strike nor spell, has no condition and uses its plain count.
 * `GetEffectCount` asks `GetTargeting` for the settled targeting, so a change there can also
 * change the number of hits.
 */
#include "rules/cards/CardEffect.h"

#include <algorithm>

#include "core/settings/AppliedEffectSettings.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"

namespace Vesk {
namespace {

// The one strike that stays in melee when its owner's strikes gain range.
constexpr int AlwaysMeleeCardID = 1919;

int ExtraStrikeHits(const CardEffect& line, const Entity& owner) {
    int hits = owner.GetAttributeValue(AttributeType::StrikeHitCount);
    if (line.Modifiers == EffectModifiers::ScaleHitsPerStrikePlayed) hits += owner.StrikesPlayedThisTurn;
    // Lines that wait for a draw, a discard or the end of the turn do not get the first-strike
    // bonus.
    if (!owner.UsedStrikeThisTurn && !line.RunsOutsidePlay() && Arena::Fight()) {
        // A negative attribute is ignored here, whereas `StrikeHitCount` above may lower the
        // total.
        hits += std::max(0, owner.GetAttributeValue(AttributeType::FirstStrikeHitCount));
    }
    return hits;
}

} // namespace

bool CardEffect::IsOn(CardType type) const { return CardData && CardData->CardType == type; }

bool CardEffect::IsSummon() const {
    return IsAnyOf(Mode, EffectMode::Summon, EffectMode::SummonSick, EffectMode::SummonOverride);
}

bool CardEffect::MovesOneBar() const {
    return IsAnyOf(Mode, EffectMode::ModifyStatus, EffectMode::ModifyStatusFixed, EffectMode::ModifyStatusTo);
}

bool CardEffect::TakesBarBonuses() const {
    using enum EffectMode;
    return IsAnyOf(Mode, ModifyStatus, ModifyAllStatuses, ModifyRandomStatus, ModifyStatusTo);
}

bool CardEffect::IsPercentage() const {
    using enum EffectModifiers;
    return IsAnyOf(Modifiers, ScaleWithMaxMana, ScaleWithCasterShield, ScaleWithMaxShield, ScaleWithMaxFrost,
                   ScaleWithMaxArcane, ScaleWithMaxHealth, ScaleWithMaxShock, ScaleWithMaxFrostIfEffect);
}

bool CardEffect::RunsOutsidePlay() const {
    return IsAnyOf(Modifiers, EffectModifiers::WhenDiscarded, EffectModifiers::EndOfTurn, EffectModifiers::WhenDrawn);
}

EffectTargeting CardEffect::GetTargeting(const EntityPtr& owner) const {
    using enum EffectTargeting;
    if (owner && Targeting == Melee && IsOn(CardType::Strike)) {
        // Cleave is tested first, so it wins when the owner has both attributes.
        if (owner->GetAttributeValue(AttributeType::MeleeIsCleave) > 0) return Cleave;
        if (owner->GetAttributeValue(AttributeType::MeleeIsRanged) > 0 && CardData->CardID != AlwaysMeleeCardID) {
            return Ranged;
        }
    }
    // This looks at the authored targeting, but a melee strike that was changed above has already
    // returned. The storm therefore leaves such strikes alone and scatters only the remaining
    // aimed ones.
    const bool isAimedAttack = IsAnyOf(Targeting, Ranged, Melee) && (IsOn(CardType::Spell) || IsOn(CardType::Strike));
    if (isAimedAttack && Arena::HasWeather(WeatherType::WildStorm)) return Random;
    return IsSummon() ? Self : Targeting;
}

bool CardEffect::GetHasCondition() const {
    // The address comparison keeps a `Condition` line from counting itself; two such lines on one
    // card do count each other.
    return CardData && std::ranges::any_of(CardData->Effects, [this](const CardEffect& other) {
               return &other != this && other.Modifiers == EffectModifiers::Condition;
           });
}

bool CardEffect::RequiresCardSelection() const {
    using enum EffectMode;
    return IsAnyOf(Mode, Discard, DiscardRandom, DiscardTool, DiscardAll, CopyCard, CopyNonMana, CopySpellAndDouble,
                   Upgrade, UpgradeThisTurn, TransformCard, TransformCardKeepFlags, PutOnTop, DoubleSpellValues,
                   StasisCard, ReduceSpellCost, CreateAstral, CreateAndChoose, CreateAndChooseFree,
                   CreateAndChooseFreeNoUpgrade, CreateTreasure, CreateCache);
}

AppliedEffectTag CardEffect::EffectTag() const {
    // A line that applies no status is classed by the one its modifier refers to.
    return AppliedEffectSettings::GetEffectTag(AppliedEffect != AppliedEffectType::NONE ? AppliedEffect
                                                                                        : ConditionEffect);
}

int CardEffect::GetEffectCount(const CardPtr& card) const {
    if (!card) return EffectCount;
    const int count = AuthoredCount(CardData && card->IsUpgraded());
    const EntityPtr owner = card->Owner();
    if (!owner || Mode != EffectMode::Damage) return count;

    const int hits = count + card->IncreaseHitCountThisCombat;
    if (!IsOn(CardType::Strike)) return hits;
    // Returns before any bonus is used, so even the card's own extra hits are dropped.
    if (owner->GetAttributeValue(AttributeType::MultihitStrikesAreSingleHit) > 0) return 1;
    // Bonuses add up: an authored count of 2, 1 from the card, 1 from `StrikeHitCount` and 1 for
    // the first strike make 5 hits. A strike aimed at its owner stops at 3.
    return GetTargeting(owner) == EffectTargeting::Self ? hits : hits + ExtraStrikeHits(*this, *owner);
}

} // namespace Vesk
