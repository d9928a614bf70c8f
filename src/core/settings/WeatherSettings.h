// One weather: the cards that it plays in a fight, those that it rewards, and its look.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"
#include "engine/assets/Sprite.h"
#include "platform/records/Record.h"

namespace Vesk {

class CardData;

struct WeatherSettings {
    static std::string GetWeatherName(Vesk::WeatherType weatherType);
    static std::string GetWeatherDescription(Vesk::WeatherType weatherType);
    // The cards of one weather share a picture.
    static Sprite GetWeatherCardSprite(int cardID);

    Vesk::WeatherType WeatherType = WeatherType::None;
    std::string ParticleSystemPrefab; // the name of its particles on the map
    std::vector<CardData*> WeatherCardSet;
    std::vector<CardData*> WeatherCardRewards;
    int RadiusOfParticleSystems = 0;
    Sprite WeatherSprite;

    RECORD_FIELDS(WeatherSettings, WeatherType, ParticleSystemPrefab, WeatherCardSet, WeatherCardRewards,
                  RadiusOfParticleSystems, WeatherSprite);
};

} // namespace Vesk
