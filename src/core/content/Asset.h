// The base of everything that is defined in content/ and can be pointed at: cards, monsters, encounters, settings.
// The content library owns assets for as long as the game runs, so plain pointers to them are safe.
// docs/content.md tells how to add a kind.
#pragma once

#include <string>

#include "platform/records/Record.h"

namespace Vesk {

class ContentTable;
class ContentValue;

class Asset {
public:
    virtual ~Asset() = default;

    // Runs once every definition has been read and every reference resolved.
    virtual void OnLoaded() {}

    std::string AssetName; // its `name` in the content file; empty when it has none
    std::string Origin;    // "file:line", for messages
};

} // namespace Vesk
