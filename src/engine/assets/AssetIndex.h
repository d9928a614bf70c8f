// The list of one kind of built asset: a path and some numbers to a line.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/assets/AssetFolders.h"

namespace Engine {

// An Entry has `Path`, `Exists`, and `Read`, which takes the rest of its line. Entries never move.
template <class Entry>
class AssetIndex {
public:
    explicit AssetIndex(std::string_view folder) {
        std::ifstream file(AssetFolders::Built() / folder / "index.tsv");
        for (std::string path, numbers; std::getline(file, path, '\t') && std::getline(file, numbers);) {
            std::istringstream line(numbers);
            Entry& entry = *Find(path);
            entry.Exists = true;
            entry.Read(line);
        }
    }

    // A path that is not listed gets an entry too, so that messages can name it. The empty path gets none.
    Entry* Find(std::string_view path) {
        if (path.empty()) return nullptr;
        auto found = Entries.find(path);
        if (found == Entries.end()) found = Entries.emplace(path, Entry{std::string(path)}).first;
        return &found->second;
    }

    static const std::string& PathOf(const Entry* entry) {
        static const std::string none;
        return entry ? entry->Path : none;
    }

    std::map<std::string, Entry, std::less<>> Entries;
};

} // namespace Engine
