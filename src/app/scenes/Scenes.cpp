/*
 * Registers a builder for each scene and loads the first one, whose SceneCoordinator takes over
 * from there. The loading scene reuses the curtain's cloth and logo, so the change from one to the
 * other does not show.
 */
#include "app/scenes/Scenes.h"

#include "app/SceneCoordinator.h"
#include "app/scenes/FadeoutScreen.h"
#include "app/scenes/LoadingBar.h"
#include "engine/scene/World.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {

void BuildStartingScene(Node& scene) {
    Make<Image>(scene, Colors::Ink).Fill();
    Make<SceneCoordinator>(scene);
}

// It looks just like the curtain, which lets it show through.
void BuildLoadingScene(Node& scene) {
    CurtainCloth(scene);
    GameLogo(scene);
    // Sits at the same spot as the curtain's saving text.
    Make<LoadingBar>(scene).At(0, -330);
}

} // namespace

void LaunchGame() {
    // The scenes are registered before the first load, so that each name already has its builder
    // when it is asked for.
    World::RegisterScene(Scenes::Starting, BuildStartingScene);
    World::RegisterScene(Scenes::Loading, BuildLoadingScene);
    World::RegisterScene(Scenes::Town, BuildTownScene);
    World::RegisterScene(Scenes::Gameplay, BuildGameplayScene);
    World::LoadScene(Scenes::Starting);
}

} // namespace Vesk
