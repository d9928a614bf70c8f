/*
 * Turns the command line into options, plays the batch and reports how it went as the exit status:
 * 0 for help or when PlayBatch returns true, 1 when it returns false or throws, 2 when Parse
 * throws invalid_argument.
 */
#include <fmt/format.h>

#include <vector>

#include "autoplay/Batch.h"
#include "autoplay/Options.h"

using namespace Vesk::Autoplay;

namespace {

constexpr int FoundFaults = 1;
constexpr int BadUsage = 2;

int Fail(const std::exception& problem, int status) {
    fmt::print(stderr, "palvoria-autoplay: {}\n", problem.what());
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& problem) {
        return Fail(problem, BadUsage);
    }
    if (options.WantsHelp) {
        fmt::print("{}", Options::Help());
        return 0;
    }
    try {
        return PlayBatch(options) ? 0 : FoundFaults;
    } catch (const std::exception& problem) {
        return Fail(problem, FoundFaults);
    }
}
