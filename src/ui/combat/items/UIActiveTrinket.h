// The icon of a trinket that carries a card, which can be played from it once a fight.
#pragma once

#include "core/Prelude.h"
#include "rules/items/Trinket.h"

namespace Vesk {

class UIActiveTrinket : public Component {
public:
    void Refresh(TrinketPtr trinket);
    const CardPtr& Card() const { return _Card; }

private:
    CardPtr _Card;
};

} // namespace Vesk
