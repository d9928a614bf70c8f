// The row in the middle of the fight where new cards appear before they go to the hand or to a pile.
#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vesk {

class UIDraggableCard;

class UICreatedCards : public Component {
public:
    std::vector<Ref<UIDraggableCard>> Views; // their number caps one batch
    Wired<ClipPlayer> Animation;             // its default clip presents a batch

protected:
    void BuildLayout() override;
    void LateUpdate() override;
};

} // namespace Vesk
