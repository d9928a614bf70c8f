/*
 * Finds and parses the definition files, and feeds them to a ContentLoader that fills the library.
 * Each load has its own loader: all its files are added first, and Finish then reads the fields.
 * Content() holds the one shared library.
 */
#include "core/content/ContentLibrary.h"

#include <algorithm>

#include "core/content/ContentLoader.h"
#include "engine/assets/AssetFolders.h"
#include "platform/files/SafeFile.h"

namespace Vesk {
namespace {

namespace fs = std::filesystem;

// These have readers of their own.
constexpr std::array<std::string_view, 3> OtherFolders{"art", "sound", "text"};

std::vector<fs::path> DefinitionFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // Only folders directly under the root are skipped by name; a deeper folder called "art" is
    // still searched.
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        const bool isOtherFolder =
            entry.depth() == 0 && std::ranges::count(OtherFolders, entry->path().filename().string());
        if (isOtherFolder) entry.disable_recursion_pending();
        if (entry->path().extension() == ".toml") files.push_back(entry->path());
    }
    // Directory order is unspecified. Sorting fixes the order of All(), and which file wins when
    // two set the same key of a settings table.
    std::ranges::sort(files);
    return files;
}

// A process that starts the game many times parses each file only once.
const Platform::Value& ParsedFile(const fs::path& file) {
    // The write time is part of the key, so an edited file is parsed anew. Map nodes do not move,
    // so the returned reference stays valid until the loader's Finish.
    static std::map<std::pair<fs::path, fs::file_time_type>, Platform::Value> parsed;
    const std::pair version(file, fs::last_write_time(file));
    if (!parsed.contains(version)) parsed.emplace(version, Platform::ParseToml(Platform::ReadWholeFile(file)));
    return parsed.at(version);
}

std::unique_ptr<ContentLibrary> gameContent;
const ResetWithWorld resetContent([] { gameContent.reset(); });

} // namespace

ContentLibrary::ContentLibrary() {
    ContentLoader loader(*this);
    for (const ContentKind& kind : ContentKinds()) {
        if (kind.IsSingle) loader.AddSingle(kind);
    }
}

std::vector<std::string> ContentLibrary::LoadFolder(const fs::path& folder) {
    ContentLoader loader(*this);
    for (const fs::path& file : DefinitionFilesIn(folder)) {
        const std::string name = (folder.filename() / file.lexically_relative(folder)).string();
        try {
            loader.AddFile(name, ParsedFile(file));
        } catch (const Platform::ParseError& error) {
            loader.AddProblem(name, error);
        }
    }
    return std::move(loader).Finish();
}

std::vector<std::string> ContentLibrary::LoadText(std::string_view toml, std::string_view fileName) {
    ContentLoader loader(*this);
    // Declared outside the try because the loader keeps pointers into the tree until Finish
    // returns.
    Platform::Value root;
    try {
        root = Platform::ParseToml(toml);
        loader.AddFile(std::string(fileName), root);
    } catch (const Platform::ParseError& error) {
        loader.AddProblem(fileName, error);
    }
    return std::move(loader).Finish();
}

ContentLibrary& Content() {
    if (!gameContent) {
        // Assigned before loading, so a call to Content() during the load gets this library and
        // does not start another.
        gameContent = std::make_unique<ContentLibrary>();
        for (const std::string& problem : gameContent->LoadFolder(AssetFolders::Content())) Log::Error("{}", problem);
    }
    return *gameContent;
}

} // namespace Vesk
