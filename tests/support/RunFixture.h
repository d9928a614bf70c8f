// A run of a small hero through the small world, played with the pointer.
#pragma once

#include "rewards/RunInventory.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreatorData.h"
#include "support/GameTest.h"

namespace Vesk {

class RunFixture : public GameTest {
protected:
    // The hero has 40 health and the cards 9001 to 9006 twice. 9101 is an outfit, 9102 and 9103 are accessories and
    // 9201 is a trinket, each with 10 health.
    RunFixture();

    static void LoadContent(std::string_view toml);
    // Starts or resumes the run, and waits for its first screen.
    void Begin();
    // Closes the game without warning, and continues from its files.
    void QuitAndContinue();

    static GameplayCoordinator& Coordinator() { return *GameplayCoordinator::Instance(); }
    static RunInventory& Inventory() { return *RunInventory::Instance(); }
    static PlayerEntity& Hero() { return *Inventory().CurrentPlayer; }
    static MapNode& Here();
    static std::vector<MapNode*> OpenNodes();

    // Taps the node and waits for its screen.
    void Enter(const MapNode& node);
    // Wins the fight or skips the event, and waits for the map.
    void Finish();
    void GoTo(AbstractScriptableEvent* event);

private:
    void DefineContent();
};

} // namespace Vesk
