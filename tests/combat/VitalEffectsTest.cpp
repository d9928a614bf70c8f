// What the effect modes for health, shield, bars, statuses and mana do, in numbers.
#include "support/RulesTest.h"

namespace Vesk {
namespace {

using VitalEffects = RulesTest;

// Lines that make a play's bookkeeping visible in the hero's mana.
constexpr char ManaIfFulfilled[] = "mode = 'AddMana', modifier = 'Condition'";
// Overkill counts too: of three hits of 5 on a monster with 8 health, two land for 10 and the
// third finds it dead.
constexpr char ManaPerDamage[] = "mode = 'AddMana', modifier = 'ScalePerDamageDealt'";
// Kill earns 1 here and 1 from the Condition line, so 10 mana becomes 12. Capture also brings the
// monster to 0 health but is not counted as a kill, which leaves 11.
constexpr char ManaPerKill[] = "mode = 'AddMana', modifier = 'ScalePerTargetKilled'";

// A case holds the play, the state set before it and the state expected after it, both in the
// order hero, first monster, second monster. The results build on 50 health apiece and 10 mana for
// the hero: 15 damage against 7 shield leaves 50 - 8 = 42.
TEST_F(VitalEffects, Damage) {
    // Shares are rounded: 9 divided between two monsters costs each 5. A line aimed at a monster
    // that has died moves to the next, and Previous follows it there, so the second monster loses
    // 2 + 4. DamageFixed ignores Powerful but not a monster's shield, 6 - 2 = 4, while the hero's
    // own shield does not stop it.
    const PlayCase cases[] = {
        {"mode = 'Damage', value = 5, hits = 3", {.First = "shield 7"}, {.First = "hp 42 shield 0"}},
        {Lines({"mode = 'Damage', value = 5, hits = 3", ManaPerDamage, ManaPerKill}),
         {.First = "hp 8"},
         {"mana 21", "hp 0"}},
        {"mode = 'Damage', value = 9, target = 'MonstersDivide'", {}, {"", "hp 45", "hp 45"}},
        {Lines({"mode = 'Damage', value = 9, target = 'Ranged'", "mode = 'Damage', value = 2, target = 'Ranged'",
                "mode = 'Damage', value = 4, target = 'Previous'"}),
         {.First = "hp 9"},
         {"", "hp 0", "hp 44"}},
        {"type = 'Spell', mode = 'Damage', value = 10", {"SpellAreaDamage 30"}, {"", "hp 40", "hp 47"}},
        {"type = 'Spell', mode = 'Damage', value = 10, target = 'Cleave'",
         {"SpellAreaDamage 30"},
         {"", "hp 40", "hp 40"}},
        {"mode = 'DamageFixed', value = 6, target = 'Melee'", {"Powerful 3", "shield 2"}, {.First = "hp 46 shield 0"}},
        {Lines({"mode = 'DamageFixed', value = 5, target = 'Self'", ManaIfFulfilled}),
         {"shield 9 SelfDamageHitsEnemies 50"},
         {"hp 45 mana 11", "hp 47", "hp 47"}},
        {Lines({"mode = 'DamageFixed', value = 5, target = 'Self'", ManaIfFulfilled}), {"Invincible 1"}, {}},
        {Lines({"mode = 'Kill'", ManaIfFulfilled, ManaPerKill}), {.First = "shield 9"}, {"mana 12", "hp 0"}},
        {Lines({"mode = 'Capture'", ManaIfFulfilled, ManaPerKill}), {}, {"mana 11", "hp 0"}},
        {"mode = 'Kill', value = 49", {}, {}},
    };
    Check(cases);
}

// Wounds cap ordinary healing: 5 wounds let 8 healing restore 5 and report 3 as overhealing.
// ChangeRecoverableHealth heals past that limit, yet Frail halves both to 4 and loses a stack.
TEST_F(VitalEffects, HealthAndShield) {
    // Frail halves gains but not losses: 6 shield becomes 3, while -5 takes the full 5. A raised
    // maximum lifts current health with it, 20 to 25; a lowered one cuts only what lies above it,
    // 50 to 45.
    const PlayCase cases[] = {
        {Lines({"mode = 'Heal', value = 8", "mode = 'Shield', modifier = 'ScalePerHealingDone'",
                "mode = 'AddMana', modifier = 'ScalePerOverhealingDone'"}),
         {"hp 30 wounds 5"},
         {"hp 35 shield 5 mana 13"}},
        {"mode = 'Heal', value = 8", {"hp 30 wounds 20 Frail 2"}, {"hp 34 Frail 1"}},
        {"mode = 'ChangeRecoverableHealth', value = 8", {"hp 30 wounds 0 Frail 2"}, {"hp 34 Frail 1"}},
        {"mode = 'Shield', value = 6", {"shield 1 Frail 2"}, {"shield 4 Frail 1"}},
        {Lines({"mode = 'Shield', value = -5", ManaIfFulfilled}), {"shield 5 Frail 1"}, {"shield 0 mana 11"}},
        {"mode = 'Shield', value = -5, target = 'Melee'", {.First = "shield 3"}, {.First = "shield 0"}},
        {"mode = 'ShieldTo', value = 10", {"shield 4"}, {"shield 10"}},
        {"mode = 'ShieldFixed', value = 6", {"Frail 2 ShieldGainedBonus 3"}, {"shield 6"}},
        {"mode = 'ModifyMaxHealth', value = 5, target = 'Melee'", {.First = "hp 20"}, {.First = "hp 25 maxHp 55"}},
        {"mode = 'ModifyMaxHealth', value = -5, target = 'Monsters'",
         {"", "shield 9", "hp 20"},
         {"", "hp 45 maxHp 45", "maxHp 45"}},
        {"mode = 'ModifyMaxHealth', value = 5", {"hp 20"}, {"hp 25 maxHp 55"}},
        {"mode = 'AbsorbStatus'", {"hp 30 wounds 20 Frost 1 Arcane 2 Shock 4"}, {"hp 37 Frost 0 Arcane 0 Shock 0"}},
    };
    Check(cases);
}

// Powerful adds to the bar, 4 + 1 = 5, and StatusAppliedDamageDealt hurts once per bar raised, so
// 1 damage on all three costs 3 health. The Fixed mode skips both.
TEST_F(VitalEffects, Bars) {
    // Reductions report what was really taken: -2 on Frost 5 and Arcane 1 removes 2 + 1 and gives
    // 3 mana. Evasion alone does not stop a bar; the target needs CanEvadeStatus as well.
    const PlayCase cases[] = {
        {"mode = 'ModifyStatus', status = 'Frost', value = 4",
         {"Powerful 1 StatusAppliedDamageDealt 2"},
         {.First = "Frost 5 hp 48"}},
        {"mode = 'ModifyStatusTo', status = 'Frost', value = 6, target = 'Monsters'",
         {"", "Frost 4", "Frost 9"},
         {.First = "Frost 6"}},
        {"mode = 'ModifyStatusFixed', status = 'Shock', value = 4, target = 'Melee'",
         {"Powerful 1 StatusAppliedDamageDealt 2"},
         {.First = "Shock 4"}},
        {Lines({"mode = 'ModifyStatusFixed', status = 'Arcane', value = -4, target = 'Self'", ManaIfFulfilled}),
         {"Arcane 5"},
         {"Arcane 1 mana 11"}},
        {"mode = 'ModifyAllStatuses', value = 2",
         {"StatusAppliedDamageDealt 1"},
         {.First = "Frost 2 Arcane 2 Shock 2 hp 47"}},
        {Lines({"mode = 'ModifyAllStatuses', value = -2", ManaPerDamage}),
         {.First = "Frost 5 Arcane 1"},
         {"mana 13", "Frost 3 Arcane 0"}},
        {"mode = 'ModifyStatus', status = 'Frost', value = 4, target = 'Monsters'",
         {"", "Evasion 2", "Evasion 2 CanEvadeStatus 1"},
         {"", "Frost 4", "Evasion 1"}},
        {"mode = 'ModifyStatus', status = 'Frost', value = 2", {.First = "Plated 3"}, {.First = "Plated 2"}},
    };
    Check(cases);
}

TEST_F(VitalEffects, ARandomBarCanBeAnyOfTheThree) {
    // Each hit adds one point to a bar picked anew. With even odds, 18 hits would leave some bar
    // empty about once in 500 fights, 3 * (2/3)^18.
    StartFight({.Hand = {"mode = 'ModifyRandomStatus', hits = 18"}});
    Set(Monster(0), "MaxStatusBonus 20");
    Play(0);
    const std::vector bars{Monster(0)->CurrentFrost, Monster(0)->CurrentArcane, Monster(0)->CurrentShock};
    EXPECT_THAT(bars, testing::Each(testing::Gt(0)));
    EXPECT_EQ(bars[0] + bars[1] + bars[2], 18);
}

// RemoveEffect is all or nothing when a Condition line follows: 2 Mighty are too few for 3, so
// nothing is taken and no mana comes. Without that line it takes the 2 there are.
TEST_F(VitalEffects, Statuses) {
    // Cleanse takes a fifth of the Poison per point of value, 20 to 16 to 13, and CleanseEffects
    // 30 raises its bearer's share to half. DispelEffects 30 instead lowers the share from 40 to
    // 10 percent: 10 Mighty lose 4, but 25 lose 2.5, rounded to 3.
    const PlayCase cases[] = {
        {"mode = 'ApplyEffect', status = 'Weak', value = 2, target = 'Monsters'",
         {"", "Weak 1", "Purity 2"},
         {"", "Weak 3", "Purity 1"}},
        {"mode = 'ApplyEffectTo', status = 'Weak', value = 5, target = 'Monsters'",
         {"", "Weak 3", "Weak 7"},
         {.First = "Weak 5"}},
        {"mode = 'ApplyEffect', status = 'Poison', value = 2, target = 'Melee'", {"Powerful 3"}, {.First = "Poison 5"}},
        {"mode = 'ApplyEffectFixed', status = 'Poison', value = 2, target = 'Melee'",
         {"Powerful 3"},
         {.First = "Poison 2"}},
        {Lines({"mode = 'RemoveEffect', status = 'Mighty', value = 3, target = 'Self'", ManaIfFulfilled}),
         {"Mighty 3"},
         {"Mighty 0 mana 11"}},
        {Lines({"mode = 'RemoveEffect', status = 'Mighty', value = 3, target = 'Self'", ManaIfFulfilled}),
         {"Mighty 2"},
         {}},
        {"mode = 'RemoveEffect', status = 'Mighty', value = 3, target = 'Self'", {"Mighty 2"}, {"Mighty 0"}},
        {"mode = 'ClearEffect', status = 'Mighty', target = 'Melee'", {.First = "Mighty 9"}, {.First = "Mighty 0"}},
        {"mode = 'Cleanse', value = 2", {"Poison 20 Weak 3 Decay 2 Mighty 5 Doom 4"}, {"Poison 13 Weak 1 Decay 1"}},
        {"mode = 'Cleanse', target = 'All'",
         {"Poison 10 CleanseEffects 30", "Poison 10", "Poison 10 Nullify 2"},
         {"Poison 5", "Poison 8", "Nullify 1"}},
        {"mode = 'Dispel', target = 'All'",
         {"Mighty 25 DispelEffects 30", "Mighty 10 Weak 2", "Mighty 10 Purity 2"},
         {"Mighty 22", "Mighty 6", "Purity 1"}},
        {"mode = 'SwitchStance'", {"SpellStance 1"}, {"SpellStance 0 StrikeStance 1"}},
        {"mode = 'SwitchStance'", {"StanceStars 1"}, {"StanceStars 0 StanceSun 1", "Burn 1", "Burn 1"}},
        {Lines({"mode = 'StayHidden'", "mode = 'Damage', value = 0"}), {"Hidden 1"}, {}},
    };
    Check(cases);
}

TEST_F(VitalEffects, TheApplyingModeDecidesHowLongStacksLast) {
    const auto weaken = [](const char* mode) {
        return fmt::format("mode = '{}', status = 'Powerful', value = 2, target = 'Melee'", mode);
    };
    const std::pair<const char*, std::vector<int>> cases[] = {{"ApplyEffect", {1, 1, 1}},
                                                              {"ApplyEffectThisTurn", {1, 0, 0}},
                                                              {"ApplyEffectThisTurnPlus1", {1, 1, 0}},
                                                              {"ApplyEffectBaseValue", {1, 2, 2}}};
    for (const auto& [mode, expected] : cases) {
        StartFight({.Hand = {weaken(mode)}});
        Play(0);
        // Taking one of the two stacks by hand tells ApplyEffect from ApplyEffectBaseValue: the
        // first stays at 1, the second is back at 2 after a turn.
        Monster(0)->GetEffect(Status::Powerful).ModifyDuration(-1, true);
        std::vector stacks{Monster(0)->Stacks(Status::Powerful)};
        for (int turn = 0; turn < 2; ++turn) {
            EndTurn();
            stacks.push_back(Monster(0)->Stacks(Status::Powerful));
        }
        EXPECT_EQ(stacks, expected) << mode;
    }
}

TEST_F(VitalEffects, ForcedTriggers) {
    // The Condition line shows whether all the forced triggers could happen: Burn 2 allows two of
    // three, for 4 damage each, and earns no mana.
    const auto trigger = [](const char* status, int times) {
        return Lines({fmt::format("mode = 'TriggerEffect', status = '{}', value = {}, target = 'Melee'", status, times),
                      ManaIfFulfilled});
    };
    // Poison deals its stacks and then loses one, 5 + 4 + 3 = 12, or 3 * 5 = 15 without reduction.
    // The boundary for an early kill is 4^1.9, about 13.9, which falls between the cases with 13
    // and 14 Poison.
    const PlayCase cases[] = {
        {trigger("Poison", 3), {.First = "Poison 5"}, {"mana 11", "hp 38 Poison 2"}},
        {trigger("Burn", 3), {.First = "Burn 2"}, {.First = "hp 42 Burn 0"}},
        {trigger("Curse", 2), {.First = "Curse 3"}, {"mana 11", "hp 44"}},
        {trigger("Burn", 3), {"TriggerNotConsumeChance 100", "Burn 1"}, {"mana 11", "hp 38"}},
        // Poison that kills early still fulfils the condition from 4 to the power of 1.9 stacks up.
        {trigger("Poison", 4), {.First = "hp 5 Poison 14"}, {"mana 11", "hp 0"}},
        {trigger("Poison", 4), {.First = "hp 5 Poison 13"}, {.First = "hp 0"}},
        {"mode = 'TriggerEffectNoReduction', status = 'Poison', value = 3, target = 'Melee'",
         {.First = "Poison 5"},
         {.First = "hp 35"}},
        // Leech goes first, while it still counts the Burn among the debuffs.
        {"mode = 'Corrupt', target = 'Melee'",
         {.First = "Burn 1 Leech 2 Weak 2 Decay 3"},
         {.First = "hp 35 Burn 0 Leech 1 Decay 4"}},
        {"mode = 'Corrupt', value = 2, target = 'Melee'",
         {"TriggerNotConsumeChance 100", "Poison 3"},
         {.First = "hp 44"}},
    };
    Check(cases);
}

// AddMana pays the hero even when aimed at a monster. A loss stops at 0 and reports what was
// really lost, so -3 from 2 mana yields 2 shield.
TEST_F(VitalEffects, Mana) {
    const PlayCase cases[] = {
        {"cost = 4, mode = 'AddMana', value = 3, target = 'Melee'", {}, {"mana 9"}},
        {Lines({"mode = 'AddMana', value = -3", "mode = 'Shield', modifier = 'ScalePerDamageDealt'"}),
         {"mana 2"},
         {"mana 0 shield 2"}},
        {"mode = 'AddManaTo', value = 5", {"mana 2"}, {"mana 5"}},
        {"mode = 'AddManaTo', value = 5", {"mana 7"}, {}},
        {"mode = 'ManaPercentage', value = 50", {"mana 1"}, {"mana 7"}},
        {Lines({"mode = 'ModifyMaxMana', value = 3", "mode = 'Shield', value = 100, modifier = 'ScaleWithMaxMana'"}),
         {"mana 1"},
         {"mana 4 shield 13"}},
    };
    Check(cases);

    // The loss strikes once, ahead of the regeneration: the first turn's end leaves just the 3
    // regained, and the second adds 3 more.
    StartFight({.Hand = {"mode = 'LoseManaEndTurn'"}, .Stats = {{Stat::ManaRegen, 3}}});
    Play(0);
    EndTurn();
    EXPECT_EQ(Hero()->CurrentMana(), 3);
    EndTurn();
    EXPECT_EQ(Hero()->CurrentMana(), 6);
}

} // namespace
} // namespace Vesk
