/*
 * Checks how stacks of a status are added, counted down, removed and turned into damage. An effect
 * keeps its stacks by kind, as given by the EffectMode they were applied with, and Duration() is
 * their total. The tests set up a status row first, apply stacks through Give, then tick or
 * trigger the effect and read the total. Hero's DebuffCount is shared state that has to agree with
 * whether the effect is active.
 */
#include "CombatantFixture.h"
#include "core/settings/GameplaySettings.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using Timing = AppliedEffectTickDownTiming;

constexpr auto Lasting = EffectMode::ApplyEffect;
constexpr auto Permanent = EffectMode::ApplyEffectBaseValue;
constexpr auto ThisTurn = EffectMode::ApplyEffectThisTurn;
constexpr auto TwoTurns = EffectMode::ApplyEffectThisTurnPlus1;

class AppliedEffectTest : public CombatantFixture {
protected:
    // Weak must be tagged as a debuff before any stacks are given, or the tests on DebuffCount
    // would have nothing to count.
    AppliedEffectTest() { FreshRow(Status::Weak).EffectTag = AppliedEffectTag::Debuff; }

    // Looked up through Hero at each call, so it stays right after NewCombatants.
    AppliedEffect& Weak() { return Hero->GetEffect(Status::Weak); }
    void Give(Status type, int stacks, EffectMode mode = Lasting) { Hero->GetEffect(type).Apply(Hero, stacks, mode); }
};

// Half rounds down: 5, 2, 1, 0. Permanent stacks are a floor, so 2 permanent and 5 lasting fall to
// 2 and stay there, even at speed All. In the last case the amounts 1, 10 and 100 show by their
// digits which kind has gone: 111 becomes 101 when this turn's stacks end, then 1.
TEST_F(AppliedEffectTest, TicksDownByItsSpeedAndTheKindOfItsStacks) {
    const struct {
        TickDownSpeed Speed;
        std::vector<std::pair<EffectMode, int>> Applied;
        std::vector<int> AfterEachTick;
    } cases[] = {
        {TickDownSpeed::One, {{Lasting, 2}}, {1, 0, 0}},
        {TickDownSpeed::Zero, {{Lasting, 2}}, {2, 2}},
        {TickDownSpeed::Half, {{Lasting, 5}}, {2, 1, 0}},
        {TickDownSpeed::All, {{Permanent, 2}, {Lasting, 5}}, {2, 2}},
        {TickDownSpeed::One, {{Permanent, 2}, {Lasting, 1}}, {2, 2}},
        {TickDownSpeed::One, {{ThisTurn, 4}}, {0}},
        {TickDownSpeed::One, {{TwoTurns, 4}}, {4, 0}},
        {TickDownSpeed::Zero, {{Lasting, 1}, {ThisTurn, 10}, {TwoTurns, 100}}, {101, 1}},
    };
    for (const auto& test : cases) {
        NewCombatants();
        FreshRow(Status::Weak).TickDownSpeed = test.Speed;
        for (const auto [mode, stacks] : test.Applied) Give(Status::Weak, stacks, mode);

        std::vector<int> seen;
        while (seen.size() < test.AfterEachTick.size()) {
            Weak().TickTurn(Timing::StartOfTurn); // not its timing
            Weak().TickTurn(Timing::EndOfTurn);
            seen.push_back(Weak().Duration());
        }
        // The pointer difference is the index of the case in the table.
        EXPECT_EQ(seen, test.AfterEachTick) << "case " << &test - cases;
    }
}

TEST_F(AppliedEffectTest, PermanentLevelClimbsBackUnlessTheTickIsForced) {
    Give(Status::Weak, 2, Permanent);
    // Knocks the count down to nothing but leaves the permanent level of 2 in place, so the icon
    // stays. Each plain tick then climbs one step, 1, 2, and stops at 2.
    Weak().RemoveEffect(true);
    EXPECT_TRUE(Weak().ShowIcon());
    for (const int expected : {1, 2, 2}) {
        Weak().TickTurn(Timing::Both);
        EXPECT_EQ(Weak().Duration(), expected);
    }
    // A forced tick does count down below the permanent level, from 2 to 1.
    Weak().TickTurn(Timing::Both, 0, true);
    EXPECT_EQ(Weak().Duration(), 1);
}

TEST_F(AppliedEffectTest, LosesFleetingStacksFirstAndCannotBeRaisedFromNothing) {
    // A change of duration alone can't start an effect; that takes Apply.
    Weak().ModifyDuration(3, true);
    EXPECT_FALSE(Weak().IsActive());

    Give(Status::Weak, 5);
    Give(Status::Weak, 2, ThisTurn);
    Give(Status::Weak, 2, TwoTurns);
    // Of 5 lasting and 4 fleeting stacks the 3 lost are all fleeting, which leaves 1 of those and
    // 6 in total.
    Weak().ModifyDuration(-3, true);
    EXPECT_EQ(Weak().TemporaryDuration(), 1);
    EXPECT_EQ(Weak().Duration(), 6);
}

