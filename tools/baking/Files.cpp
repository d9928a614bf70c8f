/*
 * Finds the build's folders and reads, writes and lists files for the baking tools. Trouble is
 * thrown as an exception, which Bakery's Attempt turns into a printed error where the work runs
 * inside it.
 */
#include "baking/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Baking {

Folders Folders::OfThisBuild() {
    // Starts from the program's own path, so the working directory does not matter.
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    fs::path caches = assets.parent_path() / "cache";
    // The later choice wins: a folder beside the assets, then .cache in an existing home, then
    // XDG_CACHE_HOME unless it is empty.
    if (const char* home = std::getenv("HOME"); home && fs::is_directory(home)) caches = fs::path(home) / ".cache";
    if (const char* chosen = std::getenv("XDG_CACHE_HOME"); chosen && *chosen) caches = chosen;
    // The content entry must be a symbolic link; the folder that holds its target is taken as the
    // source folder.
    return {fs::read_symlink(assets / "content").parent_path(), assets, caches / "palvoria-build"};
}

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", place.File.string(), place.Line, message)) {}

std::string ReadFile(const fs::path& file) {
    // If the file shrinks after its size was asked, the read comes up short and throws.
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Without the flush, an error on the last buffered bytes would pass unnoticed when the stream
    // closes.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // Directories are listed in no particular order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string AssetName(const fs::path& file, const fs::path& folder) {
    // For the folder art, art/ui/button.png becomes ui/button. Only the last extension goes.
    return file.lexically_relative(folder).replace_extension().generic_string();
}

// Counts from 1. An offset that points at a line break still belongs to the line it ends.
size_t LineAt(std::string_view text, size_t offset) { return 1 + std::ranges::count(text.substr(0, offset), '\n'); }

} // namespace Baking
