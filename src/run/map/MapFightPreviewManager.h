// The spyglass: a look at what a map node holds before it is entered.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class UIDraggableCard;

class MapFightPreviewManager : public Singleton<MapFightPreviewManager> {
public:
    // As a point of the card views' parent.
    Vec2 GetCardDetailsScreenPosition() const;

    Ref<UIDraggableCard> CurrentCard; // under the pointer; the card views set and clear it
};

} // namespace Vesk
