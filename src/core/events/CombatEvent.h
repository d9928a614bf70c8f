// An encounter: the monsters of one fight, where on a map it may stand, and what follows it.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/enums/CardEnums.h"
#include "core/events/AbstractScriptableEvent.h"

namespace Vesk {

class CardData;
class EnemyStatBlock;
struct IdolSettings;
struct WeatherSettings;

class CombatEvent : public AbstractScriptableEvent {
public:
    static constexpr int EnemySlots = 4;

    CombatEvent() : AbstractScriptableEvent(ScreenType::Combat) {}

    // The monster that stands for the encounter: of those with a portrait, the highest in rank, then the widest.
    // Chance decides among equals, once. Null when none has a portrait.
    const EnemyStatBlock* MainEnemy() const;
    Sprite GetPortraitSprite() const override;

    // Each monster with its position on the battlefield.
    std::vector<std::pair<const EnemyStatBlock*, int>> IterateEnemies() const;
    std::vector<CardData*> GetCardRewards() const { return CardRewards; }
    bool IsBoss() const { return IsAnyOf(EncounterType, MapType::End, MapType::MiddleBoss); }
    Rarity GetRarity() const;

    int MinDepth = 1;
    Vesk::CombatPlacement CombatPlacement = CombatPlacement::FirstHalf;
    std::array<const EnemyStatBlock*, EnemySlots> NormalEnemies{};
    std::vector<CardData*> CardRewards;
    MapType EncounterType = MapType::FightNormal;
    bool ForceIdols = false;
    IdolType ForcedIdols = IdolType::NONE;
    WeatherType ForcedWeather = WeatherType::None;
    float StartingHealth = 1; // the share of their health that the monsters begin with
    AbstractScriptableEvent* NextEvent = nullptr;
    AbstractScriptableEvent* NextEventIfFail = nullptr; // when the fight's adventure requirement was not met

    // Set by the run coordinator as the node is entered.
    const WeatherSettings* WeatherData = nullptr;
    std::vector<const IdolSettings*> IdolData;

    RECORD_FIELDS(CombatEvent, MinDepth, CombatPlacement, NormalEnemies, CardRewards, EncounterType, ForceIdols,
                  ForcedIdols, ForcedWeather, StartingHealth, NextEvent, NextEventIfFail);

private:
    mutable const EnemyStatBlock* _MainEnemy = nullptr;
};

} // namespace Vesk
