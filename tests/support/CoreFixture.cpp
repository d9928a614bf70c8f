/*
 * Creates the settings and the catalogue as lasting services, and resets the catalogue after each
 * load so that it indexes the new definitions.
 */
#include "support/CoreFixture.h"

#include "core/settings/Settings.h"

using namespace Vesk;

CoreFixture::CoreFixture(const HostOptions& options) : SceneTest(options) {
    World::KeepAcrossScenes(Instantiate(World::SceneRoot(), [](Node& services) {
        services.Add<Settings>();
        services.Add<ResourcesManager>();
    }));
    Catalogue().Reset();
}

void CoreFixture::LoadContent(std::string_view toml) {
    for (const std::string& problem : Content().LoadText(toml)) ADD_FAILURE() << problem;
    Catalogue().Reset();
}
