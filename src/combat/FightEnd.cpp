// Victory and defeat: clearing up, writing the profile, and handing the run on to its next screen.
#include "app/audio/AudioManager.h"
#include "combat/CombatTools.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/audio/AudioSource.h"
#include "rewards/RunInventory.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rules/battlefield/WeatherPseudoEntity.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/backdrop/UICombatBackgroundManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UICardVFX.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

constexpr float VictoryTime = 2.8f;
constexpr float TimeBeforeDefeatChime = 1;
constexpr float TimeAfterDefeatChime = 2;
constexpr int RushDepthWithoutVortex = 3;
constexpr int RushDepthWithVortex = 4;

void TendWounds(Entity& hero) {
    if (hero.IsBerserk()) {
        hero.RemoveEffect(AppliedEffectType::Berserk, true);
        hero.ModifyHealthDirectly(1, HitResult::Heal, /*ignoreDeath=*/true);
    }
    if (const int healing = hero.GetAttributeValue(AttributeType::EndOfCombatHealing); healing > 0) {
        hero.ModifyHealthDirectly(healing, HitResult::HealIgnoreRecovery, /*ignoreDeath=*/true);
    }
}

void DropShieldAndStatuses(Entity& hero) {
    hero.SetShields(0);
    hero.ResetAppliedEffects();
}

void ResetRunDeck() {
    for (const CardPtr& card : RunInventory::Instance()->CurrentDeck) card->ResetCombat(/*fullReset=*/true);
}

// On the coordinator, so that the music outlasts the fight's screen.
RoutineHandle PlayVictoryMusic() {
    auto& areaTheme = GameplayEventSettings::Instance()->CurrentAreaSettings()->Soundtracks.front();
    return GameplayCoordinator::Instance()->StartRoutine(
        AudioManager::Instance()->StartSoundtrack(&areaTheme, AudioSettings::Instance()->VictoryChime));
}

void RewardBossKill(PlayableCharacter hero) {
    SaveData& profile = SaveLoad::Data();
    ReportQuest(QuestType::DefeatBossesWithCharacter, Index(hero));
    if (profile.Quickplay) ReportQuest(QuestType::Quickplay, 1);
    profile.QuestRerolls = std::min(profile.QuestRerolls + 1, profile.UnlockedQuestSlots);
}

void RecordWonRun() {
    SaveData& profile = SaveLoad::Data();
    const bool isDeepest = profile.CurrentDepth == ProgressionSettings::Instance()->MaxDepth;
    if (isDeepest) profile.MaxShrineVictory = std::max(profile.MaxShrineVictory, int(profile.ActivatedIdols.size()));
    if (profile.Quickplay && !profile.RushMode) {
        profile.HasWonQuickplay = true;
        if (isDeepest) ++profile.QuickplayVictories;
    }
    const auto* adventure = AdventureSettings::Instance()->CurrentAdventure();
    if (adventure && adventure->FinalBossOverride) profile.CurrentAdventureProgress = 1;
}

} // namespace

void CombatManager::DropPendingActions() {
    PlayedCardsStack.Clear();
    CloseBatch();
}

// Nothing of a fight that is left goes on: a move cut short, or a reaction to it, would play against a hero that the
// run may already have let go. The routine that leaves is the last to be stopped, once its step is done.
void CombatManager::LeaveFight(AbstractScriptableEvent* nextEvent) {
    StopAllRoutines();
    IsInCombat = false;
    _EndTimerRunning = false;
    GameplayCoordinator::Instance()->StartRoutine(GameplayCoordinator::Instance()->Transition(nextEvent));
}

// ---- Victory ----

void CombatManager::DEBUG_WinCombat() {
    if (IsInCombat) StartRoutine(WinCombat());
}

