// Keeps a picture of each distinct screen. A screen is known by the layer and the name of what is pressed on it, and
// during a run by the area too.
#pragma once

#include <filesystem>

#include "autoplay/player/Hands.h"

namespace Vesk::Autoplay {

// Does nothing if the folder has that picture already.
void KeepPictureBeforePress(Hands& hands, const Node& pressed, const std::filesystem::path& folder);

} // namespace Vesk::Autoplay
