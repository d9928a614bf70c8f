// Where the game's files are, found from the program's own place.
#pragma once

#include <filesystem>

namespace Engine::AssetFolders {

// What the build made: art/, sound/, fonts/.
const std::filesystem::path& Built();
// What is authored and read as it stands: definitions and texts.
std::filesystem::path Content();

} // namespace Engine::AssetFolders
