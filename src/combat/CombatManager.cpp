// Sets a fight up, and does the controller's work of every frame.
#include "combat/CombatManager.h"

#include "app/SceneCoordinator.h"
#include "app/options/SettingsManager.h"
#include "app/tutorials/TutorialManager.h"
#include "combat/CombatTools.h"
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/WeatherSettings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rules/battlefield/ShrinePseudoEntity.h"
#include "rules/battlefield/WeatherPseudoEntity.h"
#include "rules/combatants/EnemyEntity.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "ui/combat/backdrop/UICombatBackgroundManager.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICreatedCards.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/combat/items/UIActiveTrinket.h"
#include "ui/combat/items/UISmallInventoryGrid.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

// Prepares the controller for a fight and then drives it frame by frame. Initialize seeds the
// random generators, wipes what the last fight left, places the combatants, resets the display and
// only then hands over to the turn sequence. From there Update keeps the counters current and
// starts ExecuteActions whenever the stack of played cards has work and nothing blocks it. Once
// the fight is over and that routine has ended, Update starts the victory instead. Flags raised
// elsewhere ask Update for icon refreshes.
CombatManager::CombatManager() : _EndOfRunEvent(MakeShared<EndOfRunEvent>()) {}

void CombatManager::Start() { _DEBUGWinFightButton->SetActive(SceneCoordinator::Instance()->DEBUGMODE); }

// ---- Set-up ----

void CombatManager::Initialize(CombatEvent* combat, int combatSeed, int combatMonsterSeed, int weatherSeed,
                               int cardCreationSeed) {
    // Each generator has a seed of its own, so an extra draw from one does not shift the results
    // of the others.
    CombatRandom = SeededRandom(combatSeed);
    CombatRandomMonsters = SeededRandom(combatMonsterSeed);
    CombatRandomWeather = SeededRandom(weatherSeed);
    CombatRandomCardCreation = SeededRandom(cardCreationSeed);

    _CurrentEvent = combat;
    CurrentWeatherSettings = combat->WeatherData;
    // This reorders the event's own list, and it draws from the weather generator, which must be
    // seeded by now.
    Shuffle(combat->IdolData, CombatRandomWeather);
    CurrentIdolSettings = combat->IdolData;

    ResetFightState();
    BattlefieldPositions->ResetBattlefield();
    CombatBackgroundManager->Initialize();
    Time::SetScale(SaveLoad::Data().GottaGoFast ? Tuning().FastModeSpeed : 1.0f);

    // The hero must be known before the steps below: the mana bar, the hero's view and the
    // hand-size text all read Player.
    Player = RunInventory::Instance()->CurrentPlayer;
    _PlayerManaBar->SetEntity(Player);
    _PlayerManaBar->ResetValue();
    Player->SetShields(Player->MaxShield());
    SpawnCombatants();
    CacheVFXs();

    ResetDisplay();
    // Comes after the set-up because the first turn needs the combatants and a clean display. NONE
    // stands for the turn before the first.
    StartNextTurnAfter(TurnType::NONE);

    // The count was taken by SetUpActiveTrinkets during ResetDisplay, so this check cannot move
    // above it.
    if (ActiveTrinketsCount > 0) StartTutorial(TutorialType::ActiveTrinket);
    StartTutorial(TutorialType::Combat);
}

void CombatManager::ResetFightState() {
    StopAllRoutines(); // nothing of the last fight may wake up in this one
    DropPendingActions();
    _VictoryAnimationObject->SetActive(false);
    ResetTurnCounters();
    BeginTurn(TurnType::NONE);

    // Raising ShouldRefreshOpportunist here makes the first Update bring that icon in line with
    // the new enemies.
    IsInCombat = _FirstTurn = ShouldRefreshOpportunist = true;
    IsCombatOver = _EndTimerRunning = IsTurnInterrupted = WaitingForDiscard = OngoingTransformation = false;
    EnemyHasStartOfCombatTrigger = HasPlayedLegendaryCard = CompletedAdventureRequirements = false;
    EnemyJustDied = _ConsecutiveArcaneBlasts = 0;
    CardIdsPlayed.clear();
}

// The index also advances for allies, so it is a combatant's place in the event's list and not
// among the enemies: a monster listed after one ally gets 1. Allies join as summoned ones and take
// neither a set place nor the event's starting health.
void CombatManager::SpawnCombatants() {
    int positionIndex = 0;
    for (const auto& [stats, position] : _CurrentEvent->IterateEnemies()) {
        const EntityPtr entity = MakeShared<EnemyEntity>(stats);
        if (entity->IsAlly()) {
            BattlefieldPositions->CreateEntity(entity, EntitySpawnMode::PlayerSummonedAlly);
        } else {
            const Vec2 place = BattlefieldPositions->GetAnchoredPositionOf(position, stats->CombatWidth);
            BattlefieldPositions->CreateEntity(entity, EntitySpawnMode::CombatStart, /*upgradeCards=*/false, place,
                                               _CurrentEvent->StartingHealth, positionIndex);
        }
        ++positionIndex;
    }
    UIPlayerEntity()->Initialize(Player, /*initializeEntity=*/true);
    BattlefieldPositions->SetupBattlefield();
}

