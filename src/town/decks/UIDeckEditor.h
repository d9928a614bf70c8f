// The town's deck editor: it builds a hero's deck and reward pool from the cards of its browser.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class UIDeckEditor : public Singleton<UIDeckEditor> {
public:
    // The browser's card views call these with their place in its list.
    void AddCard(int position);
    void RemoveCard(int position);
    void AddRemoveCard(int position);
    // In world space.
    Vec2 GetCardDetailsScreenPosition() const;
};

} // namespace Vesk
