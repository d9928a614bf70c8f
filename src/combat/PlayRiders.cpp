// What a play does beyond its own lines: the bonuses of the caster's stats, the weather's reaction, and the wear on
// stances and statuses.
#include "combat/CardPlay.h"
#include "combat/Hits.h"
#include "combat/Riders.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;
using Stat = AttributeType;

constexpr int IcyGaleFrost = 1;
// The bound is inclusive: 20 is enough, 19 is not.
constexpr int BigHitDamage = 20;

// Every card but a Mana card primes the cannons in the hand and sets off the lines that wait for it.
Routine StirHand(EntityPtr caster, CardPtr played) {
    // The loop runs over a copy, so that a triggered line that changes the hand while it is
    // awaited cannot invalidate the iteration.
    for (const CardPtr& card : std::vector(caster->Hand)) {
        // Playing one cannon does not make the others cheaper.
        if (card->Has(CardModifiers::SilanCannon) && !played->Has(CardModifiers::SilanCannon)) Cheapen(card, 1);
        for (CardEffect& effect : card->Effects()) {
            if (effect.Modifiers != EffectModifiers::TriggerOnNonManaPlayed) continue;
            co_await Combat().TriggerCardEffect(&effect, Combat().Player, card);
        }
    }
}

void CountSpellOrStrike(const EntityPtr& caster, Status stance, Status nextStance) {
    // The stance changes only if it matches the card: a Spell turns SpellStance into StrikeStance,
    // and a Strike turns it back. The count and the Marksman charge go on regardless.
    if (caster->HasEffect(stance)) TradeStance(caster, stance, nextStance);
    ++caster->SpellOrStrikesCastCount;
    LoseCharge(caster, Status::Marksman);
}

Routine OpenWounds(EntityPtr entity) {
    for (const Status wound : {Status::Bleed, Status::ArcaneLeak}) {
        // Each wound is looked up only when its turn comes, so an ArcaneLeak that is gone by the
        // time Bleed has finished is not triggered.
        if (entity->HasEffect(wound)) co_await entity->GetEffect(wound).TriggerEffects(0, true);
    }
}

} // namespace

// Expects to be called for one line after another of the same play. What may happen only once is
// remembered in the members, so a card with three damage lines still applies its Burn once.
Routine CardPlay::ApplyLineRiders(const CardEffect* effect) {
    using enum CardType;
    // Set before the early return, so a damage line counts as offensive even without a caster. A
    // dose of Poison earns the riders below but does not set it.
    if (effect->Mode == EffectMode::Damage) _UsedOffensiveCard = true;
    if (!_Caster || (effect->Mode != EffectMode::Damage && !IsPoisonDose(*effect))) co_return;

    const bool drawsLightning = IsAnyOf(_CardType, Strike, Spell) || _Card->ID() == CardData::NoCard;
    // The exchange stands last so that the flag is used up only when the storm really strikes.
    if (drawsLightning && Combat().HasWeather(WeatherType::WildStorm) && !std::exchange(_HasAppliedStormShock, true)) {
        for (const EntityPtr& target : _Targets) {
            co_await target->ModifyStatus(Riders::WildStormShock, HitResult::Status, StatusType::Shock, _Caster);
        }
    }

    ApplyOncePerPlay(Status::Burn, StatFor(Strike, Stat::StrikesApplyBurn) + StatFor(Spell, Stat::SpellsApplyBurn));
    ApplyOncePerPlay(Status::Curse, StatFor(Strike, Stat::StrikesApplyCurse) + StatFor(Spell, Stat::SpellsApplyCurse));
    ApplyOncePerPlay(Status::Crystallize, StatFor(Spell, Stat::SpellsApplyCrystallize));
    ApplyOncePerPlay(Status::Leech, StatFor(Spell, Stat::SpellsApplyLeech));
    ApplyOncePerPlay(Status::Purity, StatFor(Strike, Stat::StrikesApplyPurity));

    const int healing = StatFor(Strike, Stat::StrikesHealing);
    if (healing > 0 && !std::exchange(_HasHealedWithStrike, true)) {
        // Heals once for each target rather than once in total: a stat of 2 and three targets give
        // three heals of 2.
        for (size_t target = 0; target < _Targets.size(); ++target) _Caster->ModifyHealth(healing, HitResult::Heal);
    }
}

void CardPlay::ApplyOncePerPlay(AppliedEffectType type, int stacks) {
    // The stacks are tested before the insert, so a line that grants nothing does not use up the
    // effect's one chance in this play.
    if (stacks <= 0 || !_AppliedRiders.insert(type).second) return;
    for (const EntityPtr& target : _Targets) target->ApplyEffect(type, stacks, _Caster);
}

