// What follows a death: its bursts, the hero's rewards, and whether the fight goes on. Also rebirth in a new shape.
#include "combat/CardIds.h"
#include "combat/CombatTools.h"
#include "rules/combatants/EnemyEntity.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

constexpr float NecromancyDelay = 0.5f;
constexpr int HarvestedMana = 2;
constexpr int HarvestedCards = 1;

// Spores strengthen the dead one's side, and an explosion hurts the other.
void ShakeSurvivors(const EntityPtr& dead) {
    // Read once, so that every survivor gets the same amount.
    const int spores = dead->Stacks(Status::DeathSpores);
    const int explosion = dead->Stacks(Status::Unstable);
    for (const auto view : Field().IterateAll()) {
        const EntityPtr survivor = view->Entity;
        // Also passes over the dead one itself if its view is still on the field.
        if (!IsLiving(survivor)) continue;

        // The death of a summoned combatant doesn't set off this trigger. The routine is started
        // and not awaited, so the bursts don't wait for it.
        if (survivor->IsMonster() && dead->SpawnedMode == EntitySpawnMode::CombatStart) {
            Combat().StartRoutine(survivor->TryActivateTrigger(TriggerCondition::MonsterDies));
        }
        // If a monster dies with 2 Death Spores and 3 Unstable, the living monsters gain 2
        // Powerful each and everyone else on the field loses 3 health.
        const bool isSameSide = survivor->IsMonster() == dead->IsMonster();
        if (isSameSide && spores > 0) {
            PlayOn(*dead, Tuning().DeathSporesParticles());
            survivor->ApplyEffect(Status::Powerful, spores, dead);
        } else if (!isSameSide && explosion > 0) {
            PlayOn(*survivor, Tuning().ExplosionParticles());
            survivor->ModifyHealth(-explosion, HitResult::Hit);
        }
    }
}

// A monster waiting for its rebirth keeps the fight open even when the count is zero.
bool MonstersRemain() { return Combat().GetEnemyCount() > 0 || Field().FindMonsterWithRebirth(); }

Routine SpawnVoidSprite() {
    Field().CreateEntity(MakeShared<EnemyEntity>(Tuning().VoidSprite), EntitySpawnMode::PlayerSummonedAlly);
    co_await Wait(Tuning().TimeBetweenEffects);
}

Routine RewardKill(EntityPtr hero) {
    // A negative stat counts as 0, so a kill can't take anything away from the hero.
    const auto reward = [&](AttributeType stat) { return std::max(0, StatOf(hero, stat)); };

    hero->ApplyEffect(Status::Powerful, reward(AttributeType::PowerfulGainedAfterKill), hero);
    if (const int treasures = reward(AttributeType::CreateTreasureOnKill)) {
        co_await Combat().CreateCards(CatalogueCard(CardIds::Treasure), treasures, hero, EffectMode::CreateAndDraw);
    }
    hero->ApplyEffect(Status::Evasion, reward(AttributeType::EvasionOnKill), hero, EffectMode::ApplyEffectThisTurn);
    if (reward(AttributeType::Necromancy) > 0) {
        co_await Wait(NecromancyDelay);
        // Queued and not awaited, so the sprite arrives through the action queue and this routine
        // can finish first.
        Combat().PlayedCardsStack.Append(SpawnVoidSprite());
    }
    if (const int mana = reward(AttributeType::ManaGainedOnKill)) hero->AddMana(mana);
}

Routine MournAlly(EntityPtr ally, EntityPtr hero) {
    if (ally->HasEffect(Status::SpiritLink) && StatOf(hero, AttributeType::ArcaneTransformation) > 0) {
        co_await hero->ArcaneTransformation();
    }
    if (Combat().PlayerTurn() && StatOf(hero, AttributeType::AlliesHarvesting) > 0 && !hero->HasHarvestedAllyThisTurn) {
        // Set before the mana and the cards are given, so a second ally's death in the same turn
        // brings no second harvest.
        hero->HasHarvestedAllyThisTurn = true;
        hero->AddMana(HarvestedMana);
        Combat().PlayedCardsStack.InsertNext(hero->DrawCards(HarvestedCards));
    }
    hero->AddMana(StatOf(hero, AttributeType::ManaGainedOnAllyDeath));
    ReportQuest(QuestType::AllyDeaths, 1);
}

Routine ReactToDeath(EntityPtr dead, EntityPtr hero) {
    // One card for each mark, whichever side the dead one was on.
    if (const int marks = dead->Stacks(Status::Mark); marks > 0)
        Combat().PlayedCardsStack.InsertNext(hero->DrawCards(marks));
    // Only a dead monster brings these rewards. The two steps after it follow an ally's death as
    // well.
    if (dead->IsMonster()) co_await RewardKill(hero);
    hero->DrawCardsWithModifier(CardModifiers::DrawOnKill);
    co_await TriggerLinesInHand(hero, EffectModifiers::TriggerOnDeath);
}