// Runs after the combatants are placed, since the next moves are refreshed on their views. Cards
// still on show from an earlier fight are switched off here.
void CombatManager::ResetDisplay() {
    TargetingArrow->HideArrow();
    HideTurnButtons();
    _CurrentTurnBanner->SetActive(false);
    WeatherPseudoEntity->ResetVisuals();
    ShrinePseudoEntity->ResetVisuals();
    for (const auto& view : _CreatedCards->Views) view->DeActivate();
    for (const auto& view : HandView().Cards()) view->DeActivate();

    RefreshNextEnemyMoves();
    RefreshSmokeBombsInternal();
    SetUpActiveTrinkets();
    InventoryEffectsGrid->SetupGridUI();
    _HandSizeTooltip->SetText(Translate("UI/Combat_UI_HandSize", Player->MaxHandSize()));
    RefreshFatigueTooltip();
}

void CombatManager::SetUpActiveTrinkets() {
    ActiveTrinketsCount = 0;
    for (size_t slot = 0; slot < _ActiveTrinkets.size(); ++slot) {
        // The inventory needs an entry for every slot on screen, because at() throws past the end.
        // An empty slot is a null entry and is simply hidden.
        const TrinketPtr trinket = RunInventory::Instance()->Trinkets.at(slot);
        const bool carriesCard = trinket && trinket->TrinketItemData->ActiveEffect;
        if (carriesCard) {
            _ActiveTrinkets[slot]->Refresh(trinket);
            ++ActiveTrinketsCount;
        }
        _ActiveTrinkets[slot]->SetActive(carriesCard);
    }
    TrinketHolder->SetActive(ActiveTrinketsCount > 0);
}

// Counts from the event and not from the battlefield, so the number stays the same as enemies
// fall. Allies are left out.
int CombatManager::GetStartingEnemyCount() const {
    return std::ranges::count_if(_CurrentEvent->IterateEnemies(),
                                 [](const auto& entry) { return entry.first->Faction == Faction::Monster; });
}

Ref<UIEntity> CombatManager::UIPlayerEntity() const { return BattlefieldPositions->UIPlayerEntity(); }

bool CombatManager::HasWeather() const { return CurrentWeatherSettings && !HasWeather(WeatherType::None); }

// Without weather settings the answer is false for every type, None included, so asking for None
// does not detect a fight that has no settings.
bool CombatManager::HasWeather(WeatherType weather) const {
    return CurrentWeatherSettings && CurrentWeatherSettings->WeatherType == weather;
}

// ---- Every frame ----

void CombatManager::Update() {
    if (!IsShown(Node()) || !Player) return;

    UpdateCardCounts();
    // One runner at a time: a new one starts only after the last has ended. Victory waits for the
    // same moment, and for the hero's arcane trigger to finish. Actions left on the stack do not
    // delay it, since CanRunAction refuses them once the fight is over.
    if (!_ActionRunner.IsRunning()) {
        if (CanRunAction()) {
            _ActionRunner = StartRoutine(ExecuteActions());
        } else if (IsCombatOver && IsInCombat && !_EndTimerRunning && !Player->ArcaneTriggerInProgress) {
            StartRoutine(WinCombat());
        }
    }
    // The space bar stands for the end-turn button, and waits as it does while the options or a tutorial cover it.
    const bool isCovered = SettingsManager::Instance()->IsActive() || TutorialManager::Instance()->IsActive();
    if (Input::WasPressed(KeyCode::Space) && !isCovered) HandleEndTurnTapped();
    // The flag is lowered before the refresh, so several requests in one frame cost a single
    // refresh, and one raised during the refresh is kept for the next frame.
    if (std::exchange(ShouldRefreshOpportunist, false)) RefreshOpportunistInternal();
    if (std::exchange(ShouldRefreshSmokeBombs, false)) RefreshSmokeBombsInternal();
}

// Cards being created or drawn and a transformation under way hold the stack back, so that an
// action does not start while the cards are still changing.
bool CombatManager::CanRunAction() const {
    return !PlayedCardsStack.IsEmpty() && !IsCreatingCards() && !Player->IsDrawingCards() && !OngoingTransformation &&
           !IsCombatOver;
}

// The condition is tested again before each action, because the one just finished may have ended
// the fight or started a draw. If the loop stops early, the rest stays on the stack and Update
// starts a new runner when the way is clear.
Routine CombatManager::ExecuteActions() {
    while (CanRunAction()) co_await PlayedCardsStack.RunHead();
}

} // namespace Vesk
