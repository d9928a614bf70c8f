// The tooltip's boxes, and where they stand.
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "engine/scene/Screen.h"
#include "engine/text/Unicode.h"
#include "rules/cards/Card.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr float ColumnWidth = 420;
constexpr float TallestColumn = 800;
constexpr float BaseScaleComputer = 1;
constexpr float BaseScaleMobile = 1.25f;
constexpr float ScreenMargin = 15;
constexpr float HoldDepth = 500; // over the hand, which the column may overlap, and under the fight's dialogs
constexpr float IconSize = 38;
constexpr float TagWidth = 70;
constexpr float PreviewScale = 0.8f; // of the zoomed card
constexpr float ColumnToCard = 25;
constexpr float PreviewToCard = 50;
constexpr float ColumnToPreview = 20;
constexpr TextStyle NameStyle{.Font = Font::Title, .Size = 25, .MinSize = 18, .Align = Left, .Wraps = false};
constexpr TextStyle BodyStyle{.Size = 24, .Align = TopLeft};

void KeepOnScreen(Node& node) { KeepInsideScreen(node, ScreenMargin); }

} // namespace

void UIKeywordDescriptionPanel::BuildLayout() {
    Self(*this).Anchor(Center).Size(0).OutsideLayout();
    _TextLayout = Box(*this, "Keywords").Width(ColumnWidth).Column(0, Top).StretchChildren().FitHeight();

    _NamePlate = Pill(_TextLayout).Named("NamePlate");
    _NameText = Heading(_NamePlate).Fill({.Left = 24, .Bottom = 8, .Right = 24, .Top = 8}).Tint(Colors::Parchment);
    for (int i = 0; i < BoxCount; ++i) _TextBoxes.push_back(BuildBox());

    _NextPageArrow = Pill(_TextLayout).Named("NextPageArrow").Height(44);
    Label(_NextPageArrow, "UI/Keywords_More").Fill(Spacing::Tight).Tint(Colors::Gold);
    Picture(_NextPageArrow, Icon("play-button", "gold")).Size(28).Anchor(Right, -Spacing::Normal);
    BuildHold();
    _NextPageButton = Self(_NextPageArrow).Z(HoldDepth + 1).Add<NativeTouchButton>([this] { TurnPageByControl(); });
    _NextPageButton->OnHoverExitEvent.Add([this] { LeaveCombatant(); });

    if (_IsSingleton)
        _PreviewCard = Make<UIDraggableCard>(*this, DraggableCardMode::NoTouchyCard).Named("Preview").Inactive();
    Hide();
}

// A combatant's tooltip stands over the combatant, and the pointer on its boxes keeps it open, over the cards and
// statuses under them. Only its next-page control takes a press: any other goes on to what lies under the tooltip.
void UIKeywordDescriptionPanel::BuildHold() {
    _Hold = Make<NativeTouchButton>(_TextLayout).Named("Hold").Fill().OutsideLayout().Z(HoldDepth).Inactive();
    _Hold->LetsPressesThrough = true;
    _Hold->OnHoverExitEvent.Add([this] { LeaveCombatant(); });
}

UIKeywordDescriptionPanel::TextBox UIKeywordDescriptionPanel::BuildBox() {
    auto tile = Tile(_TextLayout).Named("Keyword").Column(2, Top).StretchChildren().FitHeight();
    tile.Padding({.Left = 20, .Bottom = 16, .Right = 18, .Top = 12});
    auto head = Box(tile, "Head").Height(IconSize);
    return {.Root = tile,
            .Icon = Picture(head).Size(IconSize).Anchor(Left, -4),
            .Name = Words(head, NameStyle).Tint(Colors::Gold),
            .Tag = Caption(head, {}, Right).Size(TagWidth, IconSize).Anchor(Right),
            .Body = Words(tile, BodyStyle).FitHeight()};
}

