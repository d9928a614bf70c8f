// The box that describes one item of a run, with its keywords beside it and, along its foot, the items that the hero
// carries in slots of the same kind: `Make<UIItemDescriptionPanel>(row)`. Its owner activates it.
#pragma once

#include <vector>

#include "core/IHideableElement.h"
#include "rules/items/InventoryHelper.h"

namespace Vesk {

class NativeTouchButton;
class UIItemIcon;
class UIKeywordDescriptionPanel;

class UIItemDescriptionPanel : public Component, public IHideableElement {
public:
    enum class Keywords { OnHover, Always };
    static constexpr Vec2 BoxSize{400, 540};

    explicit UIItemDescriptionPanel(Keywords keywords = Keywords::OnHover) : _ShowsKeywords(keywords) {}

    // Without `refreshEquipped`, icons that are to be shown stay as they are.
    void Refresh(ItemPtr item, bool showEquipped, bool refreshEquipped);
    void Close() const { SetActive(false); }
    const ItemPtr& Item() const { return _Item; }

    void ToggleDetails();
    void HandleHoverEnter();
    void HandleHoverExit();
    void OnShown() override {}
    void OnHidden() override { HandleHoverExit(); }

protected:
    void BuildLayout() override;
    void OnDisable() override { HandleHoverExit(); }
    void OnDestroy() override;

private:
    void ShowEquipped(bool isShown);
    bool OpensToTheRight() const;

    const Keywords _ShowsKeywords;
    Wired<UIKeywordDescriptionPanel> _keywordPanel;
    Wired<Engine::Node> _EquippedRow;
    std::vector<Ref<UIItemIcon>> _AlreadyEquippedIcons;
    InventoryHelper::UIItemBoxVisualReferences _UIItemBox;
    ItemPtr _Item;
};

} // namespace Vesk
