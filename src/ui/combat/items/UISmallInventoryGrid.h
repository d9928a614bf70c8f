// The fight's strip of icons for the carried items whose stats matter only in a fight.
// It is as wide as its icons, and shows nothing without any.
#pragma once

#include <vector>

#include "rules/items/InventoryItem.h"

namespace Vesk {

class UISmallInventoryIcon;

class UISmallInventoryGrid : public Component {
public:
    void SetupGridUI();
    void RefreshUI();
    void RefreshUI(float targetScale);
    std::vector<ItemPtr> ShownItems() const;

    std::vector<Ref<UISmallInventoryIcon>> UISmallInventoryIcons;

protected:
    void BuildLayout() override;
};

} // namespace Vesk
