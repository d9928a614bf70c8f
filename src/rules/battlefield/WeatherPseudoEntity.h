// The weather's seat in a fight: its deck, its panels, its corner icon and its particles.
#pragma once

#include <vector>

#include "core/enums/WorldEnums.h"
#include "rules/battlefield/CyclingDeck.h"
#include "rules/battlefield/PseudoEntity.h"

namespace Vesk {

class WeatherPseudoEntity : public PseudoEntity {
public:
    struct WeatherCombatVisualSet {
        Vesk::WeatherType WeatherType = WeatherType::None;
        Ref<Engine::Node> ParticleSystemMain;  // shown all through the fight
        Ref<Engine::Node> ParticleSystemBurst; // emits during the weather's turn; may be none
    };

    // What aether rain gives to every combatant.
    static void GrantRandomRune(Entity& entity);

    void Initialize();
    Routine InitialTurn();
    Routine EndInitialTurn();
    Routine NewTurn();
    Routine EndTurn();
    void ResetVisuals();

    void ToggleBurstParticles(bool active);
    void RefreshCornerDescription();
    void WeatherCornerToggler(); // for the corner icon

protected:
    void BuildLayout() override;

private:
    void ShowVisualSet();

    CyclingDeck _Deck;
    CardPtr _CurrentCard;
    const WeatherCombatVisualSet* _ActiveWeatherVisualSet = nullptr;

    Wired<UIDraggableCard> _WeatherCard;
    Wired<Engine::Node> _CardDefaultPos;
    std::vector<WeatherCombatVisualSet> _WeatherCombatVisuals; // the layout supplies one for each weather
    Wired<Engine::Node> _WeatherTopCorner;
    Wired<Image> _WeatherTopCornerImage;
    Wired<Text> _WeatherTopCornerDescription;
    Wired<Engine::Node> _WeatherTopCornerTooltip;
};

} // namespace Vesk
