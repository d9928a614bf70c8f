// The coordinator of a run: it starts, saves and resumes it, keeps its area and depth, and switches between its
// screens. While it exists, a run is being played. A disabled one starts nothing, and only answers questions.
#pragma once

#include "core/Singleton.h"
#include "core/enums/WorldEnums.h"
#include "rewards/events/OutcomeEvent.h"
#include "run/MapEvent.h"
#include "run/RunSwitches.h"

namespace Vesk {

class CombatEvent;
class MapNodeScript;
class UICardsDisplayer;
struct MapNode;

class GameplayCoordinator : public Singleton<GameplayCoordinator> {
public:
    static constexpr int FreshSeed = -1;

    GameplayCoordinator() { StartLast(); }

    // The level of the current area.
    int CurrentDepth() const;
    // How many areas are still to come.
    int EffectiveDepth() const;
    int CurrentDepthIncludingRush() const;
    // A rush map stands for a whole run, so its depth grows with the layer.
    int GetRushModeEffectiveDepth() const;
    // The layer of the node that the hero stands on; 0 without a map.
    int CurrentLayer() const;

    // ---- Changing screens (Transitions.cpp)

    // Moves the run to the screen of the event. Start it on the coordinator, which outlives the screen being left.
    Routine Transition(AbstractScriptableEvent* nextEvent, int combatSeed = FreshSeed,
                       int combatMonsterSeed = FreshSeed, int combatWeatherSeed = FreshSeed,
                       int combatCreationSeed = FreshSeed, AreaType forceArea = AreaType::None);
    // Starts that Transition.
    void GoTo(AbstractScriptableEvent* nextEvent) { StartRoutine(Transition(nextEvent)); }
    // Enters the node.
    void MapTransition(Ref<MapNodeScript> currentNode);
    AbstractScriptableEvent* CurrentEvent() const { return _CurrentEvent; }
    // A hero at 0 health is dead between fights too, and the run then ends as it does after a lost fight.
    // Says whether the hero is dead; call it wherever health can drop outside a fight, and stop if it is.
    bool EndRunIfHeroIsDead();

    Ref<UICardsDisplayer> CardDisplayer; // the run's card browser; the scene sets it
    AreaType CurrentArea = AreaType::MushroomForest;
    int MaxDepth = 1;
    // Raised on leaving the map and lowered on coming back, so what stays counts the nodes that were played again.
    int Restarts = 0;
    RunSwitches Switches;

protected:
    void Start() override;
    void Update() override { Switches.Apply(*this); }

private:
    static constexpr int MapTrack = 0; // among the area's soundtracks

    struct FightSeeds {
        int Combat = FreshSeed, Monster = FreshSeed, Weather = FreshSeed, Creation = FreshSeed;
    };

    // Transitions.cpp
    Routine ReturnToMap(bool fades, FightSeeds seeds, AreaType forceArea);
    Routine EnterFight(bool followsFight);
    Routine EnterNode(Ref<MapNodeScript> view);
    void MoveToNextArea(AreaType forceArea);
    void MapStart();
    void CombatStart();
    void EventStart();
    void RewardStart(CombatEvent* previousEvent);
    void EndOfRunStart();
    void PlayAreaTrack(int index);

    // RunStart.cpp
    void StartNewRun();
    void ChooseCharacter(int id, int seed, bool newMap);

    // OngoingRun.cpp
    void SaveOngoingRun(FightSeeds seeds);
    void LoadOngoingRun();
    static void RerollSeeds();
    Routine DropOngoingRun(std::string reason);

    MapEvent _MapEvent;
    OutcomeEvent _StartingEnergyEvent;
    AbstractScriptableEvent* _CurrentEvent = nullptr;
};

} // namespace Vesk