Routine CombatManager::WinCombat() {
    if (std::exchange(_EndTimerRunning, true)) co_return;

    DecideFight();
    ClearUpAfterVictory();
    _VictoryMusic = PlayVictoryMusic();
    _VictoryAnimationObject->SetActive(true);
    if (IsAnyOf(_CurrentEvent->EncounterType, MapType::End, MapType::MiddleBoss)) RewardBossKill(Player->Character());
    co_await Wait(VictoryTime);

    for (const auto& vfx : _CardVFXs) vfx->Hide();
    _VictoryAnimationObject->SetActive(false);
    SetCurrentActiveCard(nullptr, /*setCardDragger=*/true);
    _EndOfTurnGlow->SetActive(false);
    EntityKeywords->Hide();
    WeatherPseudoEntity->ResetVisuals();
    CurrentWeatherSettings = nullptr;
    LeaveFight(SettleVictory());
}

void CombatManager::ClearUpAfterVictory() {
    DropPendingActions();
    TargetingArrow->HideArrow();
    CardDiscarder->DeActivate();
    GameplayCoordinator::Instance()->CardDisplayer->ClosePanel();

    TendWounds(*Player);
    DropShieldAndStatuses(*Player);
    CombatBackgroundManager->OnCombatEnded();
    HandView().DiscardHand(/*triggerEffects=*/false, /*endOfCombat=*/true);
    SetCurrentActiveCard(nullptr, /*setCardDragger=*/true);
    WaitingForDiscard = false;
    Player->OnEndCombat();
    ResetRunDeck();
}

// Records what the victory means for the run, and says which event comes next.
AbstractScriptableEvent* CombatManager::SettleVictory() {
    if (GetShouldEndRun()) {
        RecordWonRun();
        _EndOfRunEvent->Victory = true;
        _EndOfRunEvent->NewDepthUnlocked = false;
        _EndOfRunEvent->LastCombat = _CurrentEvent;
        return _EndOfRunEvent.get();
    }
    _EndOfRunEvent->KillingEntity = nullptr;
    const bool failedAdventure = _CurrentEvent->NextEventIfFail && !CompletedAdventureRequirements;
    return failedAdventure ? _CurrentEvent->NextEventIfFail : _CurrentEvent->NextEvent;
}

bool CombatManager::GetShouldEndRun() const {
    if (_CurrentEvent->EncounterType != MapType::End) return false;

    const GameplayCoordinator& run = *GameplayCoordinator::Instance();
    const SaveData& profile = SaveLoad::Data();
    if (!profile.RushMode) return run.CurrentDepth() == run.MaxDepth;
    return profile.CurrentDepth == RushDepthWithoutVortex ||
           (profile.CurrentDepth == RushDepthWithVortex && run.CurrentArea == AreaType::TheVortex);
}

// ---- Defeat ----

void CombatManager::Defeat() {
    if (!IsInCombat || _EndTimerRunning) return;

    _DefeatAnimationObject->SetActive(true);
    StartRoutine(DefeatTransition(/*abandoned=*/false));
    DropShieldAndStatuses(*Player);
    ResetRunDeck();
    GameplayCoordinator::Instance()->CardDisplayer->ClosePanel();
}

// An abandon overtakes a victory that is being shown, which is stopped as the fight is left and so hands nothing on,
// and whose music does not come up over the end of the run. A fallen hero's run ends in its own defeat.
Routine CombatManager::DefeatTransition(bool abandoned) {
    if (std::exchange(_EndTimerRunning, true)) {
        if (!abandoned || Player->IsDead()) co_return;
        _VictoryMusic.Stop();
    }

    DecideFight();
    DropPendingActions();
    Time::SetScale(1);
    const auto audio = AudioManager::Instance();
    audio->FadeOutCurrentTrack();

    if (abandoned) {
        _EndOfRunEvent->KillingEntity = nullptr;
    } else {
        co_await Wait(TimeBeforeDefeatChime);
    }
    audio->UIAudioSource->PlayOneShot(AudioSettings::Instance()->DefeatChime, audio->CurrentMusicVolume);
    if (!abandoned) co_await Wait(TimeAfterDefeatChime);

    _DefeatAnimationObject->SetActive(false);
    _VictoryAnimationObject->SetActive(false);
    TransitionToDefeat();
}

void CombatManager::TransitionToDefeat() {
    _EndOfRunEvent->Victory = false;
    _EndOfRunEvent->NewDepthUnlocked = false;
    LeaveFight(_EndOfRunEvent.get());
}

} // namespace Vesk
