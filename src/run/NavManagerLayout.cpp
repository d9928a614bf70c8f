/*
 * Builds the navigation bar's node tree and fills the members that NavManager later updates.
 * BuildLayout lays out the bar and its caption, then hands the bar to BuildVitals for the left
 * side and BuildButtons for the right. Parts that belong to the map preview go into two lists on
 * the way, one to show and one to hide, which MarkMapPreview switches together.
 */
#include "rewards/inventory/MarketItemRunIcon.h"
#include "run/NavManager.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/RayCastBlocker.h"

namespace Vesk {

namespace {

constexpr float ButtonSize = 76;
constexpr float RoomForOptionsButton = 108;

} // namespace

void NavManager::BuildLayout() {
    auto bar = Box(*this, "Bar").Span(TopLeft, TopRight).Height(BarHeight).Pivot(Top).With<RayCastBlocker>();
    Make<Image>(bar, Sprite("map/bar")).Fill({.Bottom = -16});
    CurrentMapText = Heading(bar).Named("AreaCaption").Size(540, 56);
    CurrentMapText->Style.Size = 34;
    BuildVitals(*bar);
    BuildButtons(*bar);

    auto notice = Pill(*this).Named("MapPreviewNotice").Size(620, 56).Anchor(Top, 0, -BarHeight - Spacing::Normal);
    Label(notice, "UI/Nav_MapPreviewNotice").Fill({.Left = 24, .Right = 24});
    _EnableWhenMapPreviewActive.push_back(notice.Inactive());
    StartParked(*this);
}

void NavManager::BuildVitals(Engine::Node& bar) {
    Picture(bar, Icon("hearts", "red")).Size(56).Anchor(Left, Spacing::Margin);
    _Healthbar = Make<UIHealthBar>(bar, HealthBarMode::Health).Size(236, 36).Anchor(Left, 96);
    CurrencyPill(bar, {Currency::Gold, Currency::AetherMat}, true).Anchor(Left, 376);
}

void NavManager::BuildButtons(Engine::Node& bar) {
    auto row = Box(bar, "Buttons").Height(ButtonSize).Anchor(Right, -RoomForOptionsButton, -2).Z(1);
    row.Row(12).FitWidth();
    // The icons are made in this order, and RefreshMarketItems later redraws them through the list
    // filled here.
    for (const MarketItem item : {MarketItem::TimeRock, MarketItem::Reroller, MarketItem::Converter}) {
        _MarketItems.push_back(Make<MarketItemRunIcon>(row, item));
    }
    const auto addButton = [&](std::string name, Sprite icon, Action onClick) {
        auto button = IconButton(row, icon, std::move(onClick)).Named(name).Size(ButtonSize);
        // The name is also the end of the text key, so MapButton looks up UI/Nav_MapButton;
        // renaming a button needs a matching text.
        Tooltip(*button, "UI/Nav_" + name);
        return button;
    };

    auto map = addButton("MapButton", Icon("treasure-map", "gold"), [this] { MapPreviewCallback(); });
    _MapPreviewButton = map.Inactive();
    // Only the picture is hidden during a preview, not the button, because the same button leads
    // back. The arrow added to its face below takes the picture's place.
    _HideWhenMapPreviewActive.emplace_back(map->Picture->Node());
    _EnableWhenMapPreviewActive.push_back(Picture(map->Face, Icon("return-arrow", "gold")).Fill(16).Inactive());

    _QuestBoardButton = addButton("QuestsButton", Icon("scroll-quill", "gold"), QuestBoardButtonCallback);

    auto inventory = IconToggle(row, Icon("swap-bag", "teal"), Icon("backpack", "gold"), InventoryButtonCallback);
    _InventoryToggle = inventory.Named("InventoryButton").Size(ButtonSize);
    Tooltip(*inventory, "UI/Nav_InventoryButton");

    auto deck = addButton("DeckButton", Icon("card-pick", "gold"), OnDeckButtonTapped);
    _DeckCountText = Number(deck, 26, Right).Width(60).Anchor(BottomRight, 4, -8);
}

} // namespace Vesk
