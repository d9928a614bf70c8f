/*
 * Puts a number on each play open to the hero, so that Fighter can pick the best. The constructor
 * reads the hero, the monsters, the allies and the coming damage once, so an instance serves for
 * one move and Fighter makes a new one for the next. Consider finds the best aim for a card
 * through WorthOf, which adds up what the card's lines do to each target; UrgencyOf then weighs
 * that worth against the cost. Worth runs roughly in points of damage, with Decisive far above
 * them.
 */
#include "autoplay/player/Tactics.h"

#include "autoplay/player/Worth.h"
#include "autoplay/sight/Sight.h"
#include "combat/CombatManager.h"
#include "core/events/CombatEvent.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk::Autoplay {
namespace {

constexpr float WorthOfBlocking = 1.3f; // health is dearer than damage, for it has to last the run
constexpr float WorthOfSpareShield = 0.3f;
constexpr float WorthOfAKill = 5;
constexpr float Decisive = 1000;

bool DealsDamage(const CardEffect& line) { return IsAnyOf(line.Mode, EffectMode::Damage, EffectMode::DamageFixed); }

// The line's number for that target, leaving the line as it was.
float ValueOn(const EntityPtr& target, const CardEffect& line, const CardPtr& card) {
    const EntityPtr previous = line.AffectedEntity();
    line.SetAffectedEntity(target);
    const float value = line.GetFinalValue(card);
    line.SetAffectedEntity(previous);
    return value;
}

// Foretells the damage of the monster's next card as if each damage line struck the hero, leaving
// out lines that target itself or the monsters. A frozen monster, or one without a next card,
// threatens nothing.
float ThreatOf(const EntityPtr& monster) {
    using enum EffectTargeting;
    const CardPtr move = monster->GetNextCard();
    if (!move || monster->IsFrozen()) return 0;
    float damage = 0;
    for (const CardEffect& line : move->Effects()) {
        if (!DealsDamage(line) || IsAnyOf(move->Data()->GetEffectiveTargeting(line, monster), Self, Monsters)) continue;
        damage += ValueOn(CombatManager::Instance()->Player, line, move) * float(line.GetEffectCount(move));
    }
    return damage;
}

bool HasLine(const Card& card, const auto& matches) { return std::ranges::any_of(card.Effects(), matches); }

} // namespace

Vec2 Play::DropPoint() const { return Aim ? Aim->UIEntity->Node().WorldPoint(Center) : Sight::Battlefield; }

// A combat event that names a follow-up for failure is taken to ask for more than winning. Player
// does not use its win switch in such a fight.
bool Tactics::HasSpecialGoal() {
    const auto* encounter = dynamic_cast<const CombatEvent*>(GameplayCoordinator::Instance()->CurrentEvent());
    return encounter && encounter->NextEventIfFail;
}

Tactics::Tactics() {
    const CombatManager& fight = *CombatManager::Instance();
    _Hero = fight.Player;
    _Monsters = fight.BattlefieldPositions->IterateFaction(Faction::Monster).Entities();
    _Allies = fight.BattlefieldPositions->IterateFaction(Faction::Ally).Entities();
    _NeedsCaptive = HasSpecialGoal() && !fight.CompletedAdventureRequirements && fight.ActiveTrinketsCount > 0;
    float threat = 0;
    for (const EntityPtr& monster : _Monsters) threat += ThreatOf(monster);
    // A threat of 18 against a shield of 5 leaves 13; a shield above the threat leaves 0.
    _Unblocked = std::max(0.0f, threat - float(_Hero->CurrentShield()));
}

Play Tactics::Consider(const CardPtr& card) const {
    if (!card->RequiresTargeting()) return {card, nullptr, WorthOf(card, nullptr)};

    const bool aimsAtAllies =
        HasLine(*card, [](const CardEffect& line) { return line.Targeting == EffectTargeting::AnyAlly; });
    const auto taunts = [](const EntityPtr& monster) { return monster->HasEffect(AppliedEffectType::Taunt); };
    const bool isTaunted = !aimsAtAllies && card->AffectedByTaunt() && std::ranges::any_of(_Monsters, taunts);
    Best<EntityPtr> best;
    for (const EntityPtr& aim : aimsAtAllies ? _Allies : _Monsters) {
        if (!isTaunted || taunts(aim)) best.Offer(aim, WorthOf(card, aim));
    }
    return {card, best.Choice, best.Worth};
}

float Tactics::UrgencyOf(const Play& play) {
    constexpr float CostOfAFreeCard = 0.4f;
    constexpr float HeadStartOfPreparations = 1.4f;
    const Card& card = *play.Card;
    if (card.CardType() == CardType::Mana) return Decisive + play.Worth;
    const bool prepares = HasLine(card, [](const CardEffect& line) {
        return line.Mode == EffectMode::Draw || line.Mode == EffectMode::AddMana ||
               line.AppliedEffect != AppliedEffectType::NONE;
    });
    // A free card is counted as costing 0.4, which keeps the division valid: worth 2 at no cost
    // gives 5, while worth 6 at cost 2 gives 3, or 4.2 if the card prepares.
    const float cost = std::max(CostOfAFreeCard, float(card.CostAgainst(play.Aim)));
    return play.Worth / cost * (prepares ? HeadStartOfPreparations : 1);
}

