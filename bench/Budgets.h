// What is measured. The budgets themselves are in docs/performance.md.
#pragma once

#include "Figures.h"

namespace Vesk::Bench {

// Playing.cpp
Figures HeadlessPlay();
Figures BusiestFight();
Figures MemoryOverRuns();
Figures TexturesOverRuns();

// Screens.cpp
Figures LongestFrames();

// Loading.cpp
Figures LoadingContent();
Figures StartToFirstFrame();
void EncodingProfile(benchmark::State& state);
void GeneratingMap(benchmark::State& state);

} // namespace Vesk::Bench
