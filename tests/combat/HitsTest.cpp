// A hit from its roll to its riders, and what full bars set off.
#include "support/RulesTest.h"

namespace Vesk {
namespace {

using Hits = RulesTest;

// Builds the text of a card with one damage effect. The default for the last part keeps something
// after the final comma; passing another text replaces it.
std::string Hit(const char* type, int damage, const char* more = "hits = 1") {
    return fmt::format("type = '{}', mode = 'Damage', value = {}, {}", type, damage, more);
}

// Adds points to a status bar. A negative number drains it.
std::string Fill(const char* bar, int points) {
    return fmt::format("mode = 'ModifyStatus', status = '{}', value = {}", bar, points);
}

TEST_F(Hits, ChancesAddUp) {
    // Crit and Evade are percentages that may pass 100 and are not cut off, as 192 and 155 show.
    // CannotEvadeOrCrit on both sides brings both to 0, whatever else they carry.
    const struct {
        const char *Attacker, *Defender;
        int Crit, Evade;
    } cases[] = {
        {"CriticalChance 7 Critical 3 Marksman 1 Hidden 1", "", 192, 0},
        {"Bloodlust 1", "Ambush 1 Bleed 1", 75, 0},
        {"Bloodlust 1", "Hidden 1 Evasion 1 EvadeChance 5", 0, 155},
        {"Critical 1 CannotEvadeOrCrit 1", "Evasion 1 CannotEvadeOrCrit 1", 0, 0},
    };
    for (const auto& [attacker, defender, crit, evade] : cases) {
        StartFight({.Hand = {Hit("Strike", 1)}});
        Set(Hero(), attacker);
        Set(Monster(0), defender);
        const HitChances chances = CombatManager::CalculateHitChances(Hero(), Monster(0), &CardAt(0)->Effects()[0]);
        EXPECT_EQ(std::pair(chances.Crit, chances.Evade), std::pair(crit, evade)) << attacker << " / " << defender;
    }

    // The monster still has Evasion 1 from the last case. Hidden and Evasion make 150 together, as
    // the third case shows with 155 less its EvadeChance of 5. Two random evades earlier in the
    // turn bring that down to 132. The null effect shows that chances can be worked out without a
    // card.
    Set(Monster(0), "CannotEvadeOrCrit 0 Hidden 1");
    Monster(0)->AttacksRandomlyEvadedThisTurn = 2;
    EXPECT_EQ(CombatManager::CalculateHitChances(Hero(), Monster(0), nullptr).Evade, 132);
}

// A case gives the card, then the state before and the state expected after, both in the order
// hero, first monster, second monster. Monsters start with 50 health.
TEST_F(Hits, CriticalsAndEvades) {
    // A plain critical adds half: 10 becomes 15, and 3 becomes 5 because 4.5 is rounded up. With
    // CritIfShield, 15 meets shield 1 and leaves 36, while the bare neighbour takes 10. Marksman
    // is used up by a Strike but does nothing for a Skill. Of two hits against Evasion 1, one
    // lands, so the health falls by 10 and Frost 2 is added once.
    const PlayCase cases[] = {
        {Hit("Skill", 3), {"CriticalChance 100 ShieldGainedOnCrit 2"}, {"shield 2", "hp 45"}},
        {Hit("Skill", 10), {"CriticalChance 130 CriticalDamage 50 Lethal 1"}, {.First = "hp 22"}},
        {Hit("Skill", 10, "modifier = 'BonusCritical'"), {"CriticalChance 100"}, {.First = "hp 25"}},
        {Hit("Skill", 10, "modifier = 'CritIfShield', target = 'Monsters'"),
         {.First = "shield 1"},
         {"", "hp 36 shield 0", "hp 40"}},
        {Hit("Skill", 10, "modifier = 'CritIfEffect', of = 'Weak', target = 'Monsters'"),
         {.Second = "Weak 1"},
         {"", "hp 40", "hp 35"}},
        {Hit("Strike", 10), {"Marksman 2"}, {"Marksman 1", "hp 35"}},
        {Hit("Skill", 10), {"Marksman 2"}, {.First = "hp 40"}},
        {Hit("Strike", 10, "hits = 2"), {"StrikeFrostBonus 2", "Evasion 1"}, {.First = "hp 40 Evasion 0 Frost 2"}},
        {Hit("Skill", 10), {"CriticalChance 100", "Evasion 1 EvadeChance 100 Reflect 3"}, {}},
        {Hit("Skill", 10, "flags = 'CannotBeEvaded'"), {.First = "Evasion 1"}, {.First = "hp 40"}},
    };
    Check(cases);
}

// These cases separate what counts for each hit from what counts once for the card, and damage
// dealt from health lost.
TEST_F(Hits, WhatTheDamageBrings) {
    // Lifesteal heals 12 although the shield took the whole 10. With Frail, 8 dealt heals just 4
    // and uses one stack. The 15 and 14 cases mark the edge of the bonus healing. Shocked turns
    // two hits of 4 into 12 damage yet loses one stack for the card, whereas the shield gained
    // from dealing damage comes with each hit, 3 + 3.
    const PlayCase cases[] = {
        {Hit("Skill", 10, "flags = 'Lifesteal'"), {"hp 20 wounds 30 Lifesteal 2", "shield 10"}, {"hp 32", "shield 0"}},
        {Hit("Skill", 4, "flags = 'Lifesteal', hits = 2"), {"hp 20 wounds 30 Frail 2"}, {"hp 24 Frail 1", "hp 42"}},
        {Hit("Skill", 15), {"hp 20 wounds 30 HealingWhenDealing10Damage 2"}, {"hp 22", "hp 35"}},
        {Hit("Skill", 14), {"hp 20 wounds 30 HealingWhenDealing10Damage 2"}, {.First = "hp 36"}},
        {Hit("Skill", 6), {"DamageIsArcaneStatus 1"}, {.First = "Arcane 6"}},
        {Hit("Skill", 2, "hits = 2"), {.First = "Plated 3"}, {.First = "Plated 2"}},
        {Hit("Skill", 4, "hits = 2"), {.First = "Shocked 2"}, {.First = "hp 38 Shocked 1"}},
        {Hit("Skill", 1, "hits = 2"), {"GainShieldWhenDealingDamage 3"}, {"shield 6", "hp 48"}},
        {Hit("Skill", 4), {.First = "shield 5 PowerfulGainedOnBlock 2"}, {.First = "shield 1 Powerful 2"}},
    };
    Check(cases);
}

TEST_F(Hits, TheTargetStrikesBack) {
    const std::string thorny = "FrostBarrier 1 ShockBarrier 1 ArcaneBarrier 1 Reflect 5";
    // The hit is for 1, but Reflect returns its full 5, so the answer does not depend on the
    // damage. One point of each barrier gives different amounts: Frost 2, Shock 3 and Arcane 4.
    // Whiteflame burns the attacker for 3 and loses one stack.
    const PlayCase cases[] = {
        {Hit("Skill", 1), {.First = thorny}, {"hp 45 Frost 2 Shock 3 Arcane 4", "hp 49"}},
        {Hit("Skill", 1), {.First = "Whiteflame 2"}, {"hp 47", "hp 49 Whiteflame 1"}},
        {Hit("Skill", 1), {.First = "PoisonedBlood 2"}, {"Poison 2", "hp 49"}},
    };
    Check(cases);
}

// A plain dose of Poison is no hit, but Poison that is topped up or lasts a turn strikes like one.
TEST_F(Hits, PoisonIsAHitUnlessItIsAPlainDose) {
    // One side carries riders that act when it hits and the other carries answers to being hit, so
    // a dose that counts as a hit shows on both.
    const std::string poisoner = "FrostRune 1 Envenom 1 GainShieldWhenDealingDamage 1";
    const std::string thorny = "FrostBarrier 1 ShockBarrier 1 ArcaneBarrier 1 Reflect 5";
    const auto dose = [](const char* mode) {
        return fmt::format("mode = '{}', status = 'Poison', value = 3, target = 'Melee'", mode);
    };
    // What the hero looks like after a dose that counted as a hit: 5 lost to Reflect, the three
    // barriers' statuses, and 1 shield for dealing damage.
    const std::string struck = "hp 45 shield 1 Frost 2 Shock 3 Arcane 4";
    // The two plain modes leave exactly the 3 Poison of the card. The other two end at Poison 4,
    // the card's 3 and 1 from Envenom, with Frost 1 from the rune. The last case tests Whiteflame
    // alone, so that its 3 damage is not mixed with Reflect.
    const PlayCase cases[] = {
        {dose("ApplyEffect"), {poisoner, thorny + " Whiteflame 2"}, {.First = "Poison 3"}},
        {dose("ApplyEffectFixed"), {poisoner, thorny + " Whiteflame 2"}, {.First = "Poison 3"}},
        {dose("ApplyEffectTo"), {poisoner, thorny}, {struck, "Poison 4 Frost 1"}},
        {dose("ApplyEffectThisTurn"), {poisoner, thorny}, {struck, "Poison 4 Frost 1"}},
        {dose("ApplyEffectTo"), {.First = "Whiteflame 2"}, {"hp 47", "Poison 3 Whiteflame 1"}},
    };
    Check(cases);
}

TEST_F(Hits, RidersOfEachHit) {
    // The first two cases wear both sets at once, so the type of the card has to pick the right
    // one.
    const std::string strikeBonuses =
        "StrikeFrostBonus 1 StrikeShockBonus 2 StrikeArcaneBonus 3 StrikePoisonBonus 4 StrikesApplyBleed 200";
    const std::string spellBonuses = "SpellsApplyFrost 1 SpellsApplyShock 30 SpellsApplyPoison 20 SpellsApplyBleed 40";
    // For spells, Shock, Poison and Bleed follow the damage in percent: 30, 20 and 40 of 10 give
    // 3, 2 and 4. The Bleed then costs 4 more health, hence 36. Runes fit a fifth of the damage
    // plus their bonus: 10 gives Frost 2, Shock 3 with 10 more and Arcane 5 with 30 more. A shield
    // that takes the whole hit does not stop a rune, as the 80 case shows.
    const PlayCase cases[] = {
        // The fresh Bleed opens as the card ends.
        {Hit("Strike", 10),
         {strikeBonuses + " " + spellBonuses},
         {.First = "hp 38 Frost 1 Shock 2 Arcane 3 Poison 4 Bleed 2"}},
        {Hit("Spell", 10), {strikeBonuses + " " + spellBonuses}, {.First = "hp 36 Frost 1 Shock 3 Poison 2 Bleed 4"}},
        {Hit("Strike", 1), {"ArcaneRage 1"}, {.First = "hp 49 Arcane 2"}},
        {Hit("Skill", 1), {"FrostRune 1 Envenom 1"}, {.First = "hp 49 Frost 1 Poison 1"}},
        {Hit("Skill", 10), {"Envenom 1"}, {.First = "hp 40 Poison 3"}},
        {Hit("Skill", 80), {"FrostRune 1", "shield 80 MaxStatusBonus 20"}, {.First = "shield 0 Frost 10"}},
        {Hit("Skill", 10),
         {"FrostRune 1 ShockRune 1 ArcaneRune 1 RuneShockStatusBonus 10 RuneArcaneStatusBonus 30"},
         {.First = "hp 40 Frost 2 Shock 3 Arcane 5"}},
    };
    Check(cases);
}

TEST_F(Hits, RidersOfAWholePlay) {
    // Two sweeps over two monsters make four hits in one play, which tells riders of the play from
    // riders of a hit. An effect without a value deals 1.
    const std::string twoSweeps =
        Lines({"mode = 'Damage', target = 'Monsters'", "mode = 'Damage', target = 'Monsters'"});
    const std::string bonuses =
        "hp 20 wounds 30 StrikesApplyBurn 1 StrikesApplyCurse 2 StrikesApplyPurity 3 "
        "StrikesHealing 3 StrikesApplyWhiteflame 1 SpellsApplyBurn 4 SpellsApplyCurse 5 "
        "SpellsApplyCrystallize 1 SpellsApplyLeech 6";
    // Both sweeps cost health, 2 in all, but each status was added a single time.
    const std::string struck = "hp 48 Burn 1 Curse 2 Purity 3";
    const std::string hexed = "hp 48 Burn 4 Curse 5 Crystallize 1 Leech 6";
    // The Strike heals 3 twice, not four times. A spell that deals no damage still adds its Burn.
    // Growth is a percentage of the damage rounded down: 50 of 5 gives 2, and 10 of 35 gives 3.
    // Shield follows the cost, 2 for each of 3 mana. A stance gives way to the other when its own
    // type is played. Bleed opens on both sides even for a card with no effects, but a Mana card
    // needs ManaTriggersBleed for that.
    const PlayCase cases[] = {
        {"type = 'Strike', " + twoSweeps, {bonuses}, {"hp 26 Whiteflame 1", struck, struck}},
        {"type = 'Spell', " + twoSweeps, {bonuses}, {"", hexed, hexed}},
        {"type = 'Spell', mode = 'ApplyEffect', status = 'Poison', target = 'Melee'",
         {"SpellsApplyBurn 4"},
         {.First = "Poison 1 Burn 4"}},
        {Hit("Spell", 5), {"SpellsGiveGrowth 50"}, {"Growth 2", "hp 45"}},
        {Hit("Spell", 35), {"SpellsGiveGrowth 10"}, {"Growth 3", "hp 15"}},
        {Hit("Spell", 1, "cost = 3"), {"SpellsGiveShield 2"}, {"mana 7 shield 6", "hp 49"}},
        {Hit("Spell", 1), {"SpellStance 1"}, {"SpellStance 0 StrikeStance 1", "hp 49"}},
        {Hit("Strike", 1), {"StrikeStance 1"}, {"SpellStance 1 StrikeStance 0", "hp 47"}},
        {Hit("Skill", 0), {"Hidden 2 Energy 3 Supercharged 1"}, {"Hidden 1 Energy 2"}},
        {"effects = []",
         {"Bleed 2 StickyGoo 3", "Bleed 3", "ArcaneLeak 4"},
         {"hp 48 StickyGoo 2", "hp 47", "Arcane 4"}},
        {"type = 'Mana', effects = []", {"Bleed 2", "Bleed 3"}, {}},
        {"type = 'Mana', effects = []", {"Bleed 2 ManaTriggersBleed 1", "Bleed 3"}, {.First = "hp 47"}},
    };
    Check(cases);
}

TEST_F(Hits, FullBars) {
    const std::string rewards =
        "ManaBonusWhenTriggeringStatus 1 GrowthOnStatusTriggered 2 SturdyOnStatusTriggered 3 "
        "ShieldOnStatusTriggered 4";
    // The hero's reward for one filled bar, starting from 10 mana.
    const std::string rewarded = "mana 11 Growth 2 Sturdy 3 shield 4";
    // The first bar takes 10 points and the next 12, so 23 leaves 23 - 10 - 12 = 1, for Shock and
    // Arcane alike. Frost stays at 10 when it freezes. An Arcane blast deals 10 and strips one
    // Mighty; ArcaneWeakness doubles both. In the case with splash, 30 on the first monster passes
    // 15 to the second. A blast on the hero himself stays at 10 despite his damage bonus of 5.
    const PlayCase cases[] = {
        {Fill("Frost", 10), {rewards}, {rewarded, "Frost 10 Frozen 2"}},
        {Fill("Shock", 12), {rewards}, {rewarded, "Shock 2 Shocked 1"}},
        {Fill("Shock", 23), {}, {.First = "Shock 1 Shocked 2"}},
        {Fill("Arcane", 12), {rewards, "Mighty 3"}, {rewarded, "hp 40 Arcane 2 Mighty 2"}},
        // The second blast of a chain strips no buffs.
        {Fill("Arcane", 23), {.First = "Mighty 3"}, {.First = "hp 30 Arcane 1 Mighty 2"}},
        {Fill("Arcane", 10), {.First = "Frozen 2 Shocked 1"}, {.First = "hp 34"}},
        {Fill("Arcane", 10), {.First = "ArcaneWeakness 2 Mighty 3"}, {.First = "hp 30 ArcaneWeakness 1 Mighty 1"}},
        {Fill("Arcane", 10),
         {"ArcaneDetonationDamageBonus 1 ArcaneRage 1 ScalingDetonations 2 ArcaneFrozenShockedBonus 8 "
          "ArcaneExplosionSplash 50",
          "Shocked 1 Weak 1"},
         {"", "hp 20", "hp 35"}},
        {Fill("Arcane", 10) + ", target = 'Self'", {"ArcaneDetonationDamageBonus 5"}, {"hp 40"}},
    };
    Check(cases);
}

TEST_F(Hits, ABarThatIsDrainedBeforeItsShockIsNoLongerDue) {
    // The first effect fills the bar and the second takes 4 away within the same card. The Shocked
    // status has to wait for the whole card, or the count below would be 1.
    StartFight({.Hand = {Lines({Fill("Shock", 10), Fill("Shock", -4)})}});
    Play(0);
    EXPECT_EQ(Monster(0)->CurrentShock, 6);
    EXPECT_EQ(Combat().GetEnemyCount(Status::Shocked), 0);
}

TEST_F(Hits, AFullBlockEarnsCardsAndAPerfectOneUpgradesThem) {
    // The cards that a block can earn must be defined before a fight creates them.
    DefineBlanks({1310, 1616, 1619});
    // Every blow is 5. Shield 6 blocks it with 1 to spare and earns a plain card, shield 5 is used
    // up exactly and earns an upgraded one, and shield 4 earns none. In the last case the fields
    // left out become 0 and false.
    const struct {
        const char* Hero;
        int Card, Cost;
        bool IsUpgraded;
    } cases[] = {
        {"shield 6 EnergyGainedOnBlock 1 CannonCreatedOnBlock 1", 1619, 3, false},
        {"shield 5 CannonCreatedOnBlock 1", 1310, 3, true},
        {"shield 5 Counterattack 1", 1616, 0, true},
        {"shield 4 Counterattack 1 EnergyGainedOnBlock 1", 0},
    };
    for (const auto& [hero, card, cost, isUpgraded] : cases) {
        SCOPED_TRACE(hero);
        StartFight({.Monsters = {"moves = [{ mode = 'Damage', value = 5 }]"}});
        Set(Hero(), hero);
        EndTurn();
        // Counterattack is gone after the round, also in the case where the blow got through.
        EXPECT_FALSE(Hero()->HasEffect(Status::Counterattack));
        // Stops the test before Hand[0] is read from an empty hand. It also shows that two block
        // bonuses together earn one card.
        ASSERT_EQ(Hero()->Hand.size(), card ? 1 : 0);
        if (!card) continue;
        const Card& earned = *Hero()->Hand[0];
        EXPECT_EQ(std::tuple(earned.ID(), earned.Cost(), earned.IsUpgraded()), std::tuple(card, cost, isUpgraded));
    }
}

} // namespace
} // namespace Vesk
