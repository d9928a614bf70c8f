// Where the game's makers can be reached. A button whose address is empty is not shown.
#pragma once

#include "core/content/Asset.h"

namespace Vesk {

struct LinkSettings : Asset {
    static LinkSettings* Instance();

    std::string ContactAddress;
    std::string Discord, Steam, GooglePlay, AppStore, PatchNotes;
    // The cloud service; see docs/cloud.md.
    std::string CloudAddress;

    RECORD_FIELDS(LinkSettings, ContactAddress, Discord, Steam, GooglePlay, AppStore, PatchNotes, CloudAddress);
};

} // namespace Vesk
