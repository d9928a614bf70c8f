// What the hero carries in this run: a row of the four equipment slots over a row of the trinket slots.
#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/Sprite.h"
#include "rules/items/ItemEnums.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

class NativeTouchButton;

class UIEntityEquipmentDisplayer : public Component, public IHideableElement {
public:
    void OnShown() override { RefreshEquipment(); }
    void OnHidden() override {}
    void RefreshEquipment();

    // A slot was pressed. The inventory screen listens; the recap of a run does not, and makes the slots plain
    // pictures.
    Event<ItemSlot> OnEquipmentPressed;
    Event<int> OnTrinketPressed;
    void SetPressable(bool isPressable);

protected:
    void BuildLayout() override;

private:
    struct Slot {
        Ref<NativeTouchButton> Button;
        Ref<Image> Picture;
        Sprite DefaultSprite;

        void Show(Sprite icon) const;
    };

    static Slot MakeSlot(Engine::Node& row, std::string name, Sprite emptyPicture, float size, Action onPress);

    std::map<ItemSlot, Slot> _Equipment;
    std::vector<Slot> _Trinkets;
};

} // namespace Vesk
