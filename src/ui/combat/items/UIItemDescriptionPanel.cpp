/*
 * Lays out a box for one item and refills it on each Refresh. The keyword tooltip is moved out to
 * the canvas layer when it opens, so this class has to hide it when the box closes and destroy it
 * when the box goes. The equipped icons call back into the same Refresh to preview their item and
 * to return to the former one, and they leave the row unrefreshed so that it does not change under
 * the pointer.
 */
#include "ui/combat/items/UIItemDescriptionPanel.h"

#include "core/Utils.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "ui/combat/items/UIItemIcon.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/UIMainCanvas.h"

namespace Vesk {
namespace {

// Carried can hold null for an empty slot, so a list with entries may still carry nothing.
bool CarriesAny(ItemType type) {
    return std::ranges::any_of(RunInventory::Instance()->Carried(type),
                               [](const ItemPtr& item) { return item != nullptr; });
}

// Several stats get a bullet each, or wrapped ones would run together.
std::string AsList(const std::string& stats) {
    if (stats.find('\n') == stats.npos) return stats;
    const std::string bullet = "• ";
    std::string list = bullet;
    // Every line break is followed by a new bullet, so "a\nb" becomes "• a\n• b".
    for (const char c : stats) list += c == '\n' ? c + bullet : std::string(1, c);
    return list;
}

} // namespace

void UIItemDescriptionPanel::BuildLayout() {
    Self(*this).Size(BoxSize);
    auto frame = Panel(*this).Fill();
    Glow(frame, Colors::Aether.WithAlpha(0.5f), 280).Anchor(Top, 0, 45);
    _UIItemBox.ItemImage = Picture(frame).Size(130).Anchor(Top, 0, -30);
    _UIItemBox.Title = Heading(frame).Size(348, 44).Anchor(Top, 0, -166);
    _UIItemBox.TypeText = Caption(frame).Width(300).Anchor(Top, 0, -210);
    Divider(frame, 300).Anchor(Top, 0, -244);
    _UIItemBox.DetailsTextContainer = Box(frame, "Details");
    _UIItemBox.DetailsText = Paragraph(_UIItemBox.DetailsTextContainer, {}, Top).Fill();
    _UIItemBox.DetailsText->Style.Size = 26;

    _EquippedRow = Box(frame, "Equipped").Size(340, 60).Anchor(Bottom, 0, 22).Row(Spacing::Tight).Z(1);
    // Kept out of the row's layout, which would otherwise place the caption as if it were one more
    // icon.
    Caption(_EquippedRow, "UI/Item_UI_Equipped").Anchor(Top, 0, 30).OutsideLayout();
    // The icons are made once and shared by all kinds of item; Initialize switches off those that
    // have no slot to show.
    for (int i = 0; i < RunInventory::TrinketSlots; ++i) {
        _AlreadyEquippedIcons.push_back(Make<UIItemIcon>(_EquippedRow, this));
    }
    // Also gives the details container its first size, which is set nowhere else.
    ShowEquipped(false);

    _keywordPanel = Make<UIKeywordDescriptionPanel>(*this);
    // In this mode Refresh opens the keywords itself, so no button is needed to toggle them.
    if (_ShowsKeywords == Keywords::Always) return;
    auto button = frame.Add<NativeTouchButton>([this] { ToggleDetails(); });
    button->Silent = true;
    button->OnHoverEnterEvent.Add([this] { HandleHoverEnter(); });
    button->OnHoverExitEvent.Add([this] {
        if (!Utils::IsMobile()) HandleHoverExit(); // there, the next tap does
    });
}

void UIItemDescriptionPanel::OnDestroy() {
    // After it has been opened, the tooltip may hang under the canvas layer, where it would
    // outlive this box.
    if (_keywordPanel) _keywordPanel->Node().Destroy();
}

void UIItemDescriptionPanel::Refresh(ItemPtr item, bool showEquipped, bool refreshEquipped) {
    _Item = std::move(item);
    InventoryHelper::FillItemBoxFromItem(_UIItemBox, _Item);
    // Works on the text that FillItemBoxFromItem has just written. Without that fresh fill, a
    // second pass would add a second set of bullets.
    if (_Item) _UIItemBox.DetailsText->SetText(AsList(_UIItemBox.DetailsText->Value()));
    if (_ShowsKeywords == Keywords::Always) HandleHoverEnter();
    // The way out for an icon's preview. With showEquipped false the code goes on even without a
    // refresh, as the row must then be hidden.
    if (showEquipped && !refreshEquipped) return;

    ShowEquipped(showEquipped && _Item && CarriesAny(InventoryHelper::TypeOf(*_Item)));
    // A visible row also proves that there is an item, which the loop below dereferences.
    if (!_EquippedRow->IsActive()) return;
    for (int slot = 0; const auto& icon : _AlreadyEquippedIcons)
        icon->Initialize(InventoryHelper::TypeOf(*_Item), slot++);
}

// The stats have the room that the icons leave.
void UIItemDescriptionPanel::ShowEquipped(bool isShown) {
    _EquippedRow->SetActive(isShown);
    // The row ends at 22 + 60 = 82 from the foot, with its caption above that. In a box 540 high
    // the stats get 540 - 272 - 114 = 154 with the row and 240 without it.
    Self(_UIItemBox.DetailsTextContainer)
        .Fill({.Left = 28, .Bottom = isShown ? 114.0f : 28.0f, .Right = 28, .Top = 272});
}

void UIItemDescriptionPanel::ToggleDetails() { _keywordPanel->IsHidden ? HandleHoverEnter() : HandleHoverExit(); }

void UIItemDescriptionPanel::HandleHoverEnter() {
    if (!_Item) return;
    // At the top of the layer, the tooltip draws over the boxes beside this one.
    if (const auto* layer = Node().GetInParents<UIMainCanvas>()) _keywordPanel->Node().SetParent(layer->Node());
    // Needed on every opening, because other boxes may have put their tooltips on the same layer
    // since.
    _keywordPanel->Node().SetAsLastSibling();
    _keywordPanel->Refresh(_Item);
    _keywordPanel->KeepBeside(Node(), OpensToTheRight());
}

// Disabling or hiding the box ends here too, as a tooltip on the canvas layer would not vanish
// with it.
void UIItemDescriptionPanel::HandleHoverExit() {
    if (_keywordPanel) _keywordPanel->Hide();
}

// The boxes in the left half of a row of offers open toward its middle, and so do the rest.
bool UIItemDescriptionPanel::OpensToTheRight() const {
    // At 2 choices the boxes with index 0 and 1 open to the right, otherwise just index 0. This
    // counts on the boxes being the first children of their row.
    const int boxesOnTheLeft = ProgressionSettings::Instance()->BonusItemChoices() == 2 ? 2 : 1;
    return Node().SiblingIndex() < boxesOnTheLeft;
}

} // namespace Vesk
