// Finds the pairs of icon and palette that the code and the content ask for.
#pragma once

#include "baking/Files.h"

namespace Art {

using namespace Baking;

struct IconUse {
    std::string Icon;
    std::string Palette;
    Place Source;
    std::string Key = {}; // in TOML, the key that it stands under

    std::string Name() const { return Icon + '-' + Palette; }
};

// Calls of `Icon` with two string literals, outside comments.
std::vector<IconUse> IconUsesInCode(const fs::path& file);

// Tables with an `icon` and a `palette`.
std::vector<IconUse> IconUsesInToml(const fs::path& file);

} // namespace Art