void UIKeywordDescriptionPanel::ShowDescription(const TextBox& box, const Passage& passage) {
    const bool isTagged = passage.Tag != AppliedEffectTag::NONE;
    box.Icon->Sprite = passage.Icon;
    Self(box.Name).Fill({.Left = passage.Icon ? IconSize + 4 : 0, .Right = isTagged ? TagWidth : 0});
    box.Name->SetText(Unicode::ToUpper(passage.Name));
    box.Tag->SetText(isTagged ? Translate("EffectDescriptions/Description_" + NameOf(passage.Tag)) : "");
    box.Tag->Color = passage.Tag == AppliedEffectTag::Buff ? Colors::Good : Colors::Bad;
    box.Body->SetText(passage.Body);
}

// On a computer a combatant's column keeps the height of the tallest page shown, so that its boxes stay at the top
// where the mouse that turned the page found them. The empty part below them is no part of the tooltip for the pointer.
// A finger does not stay on the tooltip, so on a phone each page fits its boxes. A card's tooltip has one page.
void UIKeywordDescriptionPanel::KeepHeightWhilePaging(Engine::Node& column) {
    LayoutGroup& layout = *column.Get<LayoutGroup>();
    layout.Padding.Bottom = 0;
    RebuildLayout(column);
    if (!Utils::IsMobile() && CurrentEntity) {
        _TallestPage = std::max(_TallestPage, column.Size().Y);
        layout.Padding.Bottom = _TallestPage - column.Size().Y;
        if (layout.Padding.Bottom > 0) RebuildLayout(column);
    }
    Self(_Hold).Fill({.Bottom = layout.Padding.Bottom});
}

void UIKeywordDescriptionPanel::KeepBeside(Ref<Engine::Node> neighbour, bool onItsRight) {
    _Neighbour = neighbour;
    _IsOnNeighboursRight = onItsRight;
}

// Callers move the panel after they refresh it, and some keep moving it, so this runs late in every frame.
void UIKeywordDescriptionPanel::RefreshSize() {
    if (IsHidden) return;
    Engine::Node& column = *_TextLayout;
    KeepHeightWhilePaging(column);
    const float largest = SaveLoad::Data().UseMobileUI ? BaseScaleMobile : BaseScaleComputer;
    column.SetScale(std::min(largest, TallestColumn / std::max(1.0f, column.Size().Y)));
    column.AnchoredPosition = {};

    if (_Neighbour) {
        Node().SetPosition(_Neighbour->WorldPoint(_IsOnNeighboursRight ? Right : Left));
        column.AnchoredPosition.X =
            (ColumnWidth * column.Scale.X / 2 + Spacing::Tight) * (_IsOnNeighboursRight ? 1 : -1);
    } else if (_CurrentCard && _CurrentCard->UICard) {
        PlaceBesideCard(*_CurrentCard->UICard);
    }
    KeepOnScreen(column);
}

// The keywords stand right of the card and the preview left of it. Near an edge, both go to the side that has room.
void UIKeywordDescriptionPanel::PlaceBesideCard(const UIDraggableCard& view) {
    const Rect screen = Screen::VisibleRect();
    const float x = Node().Position().X;
    const float zoom = view.GetZoomedInSize() * view.Node().Scale.X;
    const float halfCard = UIDraggableCard::CardSize.X * zoom / 2;
    const float halfColumn = ColumnWidth * _TextLayout->Scale.X / 2;
    const float columnOffset = halfCard + ColumnToCard + halfColumn;
    const bool isFlipped = x + columnOffset + halfColumn >= screen.Max.X;
    const float side = isFlipped ? -1 : 1;
    _TextLayout->AnchoredPosition.X = side * columnOffset;
    if (!_PreviewCard || !_PreviewCard->IsActive()) return;

    Engine::Node& preview = _PreviewCard->Node();
    preview.SetScale(zoom * PreviewScale);
    const float halfPreview = halfCard * PreviewScale;
    const float previewOffset = halfCard + PreviewToCard + halfPreview;
    if (isFlipped || x - previewOffset - halfCard <= screen.Min.X) {
        preview.AnchoredPosition = {side * previewOffset, 0};
        _TextLayout->AnchoredPosition.X = side * (previewOffset + halfPreview + ColumnToPreview + halfColumn);
    } else {
        preview.AnchoredPosition = {-previewOffset, 0};
    }
    KeepOnScreen(preview);
}

} // namespace Vesk
