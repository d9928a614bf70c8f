/*
 * Saves a screenshot under a name made from the pressed node and its surroundings, unless that
 * file exists. The name is the only memory, so two screens that get the same name share the first
 * picture.
 */
#include "autoplay/Album.h"

#include "combat/CombatManager.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapManager.h"
#include "ui/toolkit/touch/UIMainCanvas.h"

namespace Vesk::Autoplay {
namespace {

// "UI/Global_Continue" is Continue, and "Card2" is Card.
std::string LastWordOf(std::string name) {
    // Without a separator npos + 1 is 0, and nothing is cut off. "UI Town/Quests_Collect" gives
    // "Collect".
    name.erase(0, name.find_last_of("/_:") + 1);
    std::erase_if(name, [](unsigned char c) { return !std::isalpha(c); });
    return name;
}

// After the class that the layer was made to carry, which follows its canvas.
std::string LayerName(const Node& pressed) {
    const auto* canvas = pressed.GetInParents<UIMainCanvas>();
    if (!canvas || canvas->Node().Components().size() < 2) return "Layer";
    const Component& screen = *canvas->Node().Components()[1];
    return LastWordOf(TypeName(typeid(screen)));
}

std::string ScreenName(const Node& pressed) {
    std::string name = LayerName(pressed) + "-" + LastWordOf(pressed.Name);
    // Nodes under the map or the fight get the current area as a third part, so each area has its
    // own picture.
    if (pressed.GetInParents<MapManager>() || pressed.GetInParents<CombatManager>()) {
        name += "-" + NameOf(GameplayCoordinator::Instance()->CurrentArea);
    }
    return name;
}

} // namespace

void KeepPictureBeforePress(Hands& hands, const Node& pressed, const std::filesystem::path& folder) {
    const auto file = folder / (ScreenName(pressed) + ".png");
    if (std::filesystem::exists(file)) return;
    std::filesystem::create_directories(folder);
    hands.SaveScreenshot(file);
}

} // namespace Vesk::Autoplay