TEST_F(AppliedEffectTest, HolderCountsEachBeginningAndEndOnce) {
    // The steps build on one another, so their order matters: 2 stacks are applied and taken away,
    // then a permanent 1 is knocked to 0, lowered further and climbs back. At 0 the debuff must
    // not be counted, and it must not be taken off the count twice.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"nothing applied", [&] { Give(Status::Weak, 0); }},
        {"less than nothing applied", [&] { Give(Status::Weak, -1); }},
        {"applied", [&] { Give(Status::Weak, 2); }},
        {"applied away", [&] { Give(Status::Weak, -2); }},
        {"made permanent", [&] { Give(Status::Weak, 1, Permanent); }},
        {"knocked down", [&] { Weak().RemoveEffect(true); }},
        {"lowered while down", [&] { Weak().ModifyDuration(-1, true); }},
        {"climbed back", [&] { Weak().TickTurn(Timing::Both); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(Hero->DebuffCount, Weak().IsActive() ? 1 : 0) << name;
    }
    EXPECT_TRUE(Weak().IsActive());
}

TEST_F(AppliedEffectTest, ListsEachApplierOnceAndForgetsThemBetweenFights) {
    for (const EntityPtr& applier : {Monster, EntityPtr(Hero), Monster}) Weak().Apply(applier, 1, Lasting);
    EXPECT_THAT(Weak().ApplyingEntities(), ElementsAre(Monster, Hero));

    Hero->ResetAppliedEffects();
    EXPECT_FALSE(Weak().FirstApplier());
    // The count is 1 and not 2 only if the reset also took back the debuff from before.
    Give(Status::Weak, 1);
    EXPECT_EQ(Hero->DebuffCount, 1);
}

TEST_F(AppliedEffectTest, StacksNeverWrap) {
    // The second Lasting overflows its own kind, and the other two overflow the sum of the kinds,
    // so both additions have to stop at INT_MAX.
    for (const auto mode : {Lasting, Lasting, ThisTurn, TwoTurns}) Give(Status::Weak, INT_MAX, mode);
    EXPECT_EQ(Weak().Duration(), INT_MAX);
}

TEST_F(AppliedEffectTest, OtherStatusesAndStatsHoldStacksInPlace) {
    for (const auto type : {Status::Fatigue, Status::Frenzy, Status::Energy, Status::Supercharged}) {
        FreshRow(type);
        Give(type, 2);
    }
    Hero->GetEffect(Status::Fatigue).TickTurn(Timing::Both);
    EXPECT_EQ(Hero->Stacks(Status::Fatigue), 2);
    Hero->GetEffect(Status::Energy).ModifyDuration(1, true);
    EXPECT_EQ(Hero->Stacks(Status::Energy), 2);

    FreshRow(Status::Poison);
    auto& poison = Monster->GetEffect(Status::Poison);
    poison.Apply(Hero, 3, Lasting);
    // The chance belongs to the hero who applied the poison, not to the monster that bears it. At
    // 100 the 3 stacks hold, and at 0 the same stacks drop to 2.
    for (const auto [stayChance, expected] : {std::pair{100, 3}, {0, 2}}) {
        SetHeroStat(Stat::DebuffDurationStay, stayChance);
        poison.TickTurn(Timing::Both);
        EXPECT_EQ(poison.Duration(), expected);
    }
}

TEST_F(AppliedEffectTest, TriggersDealTheirDamage) {
    // With a row value of 2 and 5 stacks, Poison and Curse deal 2 * 5 = 10, and Cruelty's 20%
    // makes that 12. Bleed and Decay deal nothing here unless forced. Decay deals its 5 stacks and
    // Frostbite its value of 2.
    const struct {
        Status Type;
        bool Forced;
        bool Cruelty;
        int Damage;
    } cases[] = {
        {Status::Poison, false, false, 10},   {Status::Poison, false, true, 12}, {Status::Curse, false, false, 10},
        {Status::Curse, false, true, 12},     {Status::Bleed, false, false, 0},  {Status::Bleed, true, false, 10},
        {Status::Decay, false, false, 0},     {Status::Decay, true, true, 5},    {Status::Frostbite, false, false, 2},
        {Status::Leech, false, false, 2 * 2}, // for each debuff, not each stack
    };
    GameplaySettings::Instance()->CrueltyDamageStatusBonus = 20;
    for (const auto& test : cases) {
        NewCombatants();
        Profile().ActivatedIdols = test.Cruelty ? std::vector{IdolType::Cruelty} : std::vector<IdolType>{};
        auto& row = FreshRow(test.Type);
        row.EffectValue = 2;
        row.EffectTag = AppliedEffectTag::Debuff;
        // This makes a second debuff beside the tested one, which is why Leech is expected to
        // count two.
        Give(Status::Weak, 1);
        Give(test.Type, 5);

        Finish(Hero->GetEffect(test.Type).TriggerEffects(0, test.Forced));
        EXPECT_EQ(HeroHealth - Hero->CurrentHealth, test.Damage) << NameOf(test.Type) << " case " << &test - cases;
    }
}

} // namespace
} // namespace Vesk
