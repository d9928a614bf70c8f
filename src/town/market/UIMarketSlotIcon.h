// One of the market's slots: locked, or holding a bonus to buy.
#pragma once

#include "core/Prelude.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

class NativeTouchButton;

class UIMarketSlotIcon : public Component {
public:
    static Event<> OnItemPurchased;

    explicit UIMarketSlotIcon(int index) : _Index(index) {}

    void Refresh();
    void BuyItem();

protected:
    void BuildLayout() override;

private:
    // NONE while the slot is locked.
    MarketItem Item() const;
    // Describes the trinket, in the slot that holds one.
    void HandleClicked();

    int _Index;
    Wired<Engine::Node> _Goods;
    Wired<Text> _ItemNameText;
    Wired<Text> _ItemDescriptionText;
    Wired<Text> _ItemCostText;
    Wired<Image> _ItemImage;
    Wired<NativeTouchButton> _BuyButton;
    Wired<Engine::Node> _PurchasedText;
    Wired<Engine::Node> _LockedPanel;
    Wired<ParticleSystem> _Sparks;
};

} // namespace Vesk
