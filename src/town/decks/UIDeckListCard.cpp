/*
 * Lays out one row of the deck list and fills it from a card's data. BuildLayout runs once, while
 * Refresh can give the same row another card; the tap and hover callbacks pass the row's current
 * card to the deck editor.
 */
#include "town/decks/UIDeckListCard.h"

#include "core/settings/UISettings.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The name's right edge is at 200 of 262, so this width starts it at 45, just past the cost icon's
// end at 40.
constexpr float NameWidthBesideCost = 155;
constexpr float NameWidth = 175;

} // namespace

void UIDeckListCard::BuildLayout() {
    Self(*this).Size(262, 39);
    auto row =
        Pressable(*this, "Row", [this] { UIDeckEditor::Instance()->OnDeckListCardTapped(_Data->CardID); }).Fill();
    // Reads _Data when the event fires, so a row needs a Refresh before it can be tapped or
    // hovered.
    row->OnHoverEnterEvent.Add([this] { UIDeckEditor::Instance()->ShowPreviewCard(_Data, Node().Position().Y); });
    row->OnHoverExitEvent.Add([] { UIDeckEditor::Instance()->HidePreviewCard(); });

    _TypeImage = Make<Image>(row->Face).Fill();
    _NameBackground = Make<Image>(row->Face).Fill();
    _CostIcon = Picture(row->Face).Size(37).Anchor(Left, 3);
    _CostText = Number(_CostIcon, 20).Fill();
    _CardName = Label(row->Face, {}, Left).Size(NameWidth, 35).Anchor(Right, -62);
    _CardName->Style.Size = 20;
    _CardName->Style.MinSize = 14;
    _CardName->Style.OutlineWidth = 1.5f;
    _CountText = Number(row->Face, 20).Size(36, 35).Anchor(Right, -24).Tint(Colors::Gold);
    _CountBox = _CountText->Node();
}

void UIDeckListCard::Refresh(const DecklistCardData& deckCard, EditorMode mode) {
    _Data = deckCard.Data;
    const UISettings& look = *UISettings::Instance();
    _TypeImage->Sprite = look.CardTitleFramePerType[_Data->CardType];
    _NameBackground->Sprite = look.CardRaritiesTitles[_Data->Rarity];

    // A card that costs 0 shows no cost, and its name gets the 20 units this frees.
    const bool hasCost = _Data->Cost > 0;
    _CostIcon->SetActive(hasCost);
    _CostIcon->Sprite = look.CardTitleCostPerType[_Data->CardType];
    _CostText->SetText(std::to_string(_Data->Cost));

    Self(_CardName).Width(hasCost ? NameWidthBesideCost : NameWidth);
    _CardName->SetText(_Data->GetName());
    // The pool editor lists cards without their number of copies.
    _CountBox->SetActive(mode == EditorMode::DeckEditor);
    _CountText->SetText(fmt::format("×{}", deckCard.Count));
}

} // namespace Vesk
