// What is done once, or now and then: starting, loading, saving and making a map.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Budgets.h"
#include "Veteran.h"
#include "core/content/ContentLibrary.h"
#include "core/profile/ProfileFormat.h"
#include "core/profile/SaveLoad.h"
#include "engine/assets/AssetFolders.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreator.h"
#include "run/map/MapCreatorData.h"
#include "run/mapscreen/MapManager.h"

namespace Vesk::Bench {
namespace {

// Of the main thread of a program that lies beside this one. Its other threads do not hold up a frame.
double CpuMillisecondsOf(std::string_view name, const std::filesystem::path& dataFolder) {
    const auto program = AssetFolders::Built().parent_path() / name;
    const pid_t child = fork();
    if (child == 0) {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
        std::_Exit(execl(program.c_str(), program.c_str(), dataFolder.c_str(), nullptr));
    }
    siginfo_t ending{};
    waitid(P_PID, child, &ending, WEXITED | WNOWAIT); // its accounts can be read until it is collected
    double nanoseconds = 0;
    std::ifstream(fmt::format("/proc/{}/schedstat", child)) >> nanoseconds;
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0 || nanoseconds == 0) {
        throw std::runtime_error("Cannot time " + program.string());
    }
    return nanoseconds / 1e6;
}

// With a run behind it, and well into the next.
std::unique_ptr<Veteran> VeteranMidRun() {
    constexpr int Layer = 5;
    auto veteran = std::make_unique<Veteran>();
    veteran->PlayRun(1);
    const bool arrived = veteran->Hands().RunUntil(
        [&] {
            veteran->Session().Player().Move();
            return GameplayCoordinator::Exists() && GameplayCoordinator::Instance()->CurrentLayer() >= Layer;
        },
        3600);
    if (!arrived) throw std::runtime_error("The run does not get under way");
    return veteran;
}

} // namespace

Figures LoadingContent() {
    const double start = CpuMilliseconds();
    Content();
    Localization::Languages();
    return {{"ms", CpuMilliseconds() - start}};
}

Figures StartToFirstFrame() {
    const SceneDriver lender; // of a temporary folder
    const auto& folder = lender.Host().Options.DataFolder;
    return {{"ms empty window", CpuMillisecondsOf("bench-empty-window", folder)},
            {"ms game", CpuMillisecondsOf("bench-first-frame", folder)}};
}

void EncodingProfile(benchmark::State& state) {
    const auto veteran = VeteranMidRun();
    std::string bytes;
    for ([[maybe_unused]] auto iteration : state) bytes = ProfileFormat::Encode(SaveLoad::Data());
    state.counters["bytes"] = double(bytes.size());
}

void GeneratingMap(benchmark::State& state) {
    const auto veteran = VeteranMidRun();
    int seed = 0;
    for ([[maybe_unused]] auto iteration : state) MapCreator::MapCreation(MapManager::GetMapConfig(), ++seed);
    state.counters["nodes"] = double(MapCreatorData::MapNodes.size());
}

} // namespace Vesk::Bench
