// Where a test finds the files that it reads and the programs that it starts.
#pragma once

#include <filesystem>

// Something that the build put beside the test program.
inline std::filesystem::path BuiltFile(const std::filesystem::path& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// A file below tests/.
inline std::filesystem::path TestFile(const std::filesystem::path& path) { return BuiltFile("test-files") / path; }
