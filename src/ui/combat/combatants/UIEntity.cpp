// Binding, bars, clips and tooltips of the combatant view.
#include "ui/combat/combatants/UIEntity.h"

#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "engine/animation/Clip.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/backdrop/UICombatBackgroundManager.h"
#include "ui/combat/combatants/NextMoveHolder.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk {
namespace {

constexpr float GlidePerFrame = 0.05f;
constexpr float WideIceScale = 1.75f;
constexpr float KeywordsLift = 50;

bool IsBlinded() { return Arena::HasWeather(WeatherType::BlindingClouds); }

} // namespace

void UIEntity::Initialize(EntityPtr entity, bool initializeEntity, bool upgradeCards, float healthRatio,
                          int positionIndex, bool rebirth, bool summon) {
    Entity = std::move(entity);
    if (!Entity) return SetActive(false);

    FitToCombatant();
    SetActive(true);
    SetBerserkStatus(false);
    SetFreezingStatus(false);
    StopForceStatusBars();

    Entity->UIEntity = this;
    if (initializeEntity) Entity->Initialize(upgradeCards, healthRatio, rebirth, summon);

    BindBars();
    ResetNumbers();
    ResetAppliedEffectIcons();
    ShowSprite(positionIndex);
    FitToFigure();
    CheckAlternateArt();
    RefreshAppliedEffectIcons();
    RefreshSupercharged();
    RefreshSelected();
    TakeRestPose();
}

void UIEntity::ShowSprite(int positionIndex) {
    if (Entity->IsHero()) return SpriteController()->Initialize(dynamic_cast<const PlayerStatBlock*>(Entity->Stats));
    SpriteController()->Initialize(Entity->EnemyStats(), IsBlinded(), positionIndex,
                                   GameplayCoordinator::Instance()->CurrentLayer());
}

Ref<UIEntitySpriteController> UIEntity::SpriteController() const {
    return Entity && Entity->IsWideSprite() ? _SpriteControllerWide : _SpriteController;
}

bool UIEntity::IsLarge() const { return Entity->Stats->CombatWidth > 1; }

// Heroes are drawn facing right, and everyone else facing left.
float UIEntity::Facing() const { return _IsPlayer != SpriteController()->IsFlipped() ? 1 : -1; }

void UIEntity::Update() {
    StackStatusBars();
    if (std::exchange(_ShouldRefreshIcons, false) && Entity) RebuildIconRow();
    StartWaitingNumber();
    Glide();
}

void UIEntity::OnDisable() {
    SetFreezingStatus(false);
    SetBerserkStatus(false);
}

// ---- Place

void UIEntity::TeleportToTargetSlide() { Node().AnchoredPosition = TargetSlidePosition; }

void UIEntity::Glide() {
    Vec2& position = Node().AnchoredPosition;
    if (!Entity || Entity->IsDead() || Approximately(position.X, TargetSlidePosition.X)) return;
    position = Lerp(position, TargetSlidePosition, GlidePerFrame);
}

void UIEntity::SpawnIsland() {
    if (_Island && _Island->Parent() == &Node()) HideOffscreen(_Island);
    _Island = CombatManager::Instance()->CombatBackgroundManager->ShowIsland(IsLarge(), Node());
}

// ---- Bars

void UIEntity::BindBars() {
    for (const Ref<UIHealthBar>& bar : {_HealthBar, _ArcaneBar, _ShockBar, _FrostBar}) {
        bar->SetEntity(Entity);
        bar->ResetValue();
    }
}

Ref<UIHealthBar> UIEntity::GetStatusBar(StatusType status) const {
    switch (status) {
        case StatusType::Frost: return _FrostBar;
        case StatusType::Arcane: return _ArcaneBar;
        case StatusType::Shock: return _ShockBar;
        default: return nullptr;
    }
}

void UIEntity::ForceShowStatusBars() {
    for (const auto& bar : StatusBars()) bar->ForceShow();
}

