// Statuses and bars as they reach a combatant, and the reactions to evading, switching stance and dying.
#include "combat/CombatManager.h"
#include "core/RandomPicks.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/cards/ValueMath.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Arena::Combat;
using Stat = AttributeType;
using Status = AppliedEffectType;

constexpr int FreezeDuration = 2;
constexpr int FreezeDurationInOwnTurn = 4; // the end of that turn takes half of it at once
constexpr float PauseBeforeThaw = 0.5f;
constexpr float PauseAfterThaw = 0.25f;
constexpr float PauseBeforeTransfer = 0.15f;
constexpr float PauseAfterTransformation = 0.2f;

void SpendWard(Entity& entity, Status ward, const UICardVFX* vfx) {
    entity.GetEffect(ward).ModifyDuration(-1, true);
    entity.RefreshEffectIcons();
    Arena::PlayOn(entity, vfx);
}

// Purity stops a debuff and Nullify a buff, each at the price of a stack.
bool WardOff(Entity& entity, Status type) {
    const auto tag = entity.GetEffect(type).EffectTag();
    const auto& settings = *GameplaySettings::Instance();
    // Fatigue passes through Purity, as Invincible passes through Nullify further down. One stack
    // of the ward stops the whole application, so 5 stacks of a debuff cost a single Purity.
    if (tag == AppliedEffectTag::Debuff && type != Status::Fatigue && entity.HasEffect(Status::Purity)) {
        SpendWard(entity, Status::Purity, settings.PurityParticles());
        return true;
    }
    if (tag == AppliedEffectTag::Buff && type != Status::Invincible && entity.HasEffect(Status::Nullify)) {
        SpendWard(entity, Status::Nullify, settings.HollowParticles());
        return true;
    }
    return false;
}

void DrawCardsThatAnswer(Status type) {
    Combat().Player->DrawCardsWithModifier(CardModifiers::DrawOnEffectApplied, type);
}

void ReactToFreeze(Entity& frozen, const Entity& applier) {
    if (frozen.IsMonster()) {
        DrawCardsThatAnswer(Status::Frozen);
        Arena::ReportQuest(QuestType::FreezeEnemies, 1, applier.Faction());
        return;
    }
    for (const auto& monster : Arena::Field().IterateFaction(Faction::Monster).Entities()) {
        // Monsters without IceEater pass 0 here, which ApplyEffect ignores.
        monster->ApplyEffect(Status::Powerful, monster->Stacks(Status::IceEater), frozen.Self());
    }
    Arena::RefreshHandGlows();
    if (frozen.IsHero()) Arena::StartTutorial(TutorialType::Frozen);
}

// The bar never falls below zero, so 3 less 5 gives 0, and it saturates where a plain sum would
// overflow. It is not capped at the maximum, which callers compare against themselves.
void MoveBar(int& bar, int amount) { bar = std::max(0, SaturatingAdd(bar, amount)); }

void FulfilCondition(const CardPtr& card) {
    if (card) card->JustFulfilledCondition = true;
}

Routine Freeze(EntityPtr entity, EntityPtr applier, CardPtr card) {
    const bool isActing = !entity->IsHero() && Combat().CurrentTurnEntity == entity;
    // Must be read before ApplyEffect, which spends the stack of Purity and could leave none to
    // see.
    const bool isBlocked = entity->HasEffect(Status::Purity);
    entity->ApplyEffect(Status::Frozen, isActing ? FreezeDurationInOwnTurn : FreezeDuration, applier);
    if (isBlocked) {
        co_await Wait(PauseBeforeThaw);
        entity->IncreaseMaxFrost(applier);
        co_await Wait(PauseAfterThaw);
    }
    if (!entity->IsHero() && entity->UIEntity) entity->UIEntity->RefreshNextMove();
    // The rewards come even when Purity stopped the freeze, but the card's condition below counts
    // as fulfilled only if the freeze took hold.
    if (applier && (applier->IsHero() || applier->IsAlly())) co_await Combat().Player->GainStatusTriggerRewards();
    if (!isBlocked) FulfilCondition(card);
}

void Thaw(Entity& entity) {
    entity.RemoveEffect(Status::Frozen, false);
    if (entity.UIEntity) entity.UIEntity->SetFreezingStatus(false);
}

void RaiseRandomStatus(Entity& entity) {
    std::vector<Status> candidates;
    for (const auto& effect : entity.AppliedEffects) {
        if (effect.IsActive() && effect.Data().CanBeIncreased) candidates.push_back(effect.EffectType());
    }
    // Without an active effect that may be increased, nothing happens.
    if (candidates.empty()) return;
    entity.GetEffect(PickAtRandom(candidates)).ModifyDuration(1, true);
    entity.RefreshEffectIcons();
}

