/*
 * Adds up the JSON lines of finished runs and prints totals by depth and hero. The lines
 * themselves go to standard output, while the bar and the summary go to standard error, so that
 * the output can be piped on its own. The bar is erased before other text and drawn again after
 * each line.
 */
#include "autoplay/Tally.h"

#include <fmt/ranges.h>
#include <unistd.h>

namespace Vesk::Autoplay {
namespace {

constexpr int BarWidth = 40;

} // namespace

void Tally::Add(const std::string& jsonLine) {
    const RunReport report = RunReport::FromJson(jsonLine);
    ++_Runs;
    ++_Results[report.Result];
    _Frames += report.Frames;
    _FightsWonBySwitch += report.FightsWonBySwitch;
    Score& score = _ScoresByDepthAndHero[{report.Depth, report.Hero}];
    ++score.Runs;
    score.Wins += report.Result == RunResult::Won;
    if (report.IsFaulty()) _FaultySeeds.push_back(report.Seed);
    if (report.Result == RunResult::Abandoned) _AbandonedSeedsByReason[report.Reason].push_back(report.Seed);

    EraseBar();
    fmt::print("{}\n", jsonLine);
    // Sends the line out before the bar is drawn, or the two could mix on a shared terminal.
    std::fflush(stdout);
    DrawBar();
}

bool Tally::ShowsBar() const { return _ExpectedRuns > 0 && isatty(STDERR_FILENO); }

void Tally::DrawBar() const {
    if (!ShowsBar()) return;
    // ShowsBar has ruled out zero expected runs. Whole-number division rounds down: 3 of 8 runs
    // fill 15 of the 40 places.
    const std::string filled(BarWidth * _Runs / _ExpectedRuns, '#');
    fmt::print(stderr, "[{:.<{}}] {}/{}, {} faulty", filled, BarWidth, _Runs, _ExpectedRuns, _FaultySeeds.size());
}

void Tally::EraseBar() const {
    if (ShowsBar()) fmt::print(stderr, "\r\x1b[K");
}

void Tally::PrintSummary() const {
    EraseBar();
    // Add counts a run in each score it creates, so the percentage does not divide by zero. It
    // rounds down, and 2 of 3 gives 66.
    for (const auto& [key, score] : _ScoresByDepthAndHero) {
        fmt::print(stderr, "depth {}  {:<8} {:>4} of {:>4} won  {:>3}%\n", key.first, key.second, score.Wins,
                   score.Runs, 100 * score.Wins / score.Runs);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _Start).count();
    fmt::print(stderr, "{} runs in {:.1f} s, {:.0f} frames a second", _Runs, seconds, double(_Frames) / seconds);
    for (const auto& [result, count] : _Results) fmt::print(stderr, "; {}: {}", result, count);
    fmt::print(stderr, "\n");
    if (_FightsWonBySwitch > 0)
        fmt::print(stderr, "{} fights were won by the developer's switch, unplayed\n", _FightsWonBySwitch);
    for (const auto& [reason, seeds] : _AbandonedSeedsByReason)
        fmt::print(stderr, "Abandoned, as {}: {}\n", reason, fmt::join(seeds, " "));
    if (!IsClean()) fmt::print(stderr, "Faulty seeds: {}\n", fmt::join(_FaultySeeds, " "));
}

} // namespace Vesk::Autoplay
