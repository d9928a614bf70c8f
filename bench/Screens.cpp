// A tour of every screen in a game that has just been started, noting the longest frame on each.
#include "Budgets.h"
#include "FrameMeter.h"
#include "Veteran.h"
#include "app/SceneCoordinator.h"
#include "app/title/UIWelcomeScreen.h"
#include "combat/CombatManager.h"
#include "rewards/events/NCEManager.h"
#include "rewards/outcome/OutcomeManager.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapManager.h"
#include "town/hub/TownScreenCoordinator.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/toolkit/Panels.h"

namespace Vesk::Bench {
namespace {

constexpr float LookSeconds = 1;
constexpr int PagesTurned = 20;

std::string TownScreenInView() {
    if (UIWelcomeScreen::Instance()->IsShown) return "title";
    const TownScreenCoordinator& town = *TownScreenCoordinator::Instance();
    return town.IsInTown() ? "street" : town.IsAtPortal() ? "portal" : "hero select";
}

// The first that is shown wins, so the order matters: an open deck names the screen even if a
// fight or the map is shown as well. With none shown it is the recap.
std::string RunScreenInView() {
    if (GameplayCoordinator::Instance()->CardDisplayer->IsActive()) return "deck";
    if (IsShown(CombatManager::Instance())) return "fight";
    if (IsShown(OutcomeManager::Instance())) return "rewards";
    if (IsShown(NCEManager::Instance())) return "event";
    return IsShown(MapManager::Instance()) ? "map" : "recap";
}

std::string ScreenInView() {
    const std::string& scene = World::ActiveSceneName();
    if (scene != Scenes::Town && scene != Scenes::Gameplay) return "loading";
    // Asked before the single screens, so that the frames of a scene change are noted as loading
    // and not under a screen.
    if (SceneCoordinator::Instance()->IsChangingScene()) return scene == Scenes::Town ? "loading town" : "loading run";
    return scene == Scenes::Town ? TownScreenInView() : RunScreenInView();
}

// Lets the veteran play while the meter notes each frame under the screen in view. It breaks in to
// open screens of its own: in town as an errand, and later when the hands reach for something.
class Tour {
public:
    Figures Take() {
        _Veteran.Session().Player().AddErrand([this] { SeeTown(); });
        // A screen that is in _Longest has been visited, which keeps each detour to one time. The
        // editor is seen when the hands reach for SetOut, the panels when the map is in view.
        _Hands.OnReaching.Add([this](const Node& pressed) {
            if (pressed.Name == "SetOut" && !_Longest.contains("deck editor")) SeeDeckEditor();
            if (ScreenInView() == "map" && !_Longest.contains("inventory")) SeeRunPanels();
        });
        _Veteran.PlayRun(2);
        return _Longest;
    }

private:
    void Note(const FrameCost& frame) {
        double& longest = _Longest[_Visiting.empty() ? ScreenInView() : _Visiting];
        longest = std::max(longest, frame.Milliseconds);
    }

    // Lets the game run on after the tap, so that the frames that follow it are noted too.
    void Press(std::string_view button) {
        if (!_Hands.Tap(button)) throw std::runtime_error(fmt::format("The tour cannot press {}", button));
        _Hands.RunFor(LookSeconds);
    }

    void Visit(std::string screen, const std::vector<std::string_view>& buttons) {
        _Visiting = std::move(screen);
        // Entered before the first press, so that the handler in Take finds the screen visited if
        // a press sets it off again.
        _Longest[_Visiting] = 0;
        for (const std::string_view button : buttons) Press(button);
        _Visiting.clear();
    }

    void SeeTown() {
        Visit("guild", {"Guild", "Close"});
        Visit("quest board", {"Board", "Close"});
        Visit("forge", {"Forge", "Close"});
        Visit("market", {"Market", "Close"});
        Visit("shrine", {"Shrine", "Close"});
        Visit("packs", {"Packs", "Close"});
        Visit("options", {"OptionsButton", "Close"});
        Visit("collection", {"Collection"});
        Visit("collection pages", std::vector<std::string_view>(PagesTurned, "NextPage"));
        // The collection stays open through the two visits above. This press belongs to neither,
        // so its frames go to the screen in view.
        Press("Close");
    }

    void SeeDeckEditor() { Visit("deck editor", {"EditDeck", "LeaveEditor"}); }

    void SeeRunPanels() {
        // The same button opens and closes it.
        Visit("inventory", {"InventoryButton", "InventoryButton"});
        Visit("deck", {"DeckButton", "Close"});
    }

    Veteran _Veteran;
    Autoplay::Hands& _Hands = _Veteran.Hands();
    // Comes after _Hands, and _Hands after _Veteran, since members are made in the order they are
    // declared. The callback uses the two members below, so no frame may run before those are
    // made.
    FrameMeter _Meter{_Hands.Host(), [this](const FrameCost& frame) { Note(frame); }};
    Figures _Longest;
    // The screen that the tour has opened itself, if any.
    std::string _Visiting;
};

} // namespace

Figures LongestFrames() { return Tour().Take(); }

} // namespace Vesk::Bench
