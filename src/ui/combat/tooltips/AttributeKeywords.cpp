// The keywords that an item's bonus brings up.
#include "core/ExtensionMethods.h"
#include "ui/combat/tooltips/KeywordList.h"

namespace Vesk {
namespace {

using enum AttributeType;
using Status = AppliedEffectType;

// One row of the tables below: having any one of the attributes brings up all of the statuses, in
// the order written.
struct StatusMention {
    std::vector<AttributeType> Attributes;
    std::vector<Status> Statuses;
};

// The table a row stands in decides the tag its statuses are shown with, here Debuff. Row order
// matters too, as the keywords are added in it. A row with several statuses, such as
// DebuffEffects, adds Frail, Vulnerable and Weak one after another.
const std::vector<StatusMention> DebuffMentions{
    {{FrozenDamageBonus}, {Status::Frozen}},
    {{BurningDamageBonus, StrikesApplyBurn, BurnEffectDamageBonus, SpellsApplyBurn, BurnTriggers}, {Status::Burn}},
    {{StrikePoisonBonus, SpellsApplyPoison}, {Status::Poison}},
    {{StrikesApplyBleed, SpellsApplyBleed}, {Status::Bleed}},
    {{CurseEffectSelfDamageBonus, EndOfTurnMeleeCurse, SpellsApplyCurse, StrikesApplyCurse, ApplyCurseOnDebuff},
     {Status::Curse}},
    {{FrostbiteEffectDamageBonus}, {Status::Frostbite}},
    {{SpellsApplyCrystallize, CrystallizeEffectBonus}, {Status::Crystallize}},
    {{SpellsApplyLeech, LeechEffectBonus}, {Status::Leech}},
    {{DebuffEffects, DebuffEffectsSelf}, {Status::Frail, Status::Vulnerable, Status::Weak}},
    {{BurnFrostbiteEffectsSelf}, {Status::Frostbite, Status::Burn}},
    {{BleedingPoisonLeechEffectsSelf}, {Status::Bleed, Status::Poison, Status::Leech}},
};

// These rows are added with the Buff tag. Statuses bring their follow-ups along, so the bars of
// the runes need no mention here: PermanentFrost names FrostRune and FrostBarrier, and
// KeywordList::AddFollowUps adds the Frost bar for them.
const std::vector<StatusMention> BuffMentions{
    {{StayHidden}, {Status::Hidden}},
    {{StartCombatWithMighty}, {Status::Mighty}},
    {{StartCombatWithAdept}, {Status::Adept}},
    {{StartCombatWithTough}, {Status::Tough}},
    {{StartCombatWithManaUp}, {Status::ManaBoost}},
    {{StartCombatWithWits, WitsTriggers}, {Status::Wits}},
    {{PowerfulGainedAfterKill, StartCombatWithPowerful}, {Status::Powerful}},
    {{StartCombatWithGrowth, SpellsGiveGrowth, EndOfTurnGrowth}, {Status::Growth}},
    {{StartCombatWithPlated}, {Status::Plated}},
    {{StartCombatWithEvasion, EndOfTurnEvasion}, {Status::Evasion}},
    {{GainVengeanceOnDebuff}, {Status::Vengeance}},
    {{StartCombatWithPurity, StrikesApplyPurity}, {Status::Purity}},
    {{EndOfTurnSturdy}, {Status::Sturdy}},
    {{StartCombatWithPredator}, {Status::Predator}},
    {{StartCombatWithEnvenom}, {Status::Envenom}},
    {{DoomEffectsBonus, StartCombatWithDoomSelf, StartCombatWithDoomMonsters}, {Status::Doom}},
    {{StartCombatWithFortress}, {Status::Fortress}},
    {{StartCombatWithWhiteflame, StrikesApplyWhiteflame}, {Status::Whiteflame}},
    {{StartCombatWithReflect}, {Status::Reflect}},
    {{BuffEffects}, {Status::Tough, Status::Adept, Status::Mighty}},
    {{BuffRankEffectiveness}, {Status::Adept, Status::Mighty}},
    {{RuneStatusBonus}, {Status::ArcaneRune, Status::FrostRune, Status::ShockRune}},
    {{RuneShockStatusBonus}, {Status::ShockRune}},
    {{RuneFrostStatusBonus}, {Status::FrostRune}},
    {{RuneArcaneStatusBonus}, {Status::ArcaneRune}},
    {{PermanentArcane}, {Status::ArcaneRune, Status::ArcaneBarrier}},
    {{PermanentFrost}, {Status::FrostRune, Status::FrostBarrier}},
    {{PermanentShock}, {Status::ShockRune, Status::ShockBarrier}},
};

} // namespace

// Adds the keywords for one attribute. The checks are independent, so an attribute may pass
// several: EndOfTurnRandomShock brings up the Shock bar and then the note on fixed effects. An
// attribute that matches no check and no row adds nothing. The amounts of statuses depend on
// AffectedFaction, which this method reads through RefreshAppliedEffect but does not set.
void KeywordList::RefreshAttribute(AttributeType attribute) {
    const auto isOneOf = [attribute](auto... attributes) { return IsAnyOf(attribute, attributes...); };
    // AddBar also brings up Frozen, the status that goes with the Frost bar.
    if (isOneOf(StrikeFrostBonus, FrostAppliedBonus, MaxFrostBonus, SpellsApplyFrost, EnemyMaxFrostBonus)) {
        AddBar(StatusType::Frost);
    }
    if (isOneOf(StrikeArcaneBonus, ArcaneAppliedBonus, MaxArcaneBonus, ArcaneDetonationDamageBonus,
                DamageIsArcaneStatus, EnemyMaxArcaneBonus, SelfDetonationDraw, ArcaneAppliedOnManaGain,
                ArcaneFrozenShockedBonus)) {
        // AddBar would bring in the note on fixed effects through AddSecondary, which lets it be
        // dropped when space is short. For these attributes the bar goes in alone and the note
        // follows as a keyword of its own.
        AddBarAlone(StatusType::Arcane);
        Add(EffectDescription::Generic_FixedEffects);
    }
    if (isOneOf(StrikeShockBonus, ShockAppliedBonus, MaxShockBonus, SpellsApplyShock, ShockedDamageBonus,
                EnemyMaxShockBonus, SelfShockedDamage, EndOfTurnRandomShock)) {
        AddBar(StatusType::Shock);
    }
    if (isOneOf(EndOfTurnRandomShock, StatusAppliedDamageDealt, RandomDamageOnDiscard, RandomDamageOnDraw,
                ArcaneExplosionSplash)) {
        // For these the note is an extra, so it may give way when the list is too long.
        AddSecondary(EffectDescription::Generic_FixedEffects);
    }
    if (isOneOf(CleanseEachTurn)) Add(EffectDescription::Generic_Cleanse);

    const auto addMentions = [&](const std::vector<StatusMention>& mentions, AppliedEffectTag tag) {
        for (const StatusMention& mention : mentions) {
            // The search goes on after a match, so an attribute may stand in more than one row and
            // gets the statuses of each.
            if (!Contains(mention.Attributes, attribute)) continue;
            for (const Status status : mention.Statuses) RefreshAppliedEffect(status, tag);
        }
    };
    // Debuffs go first. The order shows in the tooltip's list, and a keyword that is already
    // listed is not added again, so the first tag stands.
    addMentions(DebuffMentions, AppliedEffectTag::Debuff);
    addMentions(BuffMentions, AppliedEffectTag::Buff);
}

} // namespace Vesk
