/*
 * Chooses one move per call from what the game shows and leaves it to the townsman, the traveller,
 * the fighter or the looting functions. Move tries the tutorial first, then the town or the run,
 * depending on the scene. A look without a move counts as idle, and after enough of them in a row
 * BackOut tries to close whatever is open. Giving up spans several calls: MoveInFight notes the
 * reason, and later calls go through AbandonRun until it is confirmed.
 */
#include "autoplay/player/Player.h"

#include "app/SceneCoordinator.h"
#include "app/options/SettingsManager.h"
#include "autoplay/player/Looting.h"
#include "combat/CombatManager.h"
#include "rewards/events/NCEManager.h"
#include "rewards/inventory/InventoryManager.h"
#include "rewards/outcome/OutcomeManager.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/toolkit/Panels.h"

namespace Vesk::Autoplay {
namespace {

// Before it concludes that something lies in its way.
constexpr int PatientLooks = 15;
constexpr std::string_view WaysOut[]{"UI/Global_Cancel", "Cancel",      "Close",          "CloseShare",
                                     "KeepName",         "LeaveEditor", "UI/Global_Back", "Dimmer"};

} // namespace

void Player::SetOut(const RunPlan& plan) {
    _Townsman.SetOut(plan);
    _Fighter.TurnsEnded = 0;
    _Fighter.ForgetFight();
    _GaveUpBecause.clear();
    _HasAbandoned = false;
    FightsWonBySwitch = 0;
}

void Player::ForgetScreen() {
    _Traveller.ForgetEvent();
    _Fighter.ForgetTurn();
    _Fighter.ForgetFight();
}

bool Player::Move() {
    const std::string& scene = World::ActiveSceneName();
    const bool moved = _Hands.Tap("UI/Tutorial_Next") || (scene == Scenes::Town && _Townsman.Move()) ||
                       (scene == Scenes::Gameplay && MoveInRun());
    // With PatientLooks at 15, the sixteenth idle look in a row is the first to try a way out.
    // Backing out does not reset the count, so each further idle look tries again until a move
    // succeeds.
    _IdleLooks = moved ? 0 : _IdleLooks + 1;
    return moved || (_IdleLooks > PatientLooks && BackOut());
}

bool Player::MoveInRun() {
    const bool isFighting = IsShown(CombatManager::Instance());
    if (!isFighting) {
        _Fighter.ForgetFight();
        _HasSwitchedThisFight = false;
        // A fight given up can still end before the abandon goes through; the next one starts afresh.
        if (!_HasAbandoned) _GaveUpBecause.clear();
    }
    // Stands before the settings check because the abandon goes through that very screen. While
    // AbandonRun cannot open the options yet, the call goes on below and the fight is played on.
    if (isFighting && !_GaveUpBecause.empty() && !_HasAbandoned && AbandonRun()) return true;
    if (SettingsManager::Instance()->IsActive()) return false;
    if (NavManager::Instance()->MapPreviewIsHappening) return _Hands.Tap("MapButton");
    if (GameplayCoordinator::Instance()->CardDisplayer->IsActive()) return ImproveDeck(_Hands);
    if (isFighting) return MoveInFight();
    if (IsShown(OutcomeManager::Instance())) return TakeRewards(_Hands);
    if (IsShown(NCEManager::Instance())) return _Traveller.AnswerEvent();
    if (IsShown(MapManager::Instance())) return _Traveller.WalkOn();
    return _Hands.Tap("UI/Global_Continue"); // through the recap
}

bool Player::MoveInFight() {
    const CombatManager& fight = *CombatManager::Instance();
    if (fight.IsCombatOver) return false;
    if (_GaveUpBecause.empty() && !(_GaveUpBecause = _Fighter.WhyGiveUp()).empty()) {
        Log::Info("Gives the run up: {}", _GaveUpBecause);
        return true;
    }
    if (!WinsBySwitch || Tactics::HasSpecialGoal() || !fight.PlayerTurn()) return _Fighter.Move();
    GameplayCoordinator::Instance()->Switches._DEBUGWinFight = true;
    // The switch is set on each call until the fight is over, but the exchange yields false only
    // the first time, so the fight is counted once.
    if (!std::exchange(_HasSwitchedThisFight, true)) ++FightsWonBySwitch;
    return true;
}

// As a person would: between its own moves in the hero's turn, by the options' abandon and its question.
bool Player::AbandonRun() {
    // Takes one step per call: open the options, press abandon, and confirm once the abandon
    // button can no longer be tapped.
    if (!SettingsManager::Instance()->IsActive()) return _Fighter.CanStepAway() && _Hands.Tap("OptionsButton");
    if (_Hands.Tap("UI/Options_Abandon")) return true;
    _HasAbandoned = _Hands.Tap("UI/Global_Confirm");
    return _HasAbandoned;
}

bool Player::BackOut() {
    if (std::ranges::any_of(WaysOut, [this](std::string_view name) { return _Hands.Tap(name); })) return true;
    const bool showsInventory = World::ActiveSceneName() == Scenes::Gameplay && IsShown(InventoryManager::Instance());
    return showsInventory && _Hands.Tap("InventoryButton");
}

} // namespace Vesk::Autoplay
