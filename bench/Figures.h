// Named measurements, and how they are taken: each time in a new process, so that nothing is cached beforehand.
#pragma once

#include <map>
#include <string>

namespace benchmark {
class State;
}

namespace Vesk::Bench {

// Less is better in each.
using Figures = std::map<std::string, double>;

inline constexpr double Megabyte = 1 << 20;

// Processor time of this thread, which other programs on the machine disturb far less than they do the clock.
double CpuMilliseconds();

// Measures once an iteration, and reports the least of each figure: disturbances only ever add.
// This process must not have started the game yet, or its children would find everything loaded.
void MeasureInNewProcesses(benchmark::State& state, Figures (*measure)());

} // namespace Vesk::Bench
