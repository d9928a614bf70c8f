// The widgets of the reward screen's four pages.
#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vesk {

// Forward declarations suffice, as the structs hold these types through references alone.
class NativeTouchButton;
class NativeTouchToggle;
class UIDraggableCard;
class UIDraggableDiscardItem;
class UIHealthBar;
class UIItemDescriptionPanel;
class UITextNumberChanger;

// One counter of the currency group. RefreshCurrencyRewards switches the container and sets the
// number without testing either, so both must be assigned before the page is first shown.
struct OutcomeCurrencyVisualReferences {
    Ref<Node> SetActiveContainer;
    Ref<UITextNumberChanger> RewardNumberText;
};

// The recap page switches these rows on and off afresh at each showing, so what is active in the
// layout does not last beyond the first one.
struct OutcomeRecapMainVisualReferences {
    Wired<Node> SetActiveContainer;
    Wired<Node> RewardsPanel;
    Wired<Node> ConfirmContinuePanel;
    Wired<Text> ConfirmContinuePanelText;
    Wired<Node> ContinueButton;

    // The row has two faces: glow and button while cards are still on offer, ChosenCard in their
    // place once none are left.
    Wired<Node> ChooseCardObject, ChooseCardGlow;
    Wired<Text> ChooseCardText;
    Wired<UIDraggableCard> ChosenCard;
    Wired<NativeTouchButton> ChooseCardButton; // a fan of card backs

    Wired<Node> ChooseItemObject, ChooseItemGlow;
    // One of the three is active at a time; an available item opens the chest whatever the energy.
    Wired<Node> ChooseItemIcon_1, ChooseItemIcon_2, ChooseItemIcon_3; // the chest: cold, stirring, open
    Wired<UIHealthBar> EnergyBar;
    Wired<Text> EnergyText;
    Wired<NativeTouchButton> ChooseItemButton;

    Wired<Node> IdolRewardObject;
    // Filled from the front: with two rows to show, entries 0 and 1 are active and the rest are
    // hidden.
    std::vector<Ref<Node>> IdolRewardSubObject;
    std::vector<Ref<Text>> IdolRewardTexts;

    Wired<Node> UpgradeCardObject, RemoveCardObject;
    Wired<Text> UpgradeRewardText, RemoveRewardText;

    Wired<Node> BuffRewardObject, MarketRewardObject;
    Wired<Image> BuffRewardImage, MarketRewardImage;
    Wired<Text> BuffRewardText, BuffRewardTooltip, MarketRewardText, MarketRewardTooltip;

    Wired<Node> HPReward, MapReward, ManaReward;
    Wired<Text> HPRewardText, ManaRewardText;

    Wired<Node> CurrencyGroup;
    OutcomeCurrencyVisualReferences CurrencyGold, CurrencyAetherMat, CurrencyExp;
};

struct CardPageVisualReferences {
    Wired<Node> SetActiveContainer;
    std::vector<Ref<UIDraggableCard>> Cards;
    std::vector<Ref<Node>> MonsterBorders, WeatherBorders, ShrineBorders;
    Wired<Node> RerollButton;
    Wired<NativeTouchToggle> UpgradeButton;
};

struct ChooseItemVisualReferences {
    Wired<Node> SetActiveContainer;
    std::vector<Ref<UIItemDescriptionPanel>> ItemPanels;
    Wired<Node> RerollButton;
};

struct MultiSwapDraggableItemReferences {
    Ref<Node> ItemContainer; // the socket that the handle rests in
    Ref<Engine::Image> Image;
    Ref<UIDraggableDiscardItem> DiscardScript;
};

struct MultiSwapPageVisualReferences {
    Wired<Node> SetActiveContainer;
    Wired<Node> DragAvailableContainer;
    // Its area decides whether a dragged item counts as dropped, and its centre is where that item
    // comes to rest.
    Wired<Node> DiscardTargetContainer;
    Wired<UIItemDescriptionPanel> ItemDescriptionPanel;
    MultiSwapDraggableItemReferences DiscardNewItem;
    std::vector<MultiSwapDraggableItemReferences> DiscardListCurrentItems;
    Wired<Node> ContinueButton, DiscardButton;
    Wired<Node> ReplaceButton; // spares the dragging when only one item is in the way
};

} // namespace Vesk