// The battlefield's own answer would roll dice, and follow the pointer.
std::vector<EntityPtr> Tactics::TargetsOf(EffectTargeting targeting, const EntityPtr& aim) const {
    using enum EffectTargeting;
    if (IsAnyOf(targeting, Ranged, AnyAlly) && aim) return {aim};
    // Random lines, and ranged ones without an aim, are rated as if they were melee, so the same
    // card gets the same answer each time.
    if (IsAnyOf(targeting, Ranged, Random)) targeting = Melee;
    return CombatManager::Instance()->BattlefieldPositions->GetAffectedEntities(targeting, _Hero);
}

float Tactics::WorthOf(const CardPtr& card, const EntityPtr& aim) const {
    float worth = 0;
    // Damage is gathered for each monster and rated only at the end, because two hits of 6 kill a
    // monster with 10 health only when they are taken together.
    std::vector<float> damages(_Monsters.size());
    for (const CardEffect& line : card->Effects()) {
        // A line that waits for an earlier one of its card is taken on trust.
        const bool isTrusted = line.Modifiers == EffectModifiers::Condition;
        if (line.RunsOutsidePlay()) continue;
        if (!isTrusted && !line.CanBeUsedByCaster(_Hero, UseCardMode::PlayNormally, card, false).Usable) continue;

        const float hits = float(line.GetEffectCount(card));
        for (const EntityPtr& target : TargetsOf(card->Data()->GetEffectiveTargeting(line, _Hero), aim)) {
            if (!isTrusted && !line.CanBeUsedOnTarget(target, _Hero, card).Usable) continue;
            const float value = ValueOn(target, line, card);
            const auto monster = std::ranges::find(_Monsters, target);
            if (monster == _Monsters.end()) {
                worth += target == _Hero ? WorthForHero(line, value * hits) : BenefitOf(line, value) * hits;
            } else if (DealsDamage(line)) {
                damages[monster - _Monsters.begin()] += value * hits;
            } else if (IsAnyOf(line.Mode, EffectMode::Capture, EffectMode::Kill)) {
                // The value is a limit on health, and 0 means no limit: at a value of 10, a
                // monster with 10 health brings 1000 and one with 11 costs 1000.
                worth += value == 0 || float(target->CurrentHealth) <= value ? Decisive : -Decisive;
            } else {
                worth -= BenefitOf(line, value) * hits;
            }
        }
    }
    for (std::size_t i = 0; i < _Monsters.size(); ++i) worth += WorthOfHurting(_Monsters[i], damages[i]);
    return worth;
}

float Tactics::WorthForHero(const CardEffect& line, float amount) const {
    const float health = float(_Hero->CurrentHealth);
    if (line.Mode == EffectMode::ShieldTo) amount = std::max(0.0f, amount - float(_Hero->CurrentShield()));
    if (IsAnyOf(line.Mode, EffectMode::Shield, EffectMode::ShieldFixed, EffectMode::ShieldTo) && amount >= 0) {
        // A shield of 8 against 5 unblocked is worth 1.3 * 5 + 0.3 * 3 = 7.4. If those 5 would
        // kill the hero, the first part is tripled, which makes 20.4.
        const float blocked = std::min(amount, _Unblocked);
        const float urgency = _Unblocked >= health ? 3 : 1;
        return urgency * WorthOfBlocking * blocked + WorthOfSpareShield * (amount - blocked);
    }
    if (line.Mode == EffectMode::Heal && amount > 0)
        return WorthOfBlocking * std::min(amount, float(_Hero->RecoverableHealth));
    const bool wounds = DealsDamage(line) || line.Mode == EffectMode::Heal;
    // Twice Decisive, so that the 1000 of a kill or capture line cannot make up for the hero's
    // death.
    if (wounds && std::abs(amount) >= health) return -2 * Decisive;
    return BenefitOf(line, amount);
}

float Tactics::WorthOfHurting(const EntityPtr& monster, float damage) const {
    const float toughness = float(monster->CurrentHealth + monster->CurrentShield());
    if (damage <= 0) return 0;
    // For a toughness of 20 and a threat of 10, spared is 15. Damage of 10 is then worth 10 + 7.5
    // * 10 / 20 = 13.75, and a kill while others stand 20 + 30 = 50, however far the damage
    // overshoots.
    const float spared = WorthOfAKill + ThreatOf(monster);
    // Each blow brings the kill nearer, so the weak and the dangerous are dealt with first.
    if (damage < toughness) return damage + spared / 2 * damage / toughness;
    if (_Monsters.size() > 1) return toughness + 2 * spared;
    // Killing the last monster earns 500, unless one is still to be captured. Then the -1000
    // pushes the card's worth down, and PlayBestCard passes over cards that are not above zero
    // unless the hero is frozen.
    return _NeedsCaptive ? -Decisive : Decisive / 2;
}

} // namespace Vesk::Autoplay
