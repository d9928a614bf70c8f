/*
 * Locates the asset folder from the running program's path, read through Linux's /proc, and
 * remembers it after the first call.
 */
#include "engine/assets/AssetFolders.h"

namespace Engine::AssetFolders {
namespace {

std::filesystem::path FindBuilt() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/palvoria";
    const auto beside = programFolder / "assets";
    // The folder beside the program wins; it is also the answer when neither exists.
    return !exists(beside) && exists(installed) ? installed : beside;
}

} // namespace

const std::filesystem::path& Built() {
    static const std::filesystem::path folder = FindBuilt();
    return folder;
}

std::filesystem::path Content() { return Built() / "content"; }

} // namespace Engine::AssetFolders
