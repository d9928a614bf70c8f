// How one run went.
#pragma once

#include <string>
#include <vector>

#include "core/enums/CombatantEnums.h"
#include "core/enums/WorldEnums.h"

namespace Vesk::Autoplay {

NAMED_ENUM(RunResult, Won, Lost, Stuck, Error);

struct RunReport {
    int Seed = 0;
    PlayableCharacter Hero = PlayableCharacter::NONE;
    int Depth = 0;
    std::string Mode;
    RunResult Result = RunResult::Error;
    long Frames = 0;
    // Where it ended, and in or after which fight.
    AreaType Area = AreaType::None;
    int Layer = 0;
    std::string Foe;
    int Fights = 0;
    int Turns = 0;
    std::vector<std::string> Errors;

    bool IsFaulty() const { return Result > RunResult::Lost || !Errors.empty(); }

    // One line.
    std::string ToJson() const;
    // Reads back as much as a summary needs.
    static RunReport FromJson(const std::string& line);
};

} // namespace Vesk::Autoplay
