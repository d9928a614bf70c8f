// The inventory screen of a run: the hero, every stat worth showing, and the items held.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class InventoryItem;
class UIEntityEquipmentDisplayer;
class UIEntitySpriteController;
class UIItemDescriptionPanel;

class InventoryManager : public Singleton<InventoryManager> {
public:
    void Activate();
    void Deactivate();

    // Each describes the item in that slot, or closes the description if it is the one shown.
    void ShowEquipmentItem(int itemType);
    void ShowTrinketItem(int trinketNumber);
    void CloseItem();

    Wired<UIEntityEquipmentDisplayer> EquipmentDisplayer;
    Wired<Text> CharacterName;
    Wired<Text> CharacterStats;
    Wired<Engine::Node> UIItemBoxContainer;
    Wired<UIItemDescriptionPanel> ItemDescriptionPanel;
    Wired<UIEntitySpriteController> CharacterSprite;

    void BuildLayout() override;

private:
    static constexpr int NoSlot = -1;

    void RefreshCharacterStats();
    void ToggleItem(const Shared<InventoryItem>& item, int slot, int& shown);

    int trinketShown = NoSlot;
    int equipmentShown = NoSlot;
};

} // namespace Vesk
