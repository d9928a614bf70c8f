// Prints the reports of a batch as they come in, keeps a progress bar below them, and sums them up.
#pragma once

#include <chrono>
#include <map>

#include "autoplay/RunReport.h"

namespace Vesk::Autoplay {

class Tally {
public:
    // Without a number of runs to expect there is no bar.
    explicit Tally(int expectedRuns) : _ExpectedRuns(expectedRuns) { DrawBar(); }

    void Add(const std::string& jsonLine);
    void PrintSummary() const;
    bool IsClean() const { return _FaultySeeds.empty(); }

private:
    struct Score {
        int Wins = 0;
        int Runs = 0;
    };

    bool ShowsBar() const;
    void DrawBar() const;
    void EraseBar() const;

    const int _ExpectedRuns;
    const std::chrono::steady_clock::time_point _Start = std::chrono::steady_clock::now();
    int _Runs = 0;
    long _Frames = 0;
    int _FightsWonBySwitch = 0;
    std::map<RunResult, int> _Results;
    std::map<std::pair<int, PlayableCharacter>, Score> _ScoresByDepthAndHero;
    std::vector<int> _FaultySeeds;
    std::map<std::string, std::vector<int>> _AbandonedSeedsByReason;
};

} // namespace Vesk::Autoplay