Routine CardPlay::ApplyPlayRiders() {
    // A play made while frozen counts as no card: it clears the previous type and skips everything
    // below.
    if (_WasFrozen) {
        _Caster->PreviousCardTypePlayed = CardType::NONE;
        co_return;
    }

    const bool isMana = _CardType == CardType::Mana;
    if (!isMana) co_await StirHand(_Caster, _Card);
    UpdateCasterStatuses();
    if (_Caster->IsHero()) co_await StirBattlefield();
    // Under Supercharged, each card other than Mana costs a charge of Energy.
    if (!isMana && _Caster->HasEffect(Status::Supercharged)) LoseCharge(_Caster, Status::Energy);

    if (!_IsPlayerCard) co_return;
    // Written only after the steps above, so whatever they trigger still finds the type stored
    // before this play.
    _Caster->PreviousCardTypePlayed = _CardType;
    DrawReactingCards();
    if (_CardType == CardType::Strike) ++_Caster->StrikesPlayedThisTurn;
}

void CardPlay::UpdateCasterStatuses() {
    // Only a play with a damage line costs a charge of Hidden, and either _HasHidden or
    // StayHiddenThisTurn prevents the loss.
    if (_UsedOffensiveCard && !_HasHidden && !_Caster->StayHiddenThisTurn) LoseCharge(_Caster, Status::Hidden);

    if (_CardType == CardType::Spell) {
        _Caster->UsedSpellThisTurn = true;
        CountSpellOrStrike(_Caster, Status::SpellStance, Status::StrikeStance);
    } else if (_CardType == CardType::Strike) {
        _Caster->UsedStrikeThisTurn = true;
        CountSpellOrStrike(_Caster, Status::StrikeStance, Status::SpellStance);
    }
    // CritChance lets a NoCard damage line profit from Marksman, and this is where such an attack
    // pays its charge. It pays only if _HadMarksman is set.
    const bool isMonstersAttack = _Card->ID() == CardData::NoCard && HasFlag(_Card->Tags, CardTag::Damage);
    if (isMonstersAttack && _HadMarksman) LoseCharge(_Caster, Status::Marksman);

    if (const int percent = StatFor(CardType::Spell, Stat::SpellsGiveGrowth); percent > 0) {
        // Growth is a share of the damage dealt: 20 percent of 30 gives 6 stacks.
        _Caster->ApplyEffect(Status::Growth, RoundToInt(percent * Percent * _DamageDealt), _Caster);
    }
    if (const int stacks = StatFor(CardType::Strike, Stat::StrikesApplyWhiteflame); stacks > 0) {
        // Unlike the once-per-play effects, this one goes on the caster and not on the targets.
        _Caster->ApplyEffect(Status::Whiteflame, stacks, _Caster);
    }
}

// Each card of the hero is felt by everyone who bleeds, leaks, sticks in goo or stands in the gale.
Routine CardPlay::StirBattlefield() {
    const bool isMana = _CardType == CardType::Mana;
    for (const auto view : Field().IterateAll()) {
        const EntityPtr entity = view->Entity;
        // Mana opens wounds only on monsters, and only if the caster has ManaTriggersBleed. The
        // goo below wears off with Mana too, while the gale ignores it.
        if (!isMana || (entity->IsMonster() && StatOf(_Caster, Stat::ManaTriggersBleed) > 0))
            co_await OpenWounds(entity);

        if (entity->HasEffect(Status::StickyGoo)) {
            LoseCharge(entity, Status::StickyGoo);
            PlayOn(*entity, Tuning().StickyGooSmall());
        }
        if (!isMana && Combat().HasWeather(WeatherType::IcyGale)) {
            PlayOn(*entity, Tuning().FrostbiteDamageBaseParticles());
            co_await entity->ModifyStatus(IcyGaleFrost, HitResult::Status, StatusType::Frost, _Caster);
        }
    }
}

// The two draws are independent, so a critical play that also reaches the damage bound sets off
// both.
void CardPlay::DrawReactingCards() {
    if (_DidCritical) _Caster->DrawCardsWithModifier(CardModifiers::DrawOnCritical);
    if (_UsedOffensiveCard && _DamageDealt >= BigHitDamage)
        _Caster->DrawCardsWithModifier(CardModifiers::DrawOn20DamageDealt);
}

} // namespace Vesk