CardData* LinkedData(const Card& card) {
    const int id = card.Data()->LinkedCardID;
    // A negative id means that the card has no linked card and is left as it is.
    return id >= 0 ? Arena::CatalogueCard(id) : nullptr;
}

void TurnIntoLinkedCards(const std::vector<CardPtr>& pile) {
    for (const auto& card : pile) {
        auto* linked = LinkedData(*card);
        if (!linked) continue;
        // Read before the data is swapped, so that it describes the old card; the new form then
        // carries the upgrade over as a temporary one.
        const bool wasUpgraded = card->IsUpgraded();
        card->SetOverrideData(linked);
        card->TemporaryUpgrade = wasUpgraded;
    }
}

} // namespace

int Entity::Bar(StatusType status) const {
    switch (status) {
        case StatusType::Frost: return CurrentFrost;
        case StatusType::Arcane: return CurrentArcane;
        case StatusType::Shock: return CurrentShock;
        default: return 0;
    }
}

bool Entity::HasStatusOfType(StatusType status, int value) const {
    // The comparison is strict: with 5 frost, a value of 4 holds and a value of 5 does not. A
    // value of 0 asks whether the bar holds anything.
    return status != StatusType::NONE && Bar(status) > value;
}

void Entity::RefreshEffectIcons() const {
    if (UIEntity) UIEntity->RefreshAppliedEffectIcons();
}

void Entity::ApplyEffect(Status type, int duration, EntityPtr sourceEntity, EffectMode mode) {
    // Comes before the wards, so an application of 0 stacks costs no Purity or Nullify. Callers
    // rely on this and pass stats that may be zero.
    if (duration == 0 || !UIEntity) return;
    // Supercharged blocks gains of Energy only; a negative duration still goes through.
    if (type == Status::Energy && duration > 0 && HasEffect(Status::Supercharged)) return;
    if (WardOff(*this, type)) return;

    if (IsMonster() && IsAnyOf(type, Status::Shocked, Status::Bleed)) DrawCardsThatAnswer(type);
    if (type == Status::Fatigue) Arena::StartTutorial(TutorialType::Fatigue);

    // Without a source, the combatant counts as having applied the effect to itself.
    const auto applier = sourceEntity ? sourceEntity : Self();
    GetEffect(type).Apply(applier, duration, mode);
    UIEntity->ApplyEffect(duration, GetEffect(type));
    if (type == Status::Frozen) ReactToFreeze(*this, *applier);
    // Raised last, so that triggers on an effect's value see the new one.
    RaiseTrigger(TriggerCondition::EffectReachesValue);
}

void Entity::RemoveEffect(Status type, bool triggerRemoved) {
    GetEffect(type).RemoveEffect(triggerRemoved);
    RefreshEffectIcons();
}

// Moves one bar and sets off what a full bar brings. Frost and arcane are resolved before this
// returns, whereas shock only sets ShouldShock and leaves the start of TriggerShock to the caller,
// as FillBarsOnDraw does.
Routine Entity::ModifyStatus(int amount, HitResult result, StatusType status, EntityPtr applyingEntity, CardPtr card) {
    if (amount == 0 || IsDead()) co_return;
    if (result == HitResult::Evade) {
        if (UIEntity) UIEntity->TakeDamage(0, HitResult::Evade, true);
        co_return;
    }

    if (status == StatusType::Shock) {
        MoveBar(CurrentShock, amount);
        if (CurrentShock >= MaxShock()) {
            ShouldShock = true;
            FulfilCondition(card);
        }
    } else if (status == StatusType::Arcane) {
        MoveBar(CurrentArcane, amount);
        // The flag keeps arcane gained during a running trigger from starting another inside it.
        if (CurrentArcane >= MaxArcane() && !ArcaneTriggerInProgress) {
            co_await Combat().TriggerArcane(Self(), applyingEntity, card);
            FulfilCondition(card);
        }
    } else if (status == StatusType::Frost) {
        // Only gains are reduced while frozen; losses count in full.
        if (amount > 0 && IsFrozen()) amount = RoundToInt(amount * ValueMath::FrostShareWhileFrozen);
        MoveBar(CurrentFrost, amount);
        // Taken after the move. A frozen combatant whose bar drops below its maximum thaws at
        // once, and one that stays full is not frozen again.
        const bool isFull = CurrentFrost >= MaxFrost();
        if (isFull && !IsFrozen()) {
            co_await Freeze(Self(), applyingEntity, card);
        } else if (!isFull && IsFrozen()) {
            Thaw(*this);
        }
    }

    // Counts gains only, and frost on a frozen target at its reduced amount. The sum covers all
    // three bars, since they share one total.
    if (applyingEntity && amount > 0) {
        int& applied = applyingEntity->StatusAppliedThisTurn;
        applied = SaturatingAdd(applied, amount);
        Arena::ReportQuest(QuestType::ApplyStatusInOneTurn, applied, applyingEntity->Faction());
    }
}

