// The settings hub: the service through which each settings class's `Instance()` reaches its asset.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

struct AdventureSettings;
struct AppliedEffectSettings;
struct AttributeSettings;
struct AudioSettings;
struct CardbackSettings;
struct GameplayEventSettings;
struct GameplaySettings;
struct ProgressionSettings;
struct QuestSettings;
struct UISettings;
struct WorldMapSettings;

class Settings : public Singleton<Settings> {
public:
    // Takes its assets from the game's content.
    Settings();

    Vesk::UISettings* UISettings;
    Vesk::GameplaySettings* GameplaySettings;
    Vesk::AppliedEffectSettings* AppliedEffectSettings;
    Vesk::GameplayEventSettings* GameplayEventSettings;
    Vesk::AttributeSettings* AttributeSettings;
    Vesk::AudioSettings* AudioSettings;
    Vesk::ProgressionSettings* ProgressionSettings;
    Vesk::QuestSettings* QuestSettings;
    Vesk::CardbackSettings* CardbackSettings;
    Vesk::WorldMapSettings* WorldMapSettings;
    Vesk::AdventureSettings* AdventureSettings;
};

} // namespace Vesk
