// What pictures are made from: the installed icon outlines and the project's palettes.
#pragma once

#include <map>

#include "baking/Files.h"

namespace Art {

using namespace Baking;

inline constexpr std::string_view InkColor = "#120e1c";

struct Palette {
    std::string Light;  // the top of the gradient
    std::string Dark;   // its bottom
    std::string Glow;   // the light that it casts
    std::string Ground; // the darkness that it stands in
};

class Library {
public:
    // Outlines are drawn in a square of this side.
    static constexpr float IconSide = 512;

    explicit Library(const fs::path& project);
    Library(const Library&) = delete;

    // These throw for an unknown name, saying what there is instead.
    std::string_view OutlineOf(std::string_view icon) const;
    const Palette& PaletteNamed(std::string_view name) const;

    std::vector<std::string> IconsContaining(std::string_view word) const;

private:
    void IndexIcons();
    void ReadPalettes(const fs::path& file);

    std::string _IconSet;
    std::map<std::string_view, std::string_view> _Outlines; // both point into the icon set's text
    std::map<std::string, Palette, std::less<>> _Palettes;
};

} // namespace Art
