/*
 * Turns the arguments into a CommandLine, going through them once from left to right. An option
 * that takes a value uses up the argument after it, and helpers check a seed, an address or a
 * size. Whatever cannot be used throws an exception with a text for the player. An option given
 * twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>
#include <charconv>

#include "platform/cloud/HttpClient.h"

namespace Vesk {

namespace {

constexpr int MinWindowSide = 100;
constexpr int MaxWindowSide = 16384;

int ParseSeed(std::string_view text) {
    if (const auto seed = WholeNumber(text)) return *seed;
    throw std::invalid_argument(fmt::format("--seed takes a whole number, not '{}'", text));
}

std::string ParseCloudAddress(std::string_view text) {
    if (std::string address(text); Platform::IsSafeAddress(address)) return address;
    throw std::invalid_argument("--cloud takes an https:// address, or an http:// address of this machine");
}

} // namespace

// from_chars takes a minus sign but no plus or leading space. Text such as "12x" leaves a rest,
// and a number too large for an int is an error, so both give none.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Engine::Vec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // A half that is missing or unreadable becomes 0, which is below the smallest side, so the one
    // check below covers that too. "1280x720x2" fails in this way, since "720x2" is not a number.
    const int width = WholeNumber(text.substr(0, cross)).value_or(0);
    // Without a cross, cross + 1 would wrap round to 0 and read the width again as the height.
    const int height = cross == text.npos ? 0 : WholeNumber(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < MinWindowSide || std::max(width, height) > MaxWindowSide) {
        throw std::invalid_argument(fmt::format("--size takes a size such as 1280x720, not '{}'", text));
    }
    return {float(width), float(height)};
}

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&] {
            // Moves the loop's own index on, so that the value is not read as the next option. The
            // message still names the option, which was copied before.
            if (++i < arguments.size() && !arguments[i].empty()) return arguments[i];
            throw std::invalid_argument(fmt::format("{} needs a value", option));
        };
        if (option == "--data-dir")
            line.Host.DataFolder = value();
        else if (option == "--size")
            line.Host.Size = ParseSize(value());
        else if (option == "--phone")
            line.Host.Phone = true;
        else if (option == "--seed")
            line.Seed = ParseSeed(value());
        else if (option == "--cloud")
            line.CloudAddress = ParseCloudAddress(value());
        else if (option == "--help")
            line.WantsHelp = true;
        else if (option == "--version")
            line.WantsVersion = true;
        else
            throw std::invalid_argument(fmt::format("unknown option '{}'; try --help", option));
    }
    return line;
}

std::string_view CommandLine::Help() {
    return R"(Usage: palvoria [options]

  --data-dir DIR   keep the profile in DIR, not in the user's data folder
  --size WxH       open a window of this size
  --phone          act as a phone: the mouse is a finger
  --seed N         seed the random numbers
  --cloud URL      use the cloud service at URL
  --version        print the version
  --help           print this
)";
}

} // namespace Vesk
