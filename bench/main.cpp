/*
 * Registers the benchmarks and runs them, those that measure in child processes before those that
 * loop in this one.
 */
#include <benchmark/benchmark.h>

#include "Budgets.h"

using namespace Vesk::Bench;

namespace {

// Each iteration starts a new process, so the number of times is how many processes the least
// figures are picked from.
void Register(const char* name, Figures (*measure)(), int times) {
    benchmark::RegisterBenchmark(name, MeasureInNewProcesses, measure)->Iterations(times)->Unit(benchmark::kSecond);
}

// Hands the loop straight to the library, which times its 1000 iterations itself.
void Register(const char* name, void (*loop)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, loop)->Iterations(1000)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    // Takes the library's own options out of argv, so what is left is unknown and stops the
    // program.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Register("HeadlessPlay", HeadlessPlay, 1);
    Register("BusiestFight", BusiestFight, 1);
    Register("LongestFrames", LongestFrames, 2);
    Register("LoadingContent", LoadingContent, 10);
    Register("StartToFirstFrame", StartToFirstFrame, 10);
    Register("MemoryOverRuns", MemoryOverRuns, 1);
    Register("TexturesOverRuns", TexturesOverRuns, 1);
    // These start the game in this very process, so they come last.
    Register("EncodingProfile", EncodingProfile);
    Register("GeneratingMap", GeneratingMap);
    benchmark::RunSpecifiedBenchmarks();
}
