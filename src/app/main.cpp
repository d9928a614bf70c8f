/*
 * Parses the command line, then prints the help or the version or opens a window and plays, and
 * turns exceptions into a message on stderr and an exit status. A std::invalid_argument from
 * parsing gives 2, while a std::exception from the later work, whatever its kind, gives 1.
 */
#include "app/CommandLine.h"
#include "app/SceneCoordinator.h"
#include "app/cloud/CloudService.h"
#include "app/scenes/Scenes.h"
#include "engine/host/WindowHost.h"

#include <cstdio>

using namespace Vesk;

namespace {

constexpr int CannotStart = 1;
constexpr int BadUsage = 2;

void Play(const CommandLine& line) {
    WindowHost host(line.Host);
    // Tests whether a seed was given, not its value, so a seed of 0 counts too.
    if (line.Seed) Random::Seed(*line.Seed);
    if (line.CloudAddress) CloudService::OverrideAddress(*line.CloudAddress);
    LaunchGame();
    host.Run();
}

int Fail(const std::exception& problem, int status) {
    fmt::print(stderr, "palvoria: {}\n", problem.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    try {
        line = CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& problem) {
        return Fail(problem, BadUsage);
    }
    try {
        if (line.WantsHelp)
            fmt::print("{}", CommandLine::Help());
        else if (line.WantsVersion)
            fmt::print("{} {}\n", line.Host.Name, line.Host.Version);
        else
            Play(line);
    } catch (const std::exception& problem) {
        return Fail(problem, CannotStart);
    }
}
