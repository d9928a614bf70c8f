/*
 * Prepares the next run by small steps. Each call of Move looks at which screen is up and hands
 * over to that screen's step, and false means that there was nothing to tap yet. The steps compare
 * the screen with the plan from SetOut and correct one difference per call, so repeated calls
 * settle on the plan and then fall through to the button that leads on. Only the portal step
 * remembers anything between calls, which is why SetOut has to come before each run.
 */
#include "autoplay/player/Townsman.h"

#include "app/SceneCoordinator.h"
#include "app/title/UIWelcomeScreen.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/heroes/UIEntitySelectionIcon.h"
#include "town/hub/TownScreenCoordinator.h"
#include "ui/toolkit/controls/NativeTouchToggle.h"

namespace Vesk::Autoplay {
namespace {

constexpr int MostDialTurns = 3;
constexpr float DialSwingSeconds = 1;

// Null if the hero cannot be had just now.
const UIEntitySelectionIcon* TileOf(PlayableCharacter hero) {
    const SaveData& profile = SaveLoad::Data();
    for (const auto& tile : UIChooseCharacterScreen::Instance()->Node().GetAllInChildren<UIEntitySelectionIcon>()) {
        if (!tile->Node().Name.starts_with("Hero") || !tile->Entity() || tile->Entity()->Character != hero) continue;
        // AdventureHero is never bought here: it has to be unlocked already. Any other locked hero
        // counts as soon as the gold covers the price, and ChooseHero then confirms the unlocking.
        const bool isAffordable = hero != AdventureHero && tile->Entity()->GetUnlockCost() <= SaveLoad::Data().Gold();
        return tile->AllowCharacter() && (profile.Character(hero).Unlocked || isAffordable) ? tile.Get() : nullptr;
    }
    return nullptr;
}

} // namespace

void Townsman::SetOut(const RunPlan& plan) {
    _Plan = plan;
    // Lets the dials be turned anew at the next portal.
    _HasTunedPortal = false;
}

bool Townsman::Move() {
    const TownScreenCoordinator& town = *TownScreenCoordinator::Instance();
    if (SceneCoordinator::Instance()->IsChangingScene() || town.IsAnimationPlaying()) return false;
    if (UIWelcomeScreen::Instance()->IsShown) return LeaveTitle();
    if (town.IsInTown()) return CrossStreet();
    return town.IsAtPortal() ? UsePortal() : ChooseHero();
}

bool Townsman::LeaveTitle() { return _Hands.Tap("UI/Title_Continue") || _Hands.Tap("UI/Title_Play"); }

bool Townsman::CrossStreet() {
    if (Hands::InReach("Play").empty()) return false;
    if (Errands.empty()) return _Hands.Tap("Play");
    // One errand per call. It is taken off the queue before it runs, so that it may add further
    // errands without meeting itself at the front.
    const Action errand = std::move(Errands.front());
    Errands.pop_front();
    errand();
    return true;
}

bool Townsman::ChooseHero() {
    const UIChooseCharacterScreen& screen = *UIChooseCharacterScreen::Instance();
    if (screen.CurrentUnlockingEntity) {
        // While an unlocking is pending, nothing else on the screen is tapped. If it is for a hero
        // that the plan does not name, the answer stays false.
        return screen.CurrentUnlockingEntity->Character == _Plan.Hero && _Hands.Tap("Characters/Unlock");
    }
    const bool wantsAnother = _Plan.Hero && (!screen.CurrentEntity || screen.CurrentCharacter() != _Plan.Hero);
    // Without a tile for the wanted hero, the run goes on with the one that is selected.
    if (const auto* tile = wantsAnother ? TileOf(*_Plan.Hero) : nullptr) return _Hands.Tap(tile->Node());
    return ChooseDeck() || _Hands.Tap("SetOut");
}

bool Townsman::ChooseDeck() {
    // Decks that cannot be played are deleted. With none left, a new one is the hero's starting deck.
    if (Hands::IsShowing("InvalidDeck"))
        return _Hands.Tap("Editor/Deck_DeleteForGood") || _Hands.Tap("Editor/Deck_Delete");
    const PlayableCharacter hero = UIChooseCharacterScreen::Instance()->CurrentCharacter();
    if (SaveLoad::Data().Character(hero).CardSets.empty() && _Hands.Tap("Editor/Deck_New")) return true;
    if (!_Plan.Mode) return false;
    // The first tap ends the expression, so one toggle changes per call. For a Draft with both
    // toggles off, the first call turns on Quickplay, the second the draft, and the third returns
    // false, which lets ChooseHero tap SetOut.
    return SetToggle("Quickplay", IsAnyOf(*_Plan.Mode, RunMode::Quickplay, RunMode::Draft)) ||
           SetToggle("UI/Global_Draft", _Plan.Mode == RunMode::Draft);
}

bool Townsman::UsePortal() {
    const SaveData& profile = SaveLoad::Data();
    if (profile.CurrentAdventure == AdventureType::NONE) {
        // A plan without a depth keeps the profile's own, but at least 1. From depth 3 to a
        // planned 5 takes two calls with one tap each; if the arrow is out of reach, the run
        // starts at the depth that is set.
        const int depth = _Plan.Depth.value_or(std::max(1, profile.CurrentDepth));
        if (depth > profile.CurrentDepth && _Hands.Tap("DepthUp")) return true;
        if (depth < profile.CurrentDepth && _Hands.Tap("DepthDown")) return true;
    }
    if (SetToggle("RushToggle", _Plan.Mode == RunMode::Rush)) return true;
    if (Hands::InReach("EnterPortal").empty()) return false;
    // The first call that gets here finds false, marks the portal as tuned and goes on to the
    // dials; the next one enters.
    if (std::exchange(_HasTunedPortal, true)) return _Hands.Tap("EnterPortal");
    TurnDials();
    if (_Plan.Mode == RunMode::Idols) WakeIdols();
    return true;
}

void Townsman::TurnDials() {
    for (int turns = _Hands.Dice.Next(MostDialTurns + 1); turns > 0; --turns) {
        const auto arrows =
            Hands::InReach([](const Node& node) { return node.Name == "TurnLeft" || node.Name == "TurnRight"; });
        if (arrows.empty()) return;
        _Hands.TapFirst({_Hands.PickAny(arrows)});
        // The swing has to end before the arrows are looked up again for the next turn.
        _Hands.RunFor(DialSwingSeconds);
    }
}

void Townsman::WakeIdols() {
    if (!_Hands.Tap("ShrineButton")) return;
    // Counts down to zero inclusive: a draw of 2 makes three taps, and a draw of 0 still makes
    // one.
    for (int idols = _Hands.Dice.Next(SaveLoad::Data().ShrineUpgrades); idols >= 0; --idols) {
        _Hands.Tap("UI Town/Shrine_Enable");
    }
}

// False if it is set that way already, or out of reach.
bool Townsman::SetToggle(std::string_view name, bool isOn) {
    return _Hands.TapFirst(Hands::InReach([&](const Node& node) {
        const auto* toggle = node.Name == name ? node.Get<NativeTouchToggle>() : nullptr;
        return toggle && toggle->IsOn() != isOn;
    }));
}

} // namespace Vesk::Autoplay
