// A kind of definition: the key that content files list it under, and the class that it is read into.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/content/ContentReader.h"

namespace Vesk {

struct ContentKind {
    std::string_view Key;
    std::string_view IdKey; // the key that identifies a definition, where the kind has ids
    bool IsSingle = false;  // one asset, which any file may add to as [Key]; otherwise one for each [[Key]]
    std::unique_ptr<Asset> (*Create)();
    void (*Read)(ContentTable&, Asset&);
};

template <std::derived_from<Asset> T>
ContentKind KindOf(std::string_view key, std::string_view idKey = {}) {
    return {.Key = key,
            .IdKey = idKey,
            .Create = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); },
            .Read = [](ContentTable& table, Asset& asset) { table.ReadRecord(static_cast<T&>(asset)); }};
}

template <std::derived_from<Asset> T>
ContentKind SingleKindOf() {
    ContentKind kind = KindOf<T>(T::RecordName);
    kind.IsSingle = true;
    return kind;
}

// Every kind that the game has (ContentKinds.cpp).
const std::vector<ContentKind>& ContentKinds();

} // namespace Vesk
