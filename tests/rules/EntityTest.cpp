/*
 * Checks what a single combatant does with damage, healing, shield, mana, status bars and effects
 * when no fight is running. The tests call the entity directly and read its fields back, with the
 * limits they rely on fixed in the constructor. Changes to bars come as routines, which must be
 * run to their end with Finish before the result is read.
 */
#include "CombatantFixture.h"
#include "core/settings/GameplaySettings.h"
#include "rules/cards/Card.h"

namespace Vesk {
namespace {

using Blocking = Entity::ShieldBlockingStatus;

class EntityTest : public CombatantFixture {
protected:
    // These limits explain the sums further down: bars hold 10, arcane grows by 4 at a time and by
    // 10 at most, and a revival restores a fifth of the maximum health.
    EntityTest() {
        auto& settings = *GameplaySettings::Instance();
        settings.MaxStatusBase = 10;
        settings.MaxArcaneIncrease = 4;
        settings.MaxStatusMaxIncrease = 10;
        settings.PhoenixFeatherHeal = 0.2f;
        settings.EnemyMaxFrostBonusPerRarity = {5, 0, 0, 0, 0};
    }

    void Give(Status type, int stacks) { Hero->GetEffect(type).Apply(Hero, stacks, EffectMode::ApplyEffect); }
};

TEST_F(EntityTest, DamageGoesThroughTheShield) {
    // Each row starts with 5 shield. A hit of 8 uses it up and costs 3 health, one of exactly 5 is
    // a perfect block, and self damage passes the shield by. The evaded hit costs no health but
    // still takes 3 shield.
    const struct {
        int Damage;
        HitResult Result;
        int ShieldLeft, HealthLost;
        Blocking Outcome;
    } cases[] = {
        {8, HitResult::Hit, 0, 3, Blocking::None},        {5, HitResult::Hit, 0, 0, Blocking::PerfectBlock},
        {3, HitResult::Hit, 2, 0, Blocking::FullBlock},   {3, HitResult::Evade, 2, 0, Blocking::Evaded},
        {4, HitResult::SelfDamage, 5, 4, Blocking::None}, {INT_MAX, HitResult::Hit, 0, HeroHealth, Blocking::None},
    };
    for (const auto& test : cases) {
        // The distance from the first element is the row's index, which works only because test is
        // a reference into the array.
        SCOPED_TRACE(&test - cases);
        NewCombatants();
        Hero->SetShields(5);
        EXPECT_EQ(Hero->ModifyHealthDirectly(-test.Damage, test.Result), test.Outcome);
        EXPECT_EQ(Hero->CurrentShield(), test.ShieldLeft);
        // Whatever the shield lost counts as blocked, for the evaded hit as well.
        EXPECT_EQ(Hero->DamageBlockedThisTurn, 5 - test.ShieldLeft);
        EXPECT_EQ(Hero->CurrentHealth, HeroHealth - test.HealthLost);
    }
}

TEST_F(EntityTest, WoundsAreRecoverableUpToTheRecoveryStat) {
    SetHeroStat(Stat::Recovery, 6);
    // Two wounds of 4 would make 8 recoverable, but the stat holds it at 6.
    for (const int expected : {4, 6, 6}) {
        Hero->ModifyHealth(-4, HitResult::Hit);
        EXPECT_EQ(Hero->RecoverableHealth, expected);
    }
}

TEST_F(EntityTest, HealingStopsAtWhatIsRecoverableAndAtTheMaximum) {
    // Each row heals by 10. With 6 recoverable, 6 are healed and 4 are excess. With a maximum of
    // 22, health rises by 2 and 8 are excess, yet the whole 10 is taken from what was recoverable.
    // Healing that ignores recovery leaves the recoverable part alone, unless health becomes full
    // and nothing is left to recover.
    const struct {
        HitResult Kind;
        int Health, Recoverable, MaxHealth;
        int HealthAfter, RecoverableAfter, Excess;
    } cases[] = {
        {HitResult::Heal, 20, 15, 50, 30, 5, 0},
        {HitResult::Heal, 20, 6, 50, 26, 0, 4},
        {HitResult::Heal, 20, 15, 22, 22, 5, 8},  // a lowered maximum holds
        {HitResult::Heal, 20, 15, 18, 20, 5, 10}, // and takes nothing away
        {HitResult::HealIgnoreRecovery, 20, 6, 50, 30, 6, 0},
        {HitResult::HealIgnoreRecovery, 45, 5, 50, 50, 0, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        NewCombatants();
        SetHeroStat(Stat::Health, test.MaxHealth);
        // Excess healing has no field to read here, so it is turned into shield at 2 per point and
        // checked there.
        SetHeroStat(Stat::ExcessHealingShieldBonus, 2);
        Hero->CurrentHealth = test.Health;
        Hero->RecoverableHealth = test.Recoverable;

        Hero->ModifyHealth(10, test.Kind);
        EXPECT_EQ(Hero->CurrentHealth, test.HealthAfter);
        EXPECT_EQ(Hero->RecoverableHealth, test.RecoverableAfter);
        EXPECT_EQ(Hero->CurrentShield(), 2 * test.Excess);
    }
}

TEST_F(EntityTest, HealthShieldAndBarsNeverWrap) {
    Hero->CurrentHealth = 10;
    Hero->ModifyHealth(INT_MAX, HitResult::HealIgnoreRecovery);
    // The second round adds to a value that is already at INT_MAX, where a plain sum would
    // overflow. Shock is held at that limit too and not at the bar's maximum.
    for (int i = 0; i < 2; ++i) {
        Hero->AddShields(INT_MAX);
        Finish(Hero->ModifyStatus(INT_MAX, HitResult::Status, StatusType::Shock));
    }
    EXPECT_EQ(Hero->CurrentHealth, HeroHealth);
    EXPECT_EQ(Hero->CurrentShield(), INT_MAX);
    EXPECT_EQ(Hero->CurrentShock, INT_MAX);
}

// There is no combat controller here, so starting a defeat would throw.
TEST_F(EntityTest, BeforeAnyFightATimeRockRevivesTheHeroOnceAndThenItStaysDead) {
    // Kept as a reference so that the same count shows afterwards that the rock was used up.
    int& timeRocks = RunInventory::Instance()->MarketBonusItemsCount[MarketItem::TimeRock];
    timeRocks = 1;
    Hero->ModifyHealth(-HeroHealth, HitResult::SelfDamage);
    // A fifth of 50, from PhoenixFeatherHeal.
    EXPECT_EQ(Hero->CurrentHealth, 10);
    EXPECT_EQ(timeRocks, 0);

    Hero->ModifyHealth(-10, HitResult::SelfDamage);
    // A hero who is dead must not be brought back by ordinary healing.
    Hero->ModifyHealth(10, HitResult::HealIgnoreRecovery);
    EXPECT_TRUE(Hero->IsDead());
}

TEST_F(EntityTest, BerserkLivesOnAtZeroWithoutHealingShieldOrPower) {
    Give(Status::Berserk, 1);
    Give(Status::Powerful, 3);
    // Self damage passes the shield by, so when the shield is found at 0 below, it was going
    // berserk that took it.
    Hero->SetShields(5);
    Hero->ModifyHealth(-99, HitResult::SelfDamage);
    Hero->ModifyHealth(10, HitResult::HealIgnoreRecovery);
    Hero->AddShields(5);

    EXPECT_TRUE(Hero->IsBerserk());
    EXPECT_FALSE(Hero->IsDead());
    EXPECT_EQ(Hero->CurrentShield(), 0);
    EXPECT_FALSE(Hero->HasEffect(Status::Powerful));
}

// Spending 5 of 3 mana leaves 2 instead of none, at a price of 2 health. Health is read after all
// three calls, so an extra charge for SetMana(0) would show as well.
TEST_F(EntityTest, BloodmancyBuysManaWithHealthOnlyAsItRunsOut) {
    SetHeroStat(Stat::Bloodmancy, 2);
    Hero->SetMana(0);
    Hero->SetMana(3);
    Hero->AddMana(-5);
    EXPECT_EQ(Hero->CurrentMana(), 2);
    EXPECT_EQ(Hero->CurrentHealth, HeroHealth - 2);
}

TEST_F(EntityTest, BarMaximaFollowGrowthRankTheHeroAndTheIdols) {
    // The third step would reach 22 and is cut to 10 + 10 = 20.
    for (const int expected : {14, 18, 20, 20}) {
        Hero->IncreaseMaxArcane();
        EXPECT_EQ(Hero->MaxArcane(), expected);
    }
    SetHeroStat(Stat::EnemyMaxStatusBonus, 5);
    // The base of 10, 5 from the hero's stat and 5 for the monster's rarity.
    EXPECT_EQ(Monster->MaxFrost(), 20);
    Profile().ActivatedIdols = {IdolType::Emptiness};
    EXPECT_EQ(Monster->MaxShock(), 18);
    // Monster was built on the address of MonsterStats, so the change of side reaches it at once
    // and takes the bonuses away.
    MonsterStats.Faction = Faction::Ally;
    EXPECT_EQ(Monster->MaxShock(), 10);
}

TEST_F(EntityTest, AFullShockBarIsDueAndTellsTheCardIfThereIsOne) {
    // Declared before the card, which is created from its address, so that it outlives the card.
    CardData data;
    const auto card = Card::Create(&data);
    Finish(Monster->ModifyStatus(9, HitResult::Status, StatusType::Shock, Hero, card));
    EXPECT_FALSE(Monster->ShouldShock || card->JustFulfilledCondition);

    // The bar goes from 9 to 10 without a card, so filling it has to work when there is none to
    // tell.
    Finish(Monster->ModifyStatus(1, HitResult::Status, StatusType::Shock, Hero));
    EXPECT_TRUE(Monster->ShouldShock);
    Finish(Monster->ModifyStatus(1, HitResult::Status, StatusType::Shock, Hero, card));
    EXPECT_TRUE(card->JustFulfilledCondition);
    EXPECT_EQ(Hero->StatusAppliedThisTurn, 11);
}

TEST_F(EntityTest, TheFrozenTakeHalfFrostKeepItOverTheTurnAndThawBelowTheMaximum) {
    Hero->CurrentFrost = Hero->CurrentArcane = 10;
    Give(Status::Frozen, 2);
    SetHeroStat(Stat::StatusDecreaseBoost, 2);
    Finish(Hero->TickDownStatuses());
    EXPECT_EQ(Hero->CurrentArcane, 7);

    // Gains are halved and rounded up: 4 adds 2 and 1 adds 1. Losses count in full. The first sum
    // starts from 10, which shows that the turn's tick left Frost alone. At 10 the hero is still
    // frozen, and at 9 it thaws.
    for (const auto [amount, bar] : {std::pair{4, 12}, {1, 13}, {-3, 10}, {-1, 9}}) {
        EXPECT_TRUE(Hero->IsFrozen());
        Finish(Hero->ModifyStatus(amount, HitResult::Status, StatusType::Frost));
        EXPECT_EQ(Hero->CurrentFrost, bar);
    }
    EXPECT_FALSE(Hero->IsFrozen());
}

TEST_F(EntityTest, OnlyWoundsAndStatsFollowTheHeroIntoTheNextFight) {
    Hero->ModifyHealth(-7, HitResult::Hit);
    Give(Status::Mighty, 2);
    Hero->ShouldShock = Hero->JustShuffled = true;

    Hero->OnEndCombat();
    // Starting the next fight must not refill health to 50.
    Hero->InitializeAttributes(1, false, false);
    EXPECT_EQ(Hero->CurrentHealth, HeroHealth - 7);
    EXPECT_FALSE(Hero->HasEffect(Status::Mighty));
    EXPECT_FALSE(Hero->ShouldShock);
    EXPECT_FALSE(Hero->JustShuffled);
}

TEST_F(EntityTest, AQueuedRoutineKeepsItsCombatantAlive) {
    const std::weak_ptr<Entity> monster = Monster;
    auto queued = Monster->TransferDebuffs();
    Monster = nullptr;
    EXPECT_FALSE(monster.expired());
    // The routine is moved into Finish and destroyed with its parameter, which lets go of the last
    // hold on the monster. A copy left in queued would keep it alive.
    Finish(std::move(queued));
    EXPECT_TRUE(monster.expired());
}

} // namespace
} // namespace Vesk
