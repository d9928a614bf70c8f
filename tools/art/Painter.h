// Turns pictures into PNG files: one at a time for the game, or many on a labelled sheet for the artist.
#pragma once

#include "art/Picture.h"

namespace Art {

void PaintPicture(const Picture& picture, const fs::path& png);
void PaintSheet(const std::vector<std::pair<std::string, Picture>>& pictures, const fs::path& png);

} // namespace Art
