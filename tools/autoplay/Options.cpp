/*
 * Turns the command line into Options and settles what each seed plays. Parse offers each argument
 * first to TakeSwitch, which needs no value, and then to TakeValue, which uses up the next
 * argument as well. Once all are read, CheckCombination refuses sets that do not go together.
 * Choices left as "any" are only flagged while parsing, and PlanFor works them out later from the
 * seed. Bad input ends in std::invalid_argument, with a message that names what would be accepted
 * where that is known.
 */
#include "autoplay/Options.h"

#include <fmt/ranges.h>

#include <utility>

#include "app/CommandLine.h"
#include "autoplay/player/Fighter.h"
#include "engine/text/Unicode.h"

namespace Vesk::Autoplay {
namespace {

constexpr std::string_view Any = "any";
constexpr int MostRuns = 1'000'000;
// Leaves room to count up: the highest seed plus the most runs is 2,001,000,000, still below the
// 2,147,483,647 that a 32-bit int can hold.
constexpr int HighestSeed = 2'000'000'000;
constexpr int MostJobs = 256;

int ParseNumber(std::string_view option, std::string_view text, int least, int most) {
    if (const auto number = WholeNumber(text); number && *number >= least && *number <= most) return *number;
    throw std::invalid_argument(fmt::format("{} takes a number from {} to {}, not '{}'", option, least, most, text));
}

template <class E>
E ParseName(std::string_view option, std::string_view text, const std::vector<E>& members) {
    for (const E member : members) {
        // Both sides are lowered, so the case of a name does not matter. The word "any" is
        // compared as it stands in TakeValue and has to be in lower case.
        if (Engine::Unicode::ToLower(NameOf(member)) == Engine::Unicode::ToLower(text)) return member;
    }
    throw std::invalid_argument(fmt::format("{} takes one of {}, not '{}'", option, fmt::join(members, ", "), text));
}

std::vector<PlayableCharacter> Heroes() {
    auto heroes = MembersOf<PlayableCharacter>();
    std::erase(heroes, PlayableCharacter::NONE);
    return heroes;
}

bool TakeSwitch(Options& options, std::string_view option) {
    // The pairs hold references into options, so assigning to isOn below sets the member itself,
    // even though the pairs are const.
    const std::pair<std::string_view, bool&> switches[]{{"--phone", options.Phone},
                                                        {"--monkey", options.Monkey},
                                                        {"--campaign", options.Campaign},
                                                        {"--verbose", options.Verbose},
                                                        {"--help", options.WantsHelp}};
    for (const auto& [name, isOn] : switches) {
        if (name == option) return isOn = true;
    }
    return false;
}

// When an option is repeated, the last one counts. A name after "any" clears the flag and sets the
// plan, and "any" after a name leaves the old value in the plan, where PlanFor overwrites it.
void TakeValue(Options& options, std::string_view option, std::string_view value) {
    if (option == "--runs") {
        options.Runs = ParseNumber(option, value, 0, MostRuns);
    } else if (option == "--seed") {
        options.Seed = ParseNumber(option, value, 0, HighestSeed);
    } else if (option == "--jobs") {
        options.Jobs = ParseNumber(option, value, 1, MostJobs);
    } else if (option == "--hero") {
        options.AnyHero = value == Any;
        if (!options.AnyHero) options.Plan.Hero = ParseName(option, value, Heroes());
    } else if (option == "--depth") {
        options.AnyDepth = value == Any;
        if (!options.AnyDepth) options.Plan.Depth = ParseNumber(option, value, 1, DeepestDepth);
    } else if (option == "--mode") {
        options.AnyMode = value == Any;
        if (!options.AnyMode) options.Plan.Mode = ParseName(option, value, MembersOf<RunMode>());
    } else if (option == "--profile") {
        options.Profile = ParseName(option, value, MembersOf<ProfileKind>());
    } else if (option == "--data-dir") {
        options.DataFolder = value;
    } else if (option == "--shots") {
        options.ShotsFolder = value;
    } else if (option == "--size") {
        options.Size = ParseSize(value);
    } else {
        throw std::invalid_argument(fmt::format("unknown option '{}'; try --help", option));
    }
}

void CheckCombination(const Options& options) {
    // Settling the plan for some seed fills in whatever was asked for as "any". The campaign check
    // below can then look at the plan alone and still refuses "--hero any".
    const RunPlan plan = options.PlanFor(0);
    if (options.Jobs > 1 && !options.DataFolder.empty()) throw std::invalid_argument("jobs cannot share a --data-dir");
    if (options.Campaign && (plan.Hero || plan.Depth || plan.Mode || options.Monkey)) {
        throw std::invalid_argument("--campaign plans its own runs, and plays them without the monkey");
    }
    // AnyMode has to be asked separately, because the plan above shows the mode of seed 0 only,
    // and other seeds may reach modes that need unlocking. Asking for standard by name needs no
    // maxed profile. An absent profile compares unequal to Maxed, so it is refused too.
    const bool needsUnlocks = options.AnyMode || plan.Mode.value_or(RunMode::Standard) != RunMode::Standard;
    if (needsUnlocks && options.Profile != ProfileKind::Maxed)
        throw std::invalid_argument("--mode needs --profile maxed");
}

} // namespace

// The seed is read like an odometer, so that consecutive seeds go through every combination.
RunPlan Options::PlanFor(int seed) const {
    const auto nextOf = [&seed](const auto& choices) {
        const int count = int(choices.size());
        // The old seed picks the choice by its remainder, and the quotient is left for the next
        // call. With depth and mode both "any", seed 7 takes depth index 3 (7 % 4), leaves 1, and
        // takes mode index 1. After 4 x 5 = 20 seeds the pairs start over. The seed must not be
        // negative, or the index would be.
        return choices[std::exchange(seed, seed / count) % count];
    };
    RunPlan plan = Plan;
    if (AnyHero) plan.Hero = nextOf(Heroes());
    if (AnyDepth) plan.Depth = nextOf(std::array{1, 2, 3, DeepestDepth});
    if (AnyMode) plan.Mode = nextOf(MembersOf<RunMode>());
    return plan;
}

Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // The index moves on before it is checked, so an option at the very end does not read past
        // the arguments. The value is taken whatever it looks like: in "--hero --phone", the
        // second word is read as the name of a hero.
        if (!TakeSwitch(options, option)) TakeValue(options, option, ++i < arguments.size() ? arguments[i] : "");
    }
    CheckCombination(options);
    return options;
}

