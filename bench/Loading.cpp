// What is done once, or now and then: starting, loading, saving and making a map.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

double Milliseconds(timeval time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; }

// Of all the threads of a program that lies beside this one.
double CpuMillisecondsOf(std::string_view name, const std::filesystem::path& dataFolder) {
    const auto program = AssetFolders::Built().parent_path() / name;
    const pid_t child = fork();
    if (child == 0) {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
        std::_Exit(execl(program.c_str(), program.c_str(), dataFolder.c_str(), nullptr));
    }
    rusage used{};
    if (int status = 0; wait4(child, &status, 0, &used) != child || status != 0) {
        throw std::runtime_error(program.string() + " failed");
    }
    return Milliseconds(used.ru_utime) + Milliseconds(used.ru_stime);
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
