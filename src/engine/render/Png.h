// Reads and writes PNG files, on any thread. Both throw std::runtime_error when they fail.
#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

namespace Engine::Png {

Bitmap Read(const std::filesystem::path& file);
// For opaque bitmaps.
void Write(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace Engine::Png
