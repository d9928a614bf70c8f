// The town and the title screen: the scene's layers, from back to front.
#include "app/scenes/Scenes.h"
#include "app/title/UIWelcomeScreen.h"
#include "app/tutorials/TutorialManager.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void BuildTownScene(Node& scene) {
    Layer<UIWelcomeScreen>(scene);
    Make<UIKeywordDescriptionPanel>(Layer(scene), UIKeywordDescriptionPanel::ForCards);
    Layer<TutorialManager>(scene);
}

} // namespace Vesk
