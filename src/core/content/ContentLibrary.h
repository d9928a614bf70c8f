// Owns every asset defined in content/, and finds them by class, name or id.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/Asset.h"

namespace Vesk {

struct ContentKind;

class ContentLibrary {
public:
    // Holds the settings, with their defaults, and nothing else.
    ContentLibrary();

    // Each load returns what was wrong, as "file:line: reason". A definition with the id or the name of one from an
    // earlier load takes its place in the lookups, and a settings table changes only the keys that it has.
    [[nodiscard]] std::vector<std::string> LoadFolder(const std::filesystem::path& folder);
    [[nodiscard]] std::vector<std::string> LoadText(std::string_view toml, std::string_view fileName = "text");

    // In the order of the files' paths, then of their lines; those defined in place come last.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> assets;
        for (const auto& entry : _Entries) {
            auto* asset = dynamic_cast<T*>(entry->Asset.get());
            if (asset && !entry->IsReplaced) assets.push_back(asset);
        }
        return assets;
    }

    // Null when there is none.
    template <class T>
    T* Find(std::string_view name) const {
        return FirstOf<T>(_ByName, name);
    }
    template <class T>
    T* Find(int id) const {
        return FirstOf<T>(_ById, std::to_string(id));
    }

    // Throws when there is none.
    template <class T>
    T& Get(std::string_view name) const {
        if (T* asset = Find<T>(name)) return *asset;
        throw std::out_of_range("The content has no such definition: " + std::string(name));
    }

    // The path of every picture and sound that the content names, with one place that names it.
    std::map<std::string, std::string> PicturesUsed;
    std::map<std::string, std::string> SoundsUsed;

private:
    friend class ContentLoader;

    struct Entry {
        std::unique_ptr<Vesk::Asset> Asset;
        const ContentKind* Kind;
        int Load; // which load defined it
        bool IsReplaced = false;
    };
    using Lookup = std::multimap<std::string, Entry*, std::less<>>;

    template <class T>
    static T* FirstOf(const Lookup& lookup, std::string_view key) {
        for (auto [at, end] = lookup.equal_range(key); at != end; ++at) {
            auto* asset = dynamic_cast<T*>(at->second->Asset.get());
            if (asset && !at->second->IsReplaced) return asset;
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<Entry>> _Entries;
    Lookup _ByName;
    Lookup _ById;
    int _Loads = 0;
};

// The game's content: loaded on first use, with its problems logged, and dropped with the world.
ContentLibrary& Content();

} // namespace Vesk