void UIEntity::StopForceStatusBars() {
    for (const auto& bar : StatusBars()) bar->ShouldShow = false;
}

void UIEntity::TryHideStatusBars() {
    for (const auto& bar : StatusBars()) bar->TryHide();
}

void UIEntity::PreviewHealthChange(int healthChange) {
    _HealthBar->SetPreviewValue(SaturatingAdd(Entity->CurrentHealth, healthChange));
}

void UIEntity::ResetPreviewHealthChange() { _HealthBar->ResetPreviewValue(); }

void UIEntity::StartHealthBarMoveTimer() { _HealthBar->StartMoveTimer(); }

// ---- Intents

const std::array<NextMove, UIEntity::IntentSlots>& UIEntity::NextMoves() const { return _NextMoveHolder->NextMoves; }

const std::array<AppliedEffectType, UIEntity::IntentSlots>& UIEntity::NextMoveEffects() const {
    return _NextMoveHolder->NextMoveEffects;
}

void UIEntity::RefreshNextMove() {
    RefreshNextMove(false, false);
    RefreshNextMove(true, false);
    RefreshKeywords();
}

void UIEntity::RefreshNextMove(bool opportunist, bool forceOpportunist) {
    if (!Entity || !IsActive() || Entity->IsHero()) return;
    FitToFigure();
    NextMoveHolder& row = opportunist ? *_OpportunityMoveHolder : *_NextMoveHolder;

    if (opportunist) {
        const bool lurks = forceOpportunist || Entity->HasEffect(AppliedEffectType::Opportunist);
        if (!lurks || Entity->IsFrozen()) return row.Show({}, false);
    } else if (Entity->IsFrozen() || Entity->SummoningSickness) {
        return row.Show({{NextMove::Nothing}}, false);
    }

    const bool withMarker = opportunist || Entity->HasEffect(AppliedEffectType::Frenzy);
    if (IsBlinded()) return row.Show({{NextMove::Unknown}}, withMarker);
    const CardPtr card = opportunist ? Entity->GetOpportunityAttack() : Entity->GetNextCard();
    row.Show(ReadIntents(card, Entity, IntentSlots), withMarker);
}

// ---- The target mark

void UIEntity::SetSelected(bool selected) { SetSelected(selected, Color::Black()); }

void UIEntity::SetSelected(bool selected, Color color) {
    SpriteController()->SetOutlineColor(selected ? color : UIEntitySpriteController::BaseOutlineColor);
    Selected = selected;
    if (selected) return;
    TryHideStatusBars();
    RefreshNextMove(true, false);
}

void UIEntity::RefreshSelected() { SetSelected(Selected, SpriteController()->OutlineColor()); }

// ---- Clips

void UIEntity::TakeRestPose() {
    _Animation->Stop();
    for (const char* clip : {"Attack", "TakeDamage", "Die"}) _Animation->Sample(clip, 0);
}

void UIEntity::PlayClip(std::string_view name) {
    // Only the end of its clip ends a death, so a last attack must not cut that short.
    if (_Animation->IsPlaying("Die") || _Animation->IsPlaying("DieBoss")) return;
    TakeRestPose();
    _Animation->Restart(name);
}

void UIEntity::TriggerAttackAnimation() { PlayClip(Entity->IsWideSprite() ? "AttackBoss" : "Attack"); }

void UIEntity::TriggerTakeDamageAnimation() { PlayClip(IsLarge() ? "TakeDamageBoss" : "TakeDamage"); }

void UIEntity::TriggerDieAnimation() { PlayClip(IsLarge() ? "DieBoss" : "Die"); }

