// One icon of the fight's item strip. Some items light a circle or count while their bonus is ready.
#pragma once

#include "rules/items/InventoryItem.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class UISmallInventoryIcon : public TouchElement {
public:
    void Activate();
    void DeActivate();
    void SetItem(ItemPtr item);
    void SetFeather();
    void RefreshUniqueItems();

    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;

    ItemPtr CurrentItem;
    bool Activated = false;
    bool IsFeather = false; // it stands for the market's Time Rock
    bool NeedsToBeRefreshed = false;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    void ShowCircle(bool isLit, Color color);
    void ShowCountToCritical(const Entity& hero);
    void Pose();

    Wired<Image> _Icon, _BackCircle, _FrontCircle;
    Wired<Text> _Text;
    float _FadeInTimer = 0;
};

} // namespace Vesk
