// The options that the program is started with.
#pragma once

#include "engine/host/Host.h"

#include <span>

namespace Vesk {

// None unless all of the text is a number.
std::optional<int> WholeNumber(std::string_view text);
// Reads "1280x720". Throws std::invalid_argument, worded for the player.
Engine::Vec2 ParseSize(std::string_view text);

struct CommandLine {
    Engine::HostOptions Host;
    std::optional<int> Seed;
    std::optional<std::string> CloudAddress;
    bool WantsHelp = false;
    bool WantsVersion = false;

    // Throws std::invalid_argument, worded for the player.
    static CommandLine Parse(std::span<const std::string_view> arguments);
    static std::string_view Help();
};

} // namespace Vesk