void UIEntity::OnDeathAnimationFinished() {
    const auto& combat = CombatManager::Instance();
    if (Entity && Entity->IsMonster()) combat->PlayedCardsStack.InsertNext(Entity->TransferDebuffs());

    // A reborn combatant may be given a new island.
    const Ref<Engine::Node> island = std::exchange(_Island, nullptr);
    if (island && island->Parent() == &Node()) HideOffscreen(island);

    // Its tooltip goes with it, for the view no longer answers to the pointer that would close it.
    HideKeywords();
    if (Entity && Entity->HasEffect(AppliedEffectType::Rebirth)) {
        combat->TransformEntity(Entity, Entity->Stats->RebornEntity, Entity->Stats->RebornVFX());
    } else {
        SetActive(false);
    }
    combat->BattlefieldPositions->ClearListsInCombat();
}

// ---- Looks

void UIEntity::SetFreezingStatus(bool frozen) {
    if (Entity) _FreezingAnimation->Scale.X = Entity->IsWideSprite() ? WideIceScale : 1;
    _SpriteController->SetFrozen(frozen);
    _SpriteControllerWide->SetFrozen(frozen);
    // Switched off first, so that the ice grows anew.
    _FreezingAnimation->SetActive(false);
    _FreezingAnimation->SetActive(frozen);
    if (!frozen && Entity && Entity->IsBerserk()) SetBerserkStatus(true);
}

void UIEntity::SetBerserkStatus(bool berserk) {
    _SpriteController->SetBerserk(berserk);
    _SpriteControllerWide->SetBerserk(berserk);
}

// ---- Tooltips

// Its figure is fading or gone, but the pointer may still land where it stood.
bool UIEntity::HasLostItsCombatant() const { return !Entity || Entity->IsDead(); }

void UIEntity::OnFigureEntered() {
    if (HasLostItsCombatant()) return;
    // Whoever drops a card here wants to see it land, and one who comes back from the tooltip keeps its page.
    const auto& panel = CombatManager::Instance()->EntityKeywords;
    if (Utils::IsMobile() || NativeTouchReader::Instance()->HasJustLetGo() || panel->CurrentEntity == Entity) return;
    ShowKeywords();
}

// A lifted finger stays on what it tapped, and leaves it only with the next tap, which goes on to its own target.
// The tooltip stands over the combatant, and one who reads it or turns its page has not left.
void UIEntity::OnFigureLeft() {
    if (HasLostItsCombatant()) return;
    if (!CombatManager::Instance()->EntityKeywords->IsPointedAt()) HideKeywords();
}

bool UIEntity::IsPointedAt() const {
    const auto& reader = NativeTouchReader::Instance();
    return reader && reader->IsPointingAt(*_NTButton);
}

void UIEntity::OnEntityTapped() {
    if (HasLostItsCombatant()) return;
    const auto& panel = CombatManager::Instance()->EntityKeywords;
    if (panel->CurrentEntity == Entity && panel->HasNextPage()) return panel->NextPage();
    ShowKeywords();
}

// The combatant's own tooltip stands over it; the panel keeps itself inside the screen.
void UIEntity::ShowKeywords() {
    const auto& panel = CombatManager::Instance()->EntityKeywords;
    panel->Refresh(Entity);
    if (!panel->IsHidden) panel->Node().SetPosition(Node().Position() + Vec2{0, KeywordsLift});
}

// An open tooltip must not go on explaining last turn's intents and statuses.
void UIEntity::RefreshKeywords() {
    if (Entity && CombatManager::Instance()->EntityKeywords->CurrentEntity == Entity) ShowKeywords();
}

void UIEntity::HideKeywords() {
    const auto& panel = CombatManager::Instance()->EntityKeywords;
    if (panel->CurrentEntity == Entity) panel->Hide();
}

void UIEntity::ExplainStatus(const AppliedEffect& effect) const {
    const auto& panel = CombatManager::Instance()->AppliedEffectKeywords;
    panel->Refresh(effect, Entity->Faction());
    PlaceTooltip(*panel);
}

void UIEntity::PlaceTooltip(UIKeywordDescriptionPanel& panel) const {
    panel.KeepBeside(Node(), Node().Position().X < 0);
}

} // namespace Vesk
