// Where the art and sound steps read and write, and how they point at a line of a source file.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Baking {

namespace fs = std::filesystem;

struct Folders {
    fs::path Project;
    fs::path Assets;
    fs::path Cache;

    // The assets lie beside the running program, and their `content` link leads back to the project.
    static Folders OfThisBuild();
};

struct Place {
    fs::path File;
    size_t Line = 1;
};

// A mistake in something authored. Its message starts with the file and line, like a compiler's.
struct SourceError : std::runtime_error {
    SourceError(const Place& place, std::string_view message);
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

// Every file with the extension below the folder, sorted. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);

// What the game calls a file: its path from the folder, without the extension.
std::string AssetName(const fs::path& file, const fs::path& folder);

size_t LineAt(std::string_view text, size_t offset);

} // namespace Baking