Routine Entity::GainStatusTriggerRewards() {
    AddMana(GetAttributeValue(Stat::ManaBonusWhenTriggeringStatus));
    ApplyEffect(Status::Growth, GetAttributeValue(Stat::GrowthOnStatusTriggered));
    ApplyEffect(Status::Sturdy, GetAttributeValue(Stat::SturdyOnStatusTriggered));
    AddShields(GetAttributeValue(Stat::ShieldOnStatusTriggered));
    // Stats of 0 need no check: ApplyEffect returns on 0 stacks, and this draw then makes no pass
    // through its loop.
    co_await DrawCards(GetAttributeValue(Stat::DrawCardOnStatusTriggered));
    RefreshEffectIcons();
}

void Entity::OnEvade() {
    constexpr std::array Rewards{Status::Wits, Status::Critical, Status::Lethal, Status::Mighty};
    DrawCardsWithModifier(CardModifiers::DrawOnEvade);
    // Each stack is picked on its own, so a stat of 2 may give two different effects or the same
    // one twice.
    for (int i = GetAttributeValue(Stat::GainEffectOnEvade); i > 0; --i) ApplyEffect(PickAtRandom(Rewards), 1);
}

void Entity::HandleStanceSwitched() {
    // Only a switch that leaves the combatant in StrikeStance raises an effect.
    if (GetAttributeValue(Stat::IncreaseBuffOnStanceSwitch) > 0 && BuffCount > 0 && HasEffect(Status::StrikeStance)) {
        RaiseRandomStatus(*this);
    }
    // Despite its name, this stat heals.
    const int healing = GetAttributeValue(Stat::GainManaOnStanceSwitch);
    if (healing > 0) ModifyHealthDirectly(healing, HitResult::Heal);

    // Walks a copy, because the effects started here may change the hand.
    for (const auto& card : std::vector(Hand)) {
        for (auto& line : card->Effects()) {
            if (line.Modifiers != EffectModifiers::TriggerOnStanceSwitched) continue;
            Combat().StartRoutine(Combat().TriggerCardEffect(&line, Self(), card));
        }
    }

    if (UIEntity) UIEntity->RefreshAstral();
    Arena::PlayOn(*this, GameplaySettings::Instance()->BuffBaseParticles());
    Arena::HandView().RefreshCardCosts();
    Arena::RefreshHandGlows();
}

// A share of a dying monster's debuffs passes to one of the survivors.
Routine Entity::TransferDebuffs() {
    // The stat is a percentage: 50 becomes a share of 0.5, and 4 stacks pass on 2.
    const float share = Arena::HeroStat(Stat::DyingEnemiesDebuffTransfer) * 0.01f;
    if (share <= Epsilon) co_return;

    // Noted down before the pause, during which the dying monster's effects could change.
    std::vector<std::pair<Status, int>> debuffs;
    for (const auto& effect : AppliedEffects) {
        if (effect.IsActive() && effect.EffectTag() == AppliedEffectTag::Debuff) {
            debuffs.emplace_back(effect.EffectType(), effect.Duration());
        }
    }
    co_await Wait(PauseBeforeTransfer);

    // Looked up after the pause, so the heir is chosen among those on the field by then, without
    // the dying monster itself.
    auto survivors = Arena::Field().IterateFaction(Faction::Monster).Entities();
    std::erase(survivors, Self());
    if (survivors.empty()) co_return;
    const auto heir = PickAtRandom(survivors);
    // A share that rounds to 0, such as a quarter of 1 stack, is dropped by ApplyEffect.
    for (const auto& [type, stacks] : debuffs) heir->ApplyEffect(type, RoundToInt(share * stacks), Arena::Hero());
    heir->RefreshEffectIcons();
    heir->UIEntity->RefreshNextMove();
}

Routine Entity::ArcaneTransformation() {
    // Stays set across all the waits below, until every card has been changed and ArcaneRage
    // applied.
    Combat().OngoingTransformation = true;
    TurnIntoLinkedCards(Deck);
    TurnIntoLinkedCards(DiscardPile);
    // Cards in the piles just swap their data, but those in hand go through TransformCard one
    // after another. The loop walks a copy, as that call may alter the hand.
    for (const auto& card : std::vector(Hand)) {
        CardEffect line;
        line.Mode = EffectMode::TransformCard;
        line.PrefabCard = LinkedData(*card);
        if (!line.PrefabCard) continue;
        // Awaited, so `line` is still there for as long as the call uses its address.
        co_await Combat().TransformCard(card, Self(), &line, CardData::NoCard, card->IsUpgraded(), false);
    }
    Arena::PlayOn(*this, GameplaySettings::Instance()->ArcaneTransformation());
    co_await Wait(PauseAfterTransformation);
    ApplyEffect(Status::ArcaneRage, 1);
    Combat().OngoingTransformation = false;
}

} // namespace Vesk
