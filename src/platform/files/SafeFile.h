// Whole-file reads, and writes that a crash or a full disk cannot leave half done. Failures throw std::system_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

std::string ReadWholeFile(const std::filesystem::path& file);

// The file holds either all that it held before or all of `bytes`, whenever the program or the machine stops.
// Its folder is created if need be.
void WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

// Renames the file to a name beside it that nothing has yet, and returns that.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

} // namespace Platform
