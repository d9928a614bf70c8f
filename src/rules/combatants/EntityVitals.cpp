// Health, shield, mana and the maxima of the three bars, with the reactions that hang on their changes.
#include "combat/CardIds.h"
#include "combat/CombatManager.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/Entity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"

namespace Vesk {
namespace {

using Arena::Combat;
using Stat = AttributeType;
using Status = AppliedEffectType;

constexpr float LowHealthRatio = 0.3f;
constexpr int MonsterShieldPerShock = 10;

// Between fights the hero keeps its last view, which must then be left alone.
Ref<UIEntity> ViewInFight(const Entity& entity) { return Arena::IsShowing() ? entity.UIEntity : nullptr; }

// The maximum of one status bar. A monster's bar also takes in the hero's stats, so the hero's
// equipment can make enemies easier or harder to fill. The caller decides whether growth is
// capped.
int BarMaximum(const Entity& entity, int growth, Stat ownBonus, Stat heroBonus) {
    int maximum = GameplaySettings::Instance()->MaxStatusBase + growth + entity.MaxStatusBarrierBonus +
                  entity.GetAttributeValue(ownBonus) + entity.GetAttributeValue(Stat::MaxStatusBonus);
    if (entity.IsMonster()) maximum += Arena::HeroStat(heroBonus) + Arena::HeroStat(Stat::EnemyMaxStatusBonus);
    return maximum;
}

// Limits the growth alone; the bonuses that BarMaximum adds may still lift the total higher.
int CappedGrowth(int growth) { return std::min(growth, GameplaySettings::Instance()->MaxStatusMaxIncrease); }

// The step depends on the kind of monster and on two depths. Depths count from 1 and the tables
// from 0, hence the subtraction.
int FrostGrowthStep(const EnemyStatBlock& stats) {
    const auto& settings = *GameplaySettings::Instance();
    const auto& run = *GameplayCoordinator::Instance();
    return settings.MaxStatusIncrease + settings.EnemyMaxFrostBonusPerRarity.at(Index(stats.StatType)) +
           settings.EnemyMaxFrostIncreaseBonusPerDepth.at(run.MaxDepth - 1) +
           settings.EnemyMaxFrostIncreaseBonusPerTier.at(run.CurrentDepthIncludingRush() - 1);
}

// Returns the shield that the excess gave.
int SpendExcessHealing(Entity& entity, int excess) {
    // Shield and damage are each worked out from the full excess, so one does not reduce the
    // other. An excess of 5 with a shield bonus of 2 gives 10 shield.
    if (excess < 1) return 0;
    const int shield = SaturatingMultiply(excess, entity.GetAttributeValue(Stat::ExcessHealingShieldBonus));
    if (shield > 0) entity.AddShields(shield);
    const int damage = SaturatingMultiply(excess, entity.GetAttributeValue(Stat::ExcessHealingDamage));
    if (damage > 0 && Arena::IsShowing()) Combat().DealDamageToTarget(damage, EffectTargeting::Melee);
    return shield;
}

// LoseHealth calls this as soon as the hero reaches zero, before TakeDamage asks whether it is
// dead, so a successful revival means that no death begins.
void TryReviveWithTimeRock(Entity& hero) {
    int& timeRocks = RunInventory::Instance()->MarketBonusItemsCount[MarketItem::TimeRock];
    if (timeRocks < 1) return;

    --timeRocks;
    const auto& settings = *GameplaySettings::Instance();
    // Written directly, because ModifyHealthDirectly turns away the dead and Heal is limited by
    // the recoverable health. With a share of 0.5 and a maximum of 40, the hero returns with 20.
    hero.CurrentHealth = RoundToInt(settings.PhoenixFeatherHeal * hero.MaxHealth());
    if (Arena::IsShowing()) {
        hero.ApplyEffect(Status::Invincible, 1);
        Arena::PlayOn(hero, settings.RebirthParticles());
        Combat().RefreshSmallInventoryGrid();
    }
    if (const auto& navigation = NavManager::Instance()) navigation->RefreshMarketItems();
}

// Changes the shield and its display together. An amount of zero shows and plays nothing.
void GiveShield(Entity& entity, int amount, AudioClip sound = {}) {
    if (amount == 0) return;
    entity.AddShields(amount);
    if (entity.UIEntity) entity.UIEntity->AddShield(amount, sound);
}

// Called from LoseHealth while the fight is undecided, after the health and the damage tally have
// been updated, since the triggers raised here read both.
void ReactToHealthLoss(Entity& entity, bool shouldCreateBloodBurst) {
    if (!entity.IsDead()) {
        const int shield = entity.GetAttributeValue(Stat::ShieldGainedOnHealthLoss);
        if (shield > 0) GiveShield(entity, shield);
        // The caller can hold the cards back through the flag, whatever the stat says.
        const int bursts = shouldCreateBloodBurst ? entity.GetAttributeValue(Stat::CreateBloodBurst) : 0;
        if (bursts > 0) Combat().StartRoutine(Arena::CreateInHand(CardIds::BloodBurst, bursts, entity));
    }
    // Outside the check above, so it also works on an entity that this loss has killed.
    if (entity.HasEffect(Status::PoisonedBlood)) Combat().TriggerPoisonedBlood(entity.Self());

    // Asked again because the poisoned blood may just have decided the fight.
    if (!Arena::IsUndecided()) return;
    // While the entity is berserk the trigger waits, and DieOfBerserk raises it at the end of the
    // turn.
    if (!entity.IsBerserk()) entity.RaiseTrigger(TriggerCondition::HealthThreshold);
    entity.RaiseTrigger(TriggerCondition::DamageTaken);
    if (const auto view = entity.UIEntity) {
        view->SpriteController()->RefreshSpritesWithHealthRatio(entity.CurrentHealthRatio());
    }
}

// Self-inflicted damage and blows that leave no health cause no flinch. Reflected damage makes
// only the hero flinch.
bool Flinches(const Entity& entity, HitResult result) {
    if (result == HitResult::SelfDamage || entity.CurrentHealth <= 0) return false;
    return result != HitResult::Reflect || entity.IsHero();
}

void TurnShieldIntoShock(Entity& entity, int gain) {
    // The hero turns shield into shock one for one. A monster needs 10 shield for each point and
    // the remainder is lost, so 25 gives 2 and 9 gives 0.
    const int shock = entity.IsMonster() ? gain / MonsterShieldPerShock : gain;
    const auto targeting = entity.IsHero() ? EffectTargeting::Random : EffectTargeting::Melee;
    Combat().ApplyStatusToEnemies(shock, StatusType::Shock, targeting, entity.Self(), true);
}

// An ally with SpiritLink can receive both shares: with a gain of 10, a strength of 50 and a stat
// of 20, it gets 5 and then 2. Sharing does not spread further, as SetShields passes on only the
// hero's gains.
void ShareShieldWithAllies(const Entity& hero, int gain) {
    const auto share = [gain](int percent) { return RoundToInt(percent * 0.01f * gain); };
    const auto allies = Arena::Field().IterateFaction(Faction::Ally).Entities();

    bool hasSounded = false;
    for (const auto& ally : allies) {
        if (!ally->HasEffect(Status::SpiritLink)) continue;
        GiveShield(*ally, share(Arena::StrengthOf(Status::SpiritLink)));
        hasSounded = true;
    }
    const int percent = hero.GetAttributeValue(Stat::ShieldGainToAllies);
    if (percent < 1) return;
    for (const auto& ally : allies) {
        // Once a shield sound has played, the remaining allies get the empty clip so that the
        // sounds do not pile up.
        GiveShield(*ally, share(percent), hasSounded ? AudioSettings::Instance()->EmptyClip : AudioClip());
        hasSounded = true;
    }
}

void ReactToEmptyMana(Entity& entity) {
    if (entity.GetAttributeValue(Stat::EnergyGainedAt0Mana) > 0) {
        Combat().PlayedCardsStack.InsertNext(Arena::CreateInHand(CardIds::Energy, 1, entity));
    }
    const int blood = entity.GetAttributeValue(Stat::Bloodmancy);
    // Invincibility would block the health loss below, so without this test the mana would be
    // free.
    if (blood > 0 && !entity.HasEffect(Status::Invincible)) {
        entity.ModifyHealthDirectly(-blood, HitResult::SelfDamage);
        // This goes back into SetMana, but from zero upwards, so it does not count as running out
        // again. The draw below happens even though the mana has been refilled.
        entity.AddMana(blood);
    }
    entity.DrawCardsWithModifier(CardModifiers::DrawOnNoMana);
}

} // namespace

// ---- Maxima

int Entity::Recovery() const { return GetAttributeValue(Stat::Recovery); }
int Entity::MaxHealth() const { return SaturatingAdd(GetAttributeValue(Stat::Health), MaxHealthBonus); }
int Entity::MaxMana() const {
    // Each stack of Growth raises the maximum by one before LessMadness is applied, besides the
    // mana that ManaFromGrowth gives each turn.
    return LessMadness(SaturatingAdd(GetAttributeValue(Stat::Mana), Stacks(Status::Growth)));
}

int Entity::MaxShield() const {
    return std::max(0, SaturatingAdd(GetAttributeValue(Stat::BaseShield), Stacks(Status::Sturdy)));
}

// Unlike the other two bars, the growth is passed on uncapped: IncreaseMaxFrost has already
// limited it where a limit applies, and a monster's may grow without one.
int Entity::MaxFrost() const {
    return BarMaximum(*this, _FrostIncrease, Stat::MaxFrostBonus, Stat::EnemyMaxFrostBonus);
}

int Entity::MaxArcane() const {
    return BarMaximum(*this, CappedGrowth(_ArcaneIncrease), Stat::MaxArcaneBonus, Stat::EnemyMaxArcaneBonus);
}

int Entity::MaxShock() const {
    return BarMaximum(*this, CappedGrowth(_ShockIncrease), Stat::MaxShockBonus, Stat::EnemyMaxShockBonus);
}

// The bar empties by its old maximum, and is harder to fill from now on.
void Entity::IncreaseMaxFrost(EntityPtr applyingEntity) {
    // Read before the growth changes, since the bar must lose the amount that filled it: with an
    // old maximum of 10, a bar at 12 keeps 2.
    const int oldMaximum = MaxFrost();
    if (const auto* monster = EnemyStats()) {
        _FrostIncrease += FrostGrowthStep(*monster);
    } else {
        _FrostIncrease = CappedGrowth(_FrostIncrease + GameplaySettings::Instance()->MaxArcaneIncrease);
    }
    Combat().StartRoutine(ModifyStatus(-oldMaximum, HitResult::Hit, StatusType::Frost, applyingEntity));
    Combat().UIPlayerEntity()->CheckAlternateArt();
}

// The raw counter may pass the limit; MaxArcane caps it when it is read, and MaxShock does the
// same for the one below.
void Entity::IncreaseMaxArcane() { _ArcaneIncrease += GameplaySettings::Instance()->MaxArcaneIncrease; }
void Entity::IncreaseMaxShock() { _ShockIncrease += GameplaySettings::Instance()->MaxArcaneIncrease; }
// Empties the bars but leaves the growth of their maxima in place.
void Entity::ResetAllStatuses() { CurrentFrost = CurrentArcane = CurrentShock = 0; }

// ---- Health

float Entity::CurrentHealthRatio() const { return float(CurrentHealth) / MaxHealth(); }
// The limit itself counts as low: 12 health of 40 is enough.
bool Entity::IsOnLowHealth() const { return CurrentHealthRatio() <= LowHealthRatio; }
// Before initialization nobody counts as dead, though the health may still be zero. Berserk keeps
// an entity at zero alive, so this and IsBerserk are never true together.
bool Entity::IsDead() const { return _IsInit && CurrentHealth <= 0 && !HasEffect(Status::Berserk); }
bool Entity::IsBerserk() const { return _IsInit && CurrentHealth == 0 && HasEffect(Status::Berserk); }

// Only keeps the value between 0 and the maximum. No shield, trigger or death is involved.
void Entity::SetCurrentHealthDirectly(int health) { CurrentHealth = std::max(0, std::min(health, MaxHealth())); }

// Drops a change of zero, which ModifyHealthDirectly would treat as a hit and answer with a
// blocking result.
void Entity::ModifyHealth(int amount, HitResult result) {
    if (amount != 0) ModifyHealthDirectly(amount, result);
}

Entity::ShieldBlockingStatus Entity::ModifyHealthDirectly(int amount, HitResult result, bool ignoreDeath,
                                                          bool shouldCreateBloodBurst) {
    const bool isHealing = amount > 0 && IsAnyOf(result, HitResult::Heal, HitResult::HealIgnoreRecovery);
    // A berserk entity cannot be healed, which would lift it off zero and end that state.
    // Invincible stops damage but lets healing through.
    const bool isImmune = isHealing ? IsBerserk() : HasEffect(Status::Invincible);
    if (isImmune || (IsDead() && !ignoreDeath)) return ShieldBlockingStatus::None;

    auto blocking = ShieldBlockingStatus::None;
    if (isHealing) {
        Heal(amount, result);
    } else {
        blocking = TakeDamage(Saturate(amount), result, shouldCreateBloodBurst);
    }
    if (IsHero() && RecoverableMaxHealth() < MaxHealth()) Arena::StartTutorial(TutorialType::Recovery);
    return blocking;
}

void Entity::Heal(int amount, HitResult result) {
    const bool ignoresRecovery = result == HitResult::HealIgnoreRecovery;
    // Healing is limited by the missing health and, unless the result ignores recovery, by
    // RecoverableHealth. Healing 10 with 8 missing and 6 recoverable restores 6 and leaves an
    // excess of 4; ignoring recovery, it restores 8 and leaves 2.
    const int missing = std::max(0, RecoverableHealthIgnoringRecovery());
    const int healed = std::clamp(ignoresRecovery ? amount : std::min(amount, RecoverableHealth), 0, missing);
    CurrentHealth += healed;
    // Normal healing uses up its full amount, even the part that restored nothing. The other kind
    // only makes sure that no more stays recoverable than is still missing.
    RecoverableHealth =
        ignoresRecovery ? std::min(RecoverableHealth, missing - healed) : std::max(0, RecoverableHealth - amount);

    const int shield = SpendExcessHealing(*this, amount - healed);
    if (Arena::IsShowing()) Arena::ReportQuest(QuestType::Heal, healed, Faction());
    if (const auto view = ViewInFight(*this)) {
        view->Heal(healed);
        if (shield > 0) view->AddShield(shield);
    }
}

Entity::ShieldBlockingStatus Entity::TakeDamage(int amount, HitResult result, bool shouldCreateBloodBurst) {
    // Noted before the damage, so that GoBerserk runs on entering the state and not on each later
    // hit.
    const bool wasBerserk = IsBerserk();
    const bool bypassesShield = result == HitResult::SelfDamage;
    const int healthChange = bypassesShield ? amount : AbsorbWithShield(amount);
    // Judged by the shield left after absorbing. A hit of 8 on 8 shield is a perfect block, on 10
    // shield a full block, and on 5 shield no block, since 3 gets through.
    const auto blocking = bypassesShield || healthChange != 0 ? ShieldBlockingStatus::None
                          : result == HitResult::Evade        ? ShieldBlockingStatus::Evaded
                          : _CurrentShield == 0               ? ShieldBlockingStatus::PerfectBlock
                                                              : ShieldBlockingStatus::FullBlock;
    LoseHealth(-healthChange, shouldCreateBloodBurst);

    // Between fights, whoever dealt the blow ends the run.
    if (IsDead() && Arena::IsShowing()) Die(false);
    if (IsBerserk() && !wasBerserk) GoBerserk();
    if (const auto view = ViewInFight(*this)) view->TakeDamage(amount, result, Flinches(*this, result));
    return blocking;
}

// Returns the change of health that gets through.
int Entity::AbsorbWithShield(int amount) {
    const int oldShield = _CurrentShield;
    // Amounts are negative here. With 5 shield and a change of -8 the balance is -3: the shield
    // drops to 0, 5 count as blocked and -3 goes on to the health.
    const int balance = SaturatingAdd(oldShield, amount);
    SetShields(std::max(0, balance));

    const int blocked = std::abs(_CurrentShield - oldShield);
    DamageBlockedThisTurn = SaturatingAdd(DamageBlockedThisTurn, blocked);
    Arena::ReportQuest(QuestType::Block, blocked, Faction());
    Arena::ReportQuest(QuestType::BlockDamageInOneTurn, DamageBlockedThisTurn, Faction());
    return std::min(0, balance);
}

void Entity::LoseHealth(int loss, bool shouldCreateBloodBurst) {
    CurrentHealth = std::max(0, SaturatingAdd(CurrentHealth, -loss));
    if (CurrentHealth == 0 && IsHero()) TryReviveWithTimeRock(*this);
    // What was lost becomes recoverable, up to Recovery: with a limit of 10 and 7 recoverable, a
    // loss of 5 raises it to 10. A value already above the limit is left as it is.
    if (RecoverableHealth < Recovery()) {
        RecoverableHealth = std::min(Recovery(), SaturatingAdd(RecoverableHealth, std::abs(loss)));
    }
    if (loss <= 0) return;

    if (IsMonster()) {
        Combat().EnemyLostLifeThisTurn = true;
        // Feeds the DamageTaken triggers, which later subtract their price from it. The whole loss
        // counts, even beyond the health that was left.
        _DamageTakenThisCombat = SaturatingAdd(_DamageTakenThisCombat, loss);
    }
    if (Arena::IsUndecided()) ReactToHealthLoss(*this, shouldCreateBloodBurst);
}

void Entity::GoBerserk() {
    RemoveEffect(Status::Powerful, false);
    // Set directly because SetShields ignores a berserk entity. No shield trigger is raised by
    // this.
    _CurrentShield = 0;
    if (UIEntity) UIEntity->SetBerserkStatus(true);
}

void Entity::Die(bool forceDeath) {
    if (UIEntity) UIEntity->TriggerDieAnimation();
    // The death runs as its own routine, so callers continue without waiting for it.
    Combat().StartRoutine(Combat().OnEntityDeath(Self(), forceDeath));
}

// ---- Shield and mana

void Entity::SetShields(int value) {
    if (IsBerserk()) return;
    const int oldShield = _CurrentShield;
    const int gain = SaturatingAdd(value, -oldShield);

    if (gain > 0 && HasEffect(Status::Supercharged)) {
        // The gain becomes shock and the shield stays as it was. Losses take the other branch and
        // lower it as usual.
        TurnShieldIntoShock(*this, gain);
    } else {
        if (gain > 0 && IsHero() && Arena::IsShowing()) ShareShieldWithAllies(*this, gain);
        if (value <= 0 && oldShield > 0 && Arena::IsUndecided()) DrawCardsWithModifier(CardModifiers::DrawOnNoShield);
        _CurrentShield = value;
    }
    // Both are raised after every change, and IsMet compares the old shield with the current one,
    // so at most one of them can be met.
    RaiseTrigger(TriggerCondition::GainsShield, oldShield);
    RaiseTrigger(TriggerCondition::LosesShield, oldShield);
}

void Entity::AddShields(int amount) { SetShields(SaturatingAdd(_CurrentShield, amount)); }

void Entity::SetMana(int value) {
    // The new value is stored before any reaction runs, so they all see it. It cannot fall below
    // zero, but the maximum is not enforced here.
    const int oldMana = std::exchange(_Mana, std::max(value, 0));
    Arena::RefreshHandGlows();

    const int arcane = GetAttributeValue(Stat::ArcaneAppliedOnManaGain);
    if (arcane > 0 && _Mana > oldMana) {
        Combat().ApplyStatusToEnemies(arcane, StatusType::Arcane, EffectTargeting::Random, Self(), true);
    }
    // Reacts to the step from some mana to none. Setting zero again when it is already zero does
    // nothing.
    if (oldMana > 0 && _Mana == 0) ReactToEmptyMana(*this);
}

void Entity::AddMana(int amount) { SetMana(SaturatingAdd(_Mana, amount)); }

} // namespace Vesk