// Rebirth is spent, and what the old shape was born with goes with it.
bool OutlastsShape(const AppliedEffect& slot, const EntityStatBlock* oldStats) {
    if (!slot.IsActive() || slot.EffectTag() != AppliedEffectTag::Buff || slot.EffectType() == Status::Rebirth)
        return false;
    // Stats of another kind list no permanent effects, so there the buff is kept.
    const auto* monster = dynamic_cast<const EnemyStatBlock*>(oldStats);
    return !monster ||
           std::ranges::count(monster->PermanentEffects, slot.EffectType(), &StartingAppliedEffect::EffectType) == 0;
}

void CarryOverBuffs(const Entity& from, Entity& to) {
    for (const AppliedEffect& slot : from.AppliedEffects) {
        if (!OutlastsShape(slot, from.Stats)) continue;
        // The two parts are carried over separately: a buff of 5 with 2 temporary becomes 3 that
        // last and 2 for this turn.
        to.ApplyEffect(slot.EffectType(), slot.Duration() - slot.TemporaryDuration());
        to.ApplyEffect(slot.EffectType(), slot.TemporaryDuration(), nullptr, EffectMode::ApplyEffectThisTurn);
    }
}

} // namespace

Routine CombatManager::OnEntityDeath(EntityPtr entity, bool forceDeath) {
    ShouldRefreshOpportunist = true;
    if (entity->IsHero()) {
        // The hero's death settles the fight at once, without bursts, counts or rewards.
        DecideFight();
        co_return;
    }

    if (entity->IsMonster() && entity->SpawnedMode == EntitySpawnMode::PlayerSummonedMonster) {
        ReportQuest(QuestType::KillSummonedEnemies, 1);
    }
    ++EnemyJustDied;
    ++DeathsThisTurn;
    // Comes before the outcome is worked out, because an explosion may kill further combatants.
    ShakeSurvivors(entity);

    // A summon on death holds the fight open until CheckForVictory is called after it. A forced
    // death ignores that summon, but not Rebirth.
    const bool willReturn = entity->HasEffect(Status::Rebirth) || (entity->HasSummonDeathTrigger && !forceDeath);
    // The last monster's death ends the fight, unless it has Rebirth. This is fixed before the
    // reactions run, and a death that ends the fight skips ReactToDeath.
    const bool endsFight = IsCombatOver || !(willReturn || MonstersRemain());
    if (!endsFight) co_await ReactToDeath(entity, Player);
    if (entity->IsAlly()) co_await MournAlly(entity, Player);
    UIPlayerEntity()->CheckAlternateArt();
    if (endsFight) DecideFight();
}

void CombatManager::CheckForVictory() {
    // Does nothing once the fight's screen has been left.
    if (IsInCombat && !MonstersRemain()) DecideFight();
}

void CombatManager::DecideFight() {
    // Serves victory and defeat alike: it only marks the fight as decided and doesn't say who won.
    IsCombatOver = true;
    HideTurnButtons();
}

void CombatManager::TransformEntity(EntityPtr oldEntity, const EntityStatBlock* newEntity, const UICardVFX* vfx) {
    // Fetched first, because the old entity loses its link to the view further down.
    const Ref<UIEntity> view = ViewOf(oldEntity);
    PlayVFX(vfx, view);

    const EntityPtr reborn = MakeShared<EnemyEntity>(newEntity);
    // Set for a rebirth during the monsters' turn, or when the new shape's stats ask for it.
    reborn->SummoningSickness = MonsterTurn() || newEntity->StunOnRebirth;
    view->Initialize(reborn, /*initializeEntity=*/true, /*upgradeCards=*/false, /*healthRatio=*/1, /*positionIndex=*/0,
                     /*rebirth=*/true);
    // Must come before the reset below, which empties the effects it copies from.
    CarryOverBuffs(*oldEntity, *reborn);
    oldEntity->ResetAppliedEffects();
    // The view now belongs to the new entity, so the old one must no longer lead to it.
    oldEntity->UIEntity = nullptr;

    if (reborn->IsMonster() && IsIdolActivated(IdolType::Hunger)) {
        // The new entity has attributes of its own, so the idol's bonus has to be added to them
        // here.
        reborn->GetAttribute(AttributeType::ExcessHealingShieldBonus).AddFlatValueBonus(1);
    }
    view->RefreshNextMove();
}

} // namespace Vesk
