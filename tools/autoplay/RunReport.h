// How one run went.
#pragma once

#include <string>
#include <vector>

#include "core/enums/CombatantEnums.h"
#include "core/enums/WorldEnums.h"

namespace Vesk::Autoplay {

// An abandoned run was given up by the player, as a person would, and is no fault of the game.
NAMED_ENUM(RunResult, Won, Lost, Abandoned, Stuck, Error);

struct RunReport {
    int Seed = 0;
    PlayableCharacter Hero = PlayableCharacter::NONE;
    int Depth = 0;
    std::string Mode;
    RunResult Result = RunResult::Error;
    // Why the player abandoned the run.
    std::string Reason;
    long Frames = 0;
    // Where it ended, and in or after which fight.
    AreaType Area = AreaType::None;
    int Layer = 0;
    std::string Foe;
    int Fights = 0;
    // Of them, those that the developer's switch ended at once, which were not played.
    int FightsWonBySwitch = 0;
    int Turns = 0;
    std::vector<std::string> Errors;

    bool IsFaulty() const { return Result > RunResult::Abandoned || !Errors.empty(); }

    // One line.
    std::string ToJson() const;
    // Reads back as much as a summary needs.
    static RunReport FromJson(const std::string& line);
};

} // namespace Vesk::Autoplay
