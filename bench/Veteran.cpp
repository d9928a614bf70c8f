/*
 * Plays one run with the next hero in turn, and makes an exception of a faulty report.
 */
#include "Veteran.h"

#include "core/ResourcesManager.h"

namespace Vesk::Bench {

Autoplay::RunReport Veteran::PlayRun(int depth) {
    const auto& heroes = ResourcesManager::Instance()->HeroData;
    // Starts over after the last hero: with three heroes, the fourth run is the first hero's
    // again.
    const PlayableCharacter hero = std::next(heroes.begin(), _Runs++ % std::ssize(heroes))->first;
    const Autoplay::RunReport report = _Session.PlayRun({.Hero = hero, .Depth = depth});
    if (report.IsFaulty()) throw std::runtime_error("A run went wrong: " + report.ToJson());
    return report;
}

} // namespace Vesk::Bench
