// A world with the settings hub and the catalogue, filled with the game's content, and a fresh profile.
#pragma once

#include <string_view>

#include "core/ResourcesManager.h"
#include "core/content/ContentLibrary.h"
#include "core/profile/SaveLoad.h"
#include "support/SceneTest.h"

class CoreFixture : public SceneTest {
protected:
    // Both services survive scene changes.
    explicit CoreFixture(const Engine::HostOptions& options = {});

    // Adds the test's own definitions, which replace the game's of the same id or name, and indexes them.
    void LoadContent(std::string_view toml);

    static Vesk::SaveData& Profile() { return Vesk::SaveLoad::Data(); }
    static Vesk::ResourcesManager& Catalogue() { return *Vesk::ResourcesManager::Instance(); }
};