std::string Options::Help() {
    // This is a format string, so a literal brace in the text would have to be doubled. Only the
    // turns of standoff are filled in; the defaults and ranges are typed by hand and have to
    // follow Options and the limits above.
    return fmt::format(R"(Usage: palvoria-autoplay [options]

Plays the game without a window, through the pointer and the keys, and prints one JSON line a run.
Exits with 1 if any run was stuck or logged an error. A fight in which no one comes nearer to death
for {} of the hero's turns is given up through the options: its run is reported as abandoned, with
the reason, and counts as no fault.

  --runs N         how many [1]; 0 only starts the game up to its title
  --seed S         of the first run, the others counting up [1]; a seed replays its run exactly
  --hero NAME      unlock and play this hero; "any" goes through them by seed
  --depth D        unlock and play depth 1 to 4, or "any", with a hero of the level recommended for it
  --mode M         standard, quickplay, draft, rush (from depth 3), idols, or "any"
  --profile P      start each run from a fresh, a seasoned (some ten runs old) or a maxed profile
  --data-dir DIR   play on the profile in DIR and keep it there [a fresh one each run]
  --size WxH       play on a screen of this size [1920x1080]
  --phone          act as a phone: touch, and no hovering
  --monkey         mix in random presses, drags and keys, and quit and continue
  --campaign       play on until every adventure is done, every hero unlocked and every building used,
                   or for as many --runs; its fights are won at once by the developer's switch, unplayed,
                   unless an adventure asks for more than winning, and each line counts them in "wonBySwitch"
  --shots DIR      save a PNG of each distinct screen
  --jobs J         play J runs at a time, each in a process of its own [1, in this process]
  --verbose        tell every move
  --help           print this
)",
                       Fighter::TurnsOfStandoff);
}

} // namespace Vesk::Autoplay
