// Records one ABC score as an Ogg file, by way of abc2midi, fluidsynth and oggenc.
#pragma once

#include "baking/Files.h"

namespace Sound {

using namespace Baking;

// Part of every recipe: change it along with anything that changes how a score sounds.
inline constexpr std::string_view StudioVersion = "1";

// Music and ambience are levelled over a longer stretch than effects, and lower.
enum class Kind { Effect, Music };

// Working files are left beside the result.
void Record(const fs::path& score, Kind kind, const fs::path& ogg);

double SecondsOf(const fs::path& ogg);

} // namespace Sound
