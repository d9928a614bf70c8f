// A run: the scene's services, then its layers from back to front.
#include "app/scenes/Scenes.h"
#include "app/tutorials/TutorialManager.h"
#include "combat/CombatManager.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void BuildGameplayScene(Node& scene) {
    Make<RunInventory>(scene);
    Make<MetaInventory>(scene);
    const auto coordinator = Make<GameplayCoordinator>(scene);

    Layer<MapManager>(scene);
    Layer<CombatManager>(scene);
    Layer<NavManager>(scene);
    coordinator->CardDisplayer = Layer<UICardsDisplayer>(scene);

    // Over every screen of the run.
    Make<UIKeywordDescriptionPanel>(Layer(scene), UIKeywordDescriptionPanel::ForCards);
    Layer<TutorialManager>(scene);
}

} // namespace Vesk
