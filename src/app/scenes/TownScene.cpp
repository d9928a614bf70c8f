// The town and the title screen: the scene's layers, from back to front.
#include "app/scenes/Scenes.h"
#include "app/title/UIWelcomeScreen.h"
#include "app/tutorials/TutorialManager.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/decks/UICardbackSelector.h"
#include "town/decks/UIDeckEditor.h"
#include "town/decks/UIDeckIconChoosePanel.h"
#include "town/forge/UIForgePanel.h"
#include "town/guild/UIGuildPanel.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/market/UIMarketPanel.h"
#include "town/packs/UIPackOpeningPanel.h"
#include "town/quests/UIQuestPanel.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void BuildTownScene(Node& scene) {
    // The handle is kept because the coordinator builds two more parts below, each at its own
    // depth among the layers.
    const auto town = Layer<TownScreenCoordinator>(scene);
    Layer<UIPackOpeningPanel>(scene);
    // Placed after the pack opening panel and before hero select, so it covers the first and is
    // covered by the second.
    town->BuildCollectionViewer(scene);

    Layer<UIChooseCharacterScreen>(scene);
    Layer<UIPortalMapRings>(scene);
    Layer<UIDeckEditor>(scene);
    Layer<UIDeckIconChoosePanel>(scene);
    Layer<UICardbackSelector>(scene);

    // These open from the street, and over hero select and the portal.
    Layer<UIGuildPanel>(scene);
    Layer<UIForgePanel>(scene);
    Layer<UIMarketPanel>(scene);
    Layer<UIShrinePanel>(scene);
    Layer<UIQuestPanel>(scene, UIQuestPanel::Place::Town);
    // Made after the panels and before the title screen, so it can cover the former but not the
    // latter.
    town->BuildVeil(scene);

    // The town already stands complete beneath the title screen, so going from one to the other
    // needs no scene load, just hiding this layer.
    Layer<UIWelcomeScreen>(scene);
    Make<UIKeywordDescriptionPanel>(Layer(scene), UIKeywordDescriptionPanel::ForCards);
    // Last, so that a tutorial's box and arrow lie over whatever they point at.
    Layer<TutorialManager>(scene);
}

} // namespace Vesk
