// What the autoplayer is asked to do.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "core/ExtensionMethods.h"
#include "core/enums/CombatantEnums.h"

namespace Vesk::Autoplay {

NAMED_ENUM(ProfileKind, Fresh, Seasoned, Maxed);
NAMED_ENUM(RunMode, Standard, Quickplay, Draft, Rush, Idols);

// The run that the player sets out on, as far as the profile allows. What is left open stays as the town offers it.
struct RunPlan {
    std::optional<PlayableCharacter> Hero;
    std::optional<int> Depth;
    std::optional<RunMode> Mode;
};

struct Options {
    std::optional<int> Runs; // one, or a whole campaign
    int Seed = 1;            // of the first run; each further run takes the next
    int Jobs = 1;
    RunPlan Plan;
    bool AnyHero = false, AnyDepth = false, AnyMode = false;
    std::optional<ProfileKind> Profile;
    std::filesystem::path DataFolder;
    std::filesystem::path ShotsFolder;
    std::optional<Engine::Vec2> Size; // of the screen, in pixels
    bool Phone = false;
    bool Monkey = false;
    bool Campaign = false;
    bool Verbose = false;
    bool WantsHelp = false;

    int RunCount() const { return Runs.value_or(1); }
    // The plan, with all that was asked for as "any" settled by the seed.
    RunPlan PlanFor(int seed) const;

    // Throws std::invalid_argument.
    static Options Parse(std::span<const std::string_view> arguments);
    static std::string Help();
};

} // namespace Vesk::Autoplay
