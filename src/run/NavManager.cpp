/*
 * Fills the navigation bar with the run's figures and lets the player swap the current screen for
 * the map and back. The deck count and the inventory toggle are polled while the bar is not
 * hidden, whereas the depth caption and the market icons change only through their refresh
 * methods. The map preview rests on a remembered target screen: AllowMapPreview sets it,
 * ToggleMapPreviewSetup trades it with the map, and DisallowMapPreview withdraws the offer.
 */
#include "run/NavManager.h"

#include "core/profile/SaveLoad.h"
#include "rewards/RunInventory.h"
#include "rewards/inventory/InventoryManager.h"
#include "rewards/inventory/MarketItemRunIcon.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "town/quests/UIQuestPanel.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void NavManager::Init() {
    const auto& hero = RunInventory::Instance()->CurrentPlayer;
    if (!hero) return; // the saved run was dropped
    _Healthbar->SetEntity(hero);
    _Healthbar->SetCurrentValue(hero->CurrentHealth, true);
}

void NavManager::OnShown() {
    _QuestBoardButton->SetActive(SaveLoad::Data().UnlockedQuestSlots > 0);
    RefreshDepthTooltips();
}

void NavManager::OnHidden() {
    if (const auto& inventory = InventoryManager::Instance()) HideOffscreen(inventory);
}

void NavManager::Update() {
    if (IsHidden(*this)) return;
    const auto& inventory = InventoryManager::Instance();
    // The toggle follows the inventory, which OnHidden can also close without it. A notifying
    // setter would run InventoryButtonCallback and activate or deactivate the inventory again.
    _InventoryToggle->SetIsOnWithoutNotify(inventory && IsShown(inventory));
    _DeckCountText->SetText(std::to_string(RunInventory::Instance()->CurrentDeck.size()));
}

void NavManager::RefreshDepthTooltips() {
    const GameplayCoordinator& run = *GameplayCoordinator::Instance();
    CurrentMapText->SetText(Translate(Format("UI/Map_{0}", run.CurrentArea)) + " - " +
                            Translate("UI/Map_MapDepthCount", run.CurrentDepth(), run.MaxDepth));
}

void NavManager::RefreshMarketItems() {
    for (const auto& icon : _MarketItems) icon->Refresh();
}

void NavManager::InventoryButtonCallback(bool activatedState) {
    if (activatedState) {
        InventoryManager::Instance()->Activate();
    } else {
        InventoryManager::Instance()->Deactivate();
    }
}

void NavManager::QuestBoardButtonCallback() { UIQuestPanel::Instance()->Open(); }

void NavManager::OnDeckButtonTapped() { GameplayCoordinator::Instance()->CardDisplayer->ToggleCurrentRunCards(); }

void NavManager::AllowMapPreview(Ref<Engine::Node> targetToSwap) {
    _MapPreviewTargetGameobjectScreen = targetToSwap;
    _MapPreviewButton->SetActive(true);
}

// The run may move on while the player is looking at the map, and must not find it locked.
void NavManager::DisallowMapPreview() {
    // Only the flag and the bar's own parts are reset here. No screen is swapped back, so the
    // caller decides what is shown, as MapStart does before it calls this.
    _MapPreviewButton->SetActive(false);
    MarkMapPreview(false);
}

void NavManager::MarkMapPreview(bool isHappening) {
    MapPreviewIsHappening = isHappening;
    for (const auto& part : _EnableWhenMapPreviewActive) part->SetActive(isHappening);
    for (const auto& part : _HideWhenMapPreviewActive) part->SetActive(!isHappening);
    MapFightPreviewManager::Instance()->ForceHide();
}

void NavManager::ToggleMapPreviewSetup(bool mapPreviewActive) {
    MarkMapPreview(mapPreviewActive);
    const auto& map = MapManager::Instance();
    if (mapPreviewActive) {
        ShowCenterScreen(map);
        HideOffscreen(_MapPreviewTargetGameobjectScreen);
        // The run may have changed since the map was last in view, so both are redone on the way
        // in; the way back needs neither.
        MapIconsManager::Instance()->Refresh();
        map->RefreshMapPosition();
    } else {
        ShowCenterScreen(_MapPreviewTargetGameobjectScreen);
        HideOffscreen(map);
    }
}

} // namespace Vesk
