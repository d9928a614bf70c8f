// The bar above the map, events and rewards: the hero's health and purse, where the run stands, and the buttons for the
// deck, the inventory, the quests and a look at the map.
#pragma once

#include "core/IHideableElement.h"
#include "core/Singleton.h"

namespace Vesk {

class MarketItemRunIcon;
class NativeTouchToggle;
class UIHealthBar;

class NavManager : public Singleton<NavManager>, public IHideableElement {
public:
    // What it covers of the top of the screen.
    static constexpr float BarHeight = 104;

    // Binds the health bar to the run's hero.
    void Init();
    void RefreshDepthTooltips();
    // Redraws the icons of the market's bonuses from the run's counts.
    void RefreshMarketItems();

    // Offers a look at the map, which then shows in place of that screen.
    void AllowMapPreview(Ref<Engine::Node> targetToSwap);
    void DisallowMapPreview();
    void ToggleMapPreviewSetup(bool mapPreviewActive);

    void OnShown() override;
    void OnHidden() override;

    // The map can be looked at, but not acted on.
    bool MapPreviewIsHappening = false;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    void BuildVitals(Engine::Node& bar);
    void BuildButtons(Engine::Node& bar);

    void MarkMapPreview(bool isHappening);
    void MapPreviewCallback() { ToggleMapPreviewSetup(!MapPreviewIsHappening); }
    static void InventoryButtonCallback(bool activatedState);
    static void QuestBoardButtonCallback();
    static void OnDeckButtonTapped();

    Wired<UIHealthBar> _Healthbar;
    Wired<Text> _DeckCountText;
    Wired<Engine::Node> _QuestBoardButton;
    Wired<Text> CurrentMapText;
    std::vector<Ref<MarketItemRunIcon>> _MarketItems;
    Wired<NativeTouchToggle> _InventoryToggle;
    Wired<Engine::Node> _MapPreviewButton;
    std::vector<Ref<Engine::Node>> _EnableWhenMapPreviewActive;
    std::vector<Ref<Engine::Node>> _HideWhenMapPreviewActive;
    Ref<Engine::Node> _MapPreviewTargetGameobjectScreen;
};

} // namespace Vesk
