// Whole runs: how fast they go, and what they leave behind.
#include <unistd.h>

#include <fstream>

#include "Budgets.h"
#include "FrameMeter.h"
#include "Veteran.h"
#include "app/SceneCoordinator.h"
#include "core/events/CombatEvent.h"
#include "run/GameplayCoordinator.h"

namespace Vesk::Bench {
namespace {

constexpr int TimedRuns = 3;
constexpr int LongSitting = 20; // runs, so that each hero has one in either half

// Null outside the gameplay scene, and also when the current event is not a fight, as dynamic_cast
// gives null for another kind or for no event.
const CombatEvent* FightInView() {
    if (World::ActiveSceneName() != Scenes::Gameplay) return nullptr;
    return dynamic_cast<const CombatEvent*>(GameplayCoordinator::Instance()->CurrentEvent());
}

using Frames = std::vector<FrameCost>;

// By the place where each is defined.
std::map<std::string, Frames> FightsOfDeepRun() {
    Veteran veteran;
    std::map<std::string, Frames> fights;
    // Declared last, so that it is destroyed before the map and the veteran that it refers to.
    const FrameMeter meter(veteran.Hands().Host(), [&](const FrameCost& frame) {
        // Fights with the same origin share one entry, and an entry is made only along with its
        // first frame, so no list here is empty.
        if (const CombatEvent* fight = FightInView()) fights[fight->Origin].push_back(frame);
    });
    veteran.PlayRun(DeepestDepth);
    return fights;
}

double MeanVertices(const Frames& frames) {
    double total = 0;
    for (const FrameCost& frame : frames) total += frame.Vertices;
    return total / double(frames.size());
}

double MillisecondsAtPercentile(Frames frames, std::size_t percentile) {
    std::ranges::sort(frames, {}, &FrameCost::Milliseconds);
    // The index is rounded down: of 201 frames, the 99th percentile is at 200 * 99 / 100 = 198,
    // two below the slowest.
    return frames[(frames.size() - 1) * percentile / 100].Milliseconds;
}

double ResidentMegabytes() {
    long reserved = 0, resident = 0;
    // The first two numbers count pages: all that is mapped, then what is in memory.
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / Megabyte;
}

void NotePeak(Figures& figures, int run, double megabytes) {
    // Runs count from 0, so 0 to 9 fall in the first half and 10 to 19 in the second. A new entry
    // starts at 0.
    double& peak = figures[run < LongSitting / 2 ? "MB in runs 1-10" : "MB in runs 11-20"];
    peak = std::max(peak, megabytes);
}

} // namespace

Figures HeadlessPlay() {
    Veteran veteran;
    // Read after the veteran is made, so that making it is not part of the figure.
    const double start = CpuMilliseconds();
    long frames = 0;
    for (int run = 0; run < TimedRuns; ++run) frames += veteran.PlayRun(2).Frames;
    return {{"us a frame", (CpuMilliseconds() - start) * 1000 / double(frames)}};
}

// The busiest is the one with the most on the screen, which unlike its time is the same in every measurement.
Figures BusiestFight() {
    const auto fights = FightsOfDeepRun();
    const auto& [place, frames] =
        *std::ranges::max_element(fights, {}, [](const auto& f) { return MeanVertices(f.second); });

    // A frame that is slow in only one of two playings was disturbed from outside.
    Frames busiest = FightsOfDeepRun().at(place);
    // Frames are paired by their index, which means something only if both playings have as many.
    // The at() above throws if the second playing never came to this fight.
    if (busiest.size() != frames.size()) throw std::runtime_error("The run does not replay");
    // Keeps the whole cost of the faster one: 12 ms and 8 ms leave the frame with 8.
    std::ranges::transform(busiest, frames, busiest.begin(), [](const FrameCost& a, const FrameCost& b) {
        return std::ranges::min(a, b, {}, &FrameCost::Milliseconds);
    });
    return {{"ms median", MillisecondsAtPercentile(busiest, 50)},
            {"ms 99th percentile", MillisecondsAtPercentile(busiest, 99)},
            {"most draw calls", std::ranges::max(busiest, {}, &FrameCost::DrawCalls).DrawCalls},
            {"most vertices", std::ranges::max(busiest, {}, &FrameCost::Vertices).Vertices}};
}

Figures MemoryOverRuns() {
    constexpr int FramesBetweenLooks = 600;
    Veteran veteran;
    Figures figures;
    int run = 0;
    const Object watcher;
    veteran.Hands().Host().OnFrameEnded.Add(&watcher, [&] {
        if (Time::FrameCount() % FramesBetweenLooks == 0) NotePeak(figures, run, ResidentMegabytes());
    });
    for (; run < LongSitting; ++run) veteran.PlayRun(1);
    return figures;
}

Figures TexturesOverRuns() {
    Veteran veteran;
    Figures figures;
    int run = 0;
    // The callback refers to the meter that is being made here, which works because it runs only
    // when a frame ends.
    FrameMeter meter(veteran.Hands().Host(),
                     [&](const FrameCost&) { NotePeak(figures, run, meter.TextureMegabytes()); });
    meter.DrawsEvery = 20;
    for (; run < LongSitting; ++run) veteran.PlayRun(1);
    return figures;
}

} // namespace Vesk::Bench
