// A run: the scene's services, then its layers from back to front.
#include "app/scenes/Scenes.h"
#include "app/tutorials/TutorialManager.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void BuildGameplayScene(Node& scene) {
    // Over every screen of the run.
    Layer<TutorialManager>(scene);
}

} // namespace Vesk
