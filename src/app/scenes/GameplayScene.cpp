// A run: the scene's services, then its layers from back to front.
#include "app/scenes/Scenes.h"
#include "app/tutorials/TutorialManager.h"
#include "combat/CombatManager.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rewards/Scenery.h"
#include "rewards/events/NCEManager.h"
#include "rewards/inventory/InventoryManager.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "rewards/recap/UIRunRewards.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapManager.h"
#include "town/quests/UIGameplayQuestPanel.h"
#include "town/quests/UIQuestPanel.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

// Later layers cover earlier ones, so moving a line here changes what hides what.
void BuildGameplayScene(Node& scene) {
    Make<RunInventory>(scene);
    Make<MetaInventory>(scene);
    // The handle is kept because the card displayer, which the coordinator needs, is made further
    // down.
    const auto coordinator = Make<GameplayCoordinator>(scene);

    // What shows between two screens.
    Layer<AreaBackdrop>(scene);
    Layer<MapManager>(scene);
    Layer<CombatManager>(scene);
    Layer<NCEManager>(scene);
    Layer<OutcomeManager>(scene);
    Layer<UIEndOfRunPanel>(scene);
    Layer<UIRunRewards>(scene);
    Layer<InventoryManager>(scene);
    // Comes after the screens of the run, so that it stays visible over whichever of them is open.
    Layer<NavManager>(scene);
    // CardDisplayer is set here, not when the coordinator is made, so code that runs while the
    // earlier layers are built must not count on it.
    coordinator->CardDisplayer = Layer<UICardsDisplayer>(scene);

    // The town builds the same panel class; the argument tells it which of the two places it
    // serves.
    Layer<UIQuestPanel>(scene, UIQuestPanel::Place::Run);

    // Over every screen of the run.
    Layer<UIGameplayQuestPanel>(scene);
    // Gets a layer of its own above the card displayer, so that keyword descriptions are not
    // hidden by the cards they explain.
    Make<UIKeywordDescriptionPanel>(Layer(scene), UIKeywordDescriptionPanel::ForCards);
    Layer<TutorialManager>(scene);
}

} // namespace Vesk
