/*
 * Draws one deck tile with art, a name, a summary line and a warning badge that depends on how the
 * deck fares at the hero's level. The layout has to exist before SetCardSet fills it, and a tap
 * passes the choice on to the hero select screen.
 */
#include "town/heroes/UIDeckButton.h"

#include "core/profile/SavedCardSet.h"
#include "town/decks/CardArtImage.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void UIDeckButton::BuildLayout() {
    auto button = Pressable(*this, "Deck", [this] { OnClicked(); }).Fill();
    Tile(button->Face).Fill();
    _Highlight = Make<Image>(button->Face, Sprite("town/tiles/chosen")).Named("Highlight").Fill();
    _DeckImage = Make<CardArtImage>(button->Face).Size(96, 72).Anchor(Left, 14);
    _DeckName = Label(button->Face, {}, Left).Fill({.Left = 122, .Bottom = 46, .Right = 14, .Top = 12});
    // Tags in a deck's name are shown as typed and do not format it.
    _DeckName->Style.ReadsTags = false;
    _DeckName->Style.Wraps = true;
    _Summary = Caption(button->Face, {}, Left).Fill({.Left = 122, .Bottom = 14, .Right = 14, .Top = 54});
    _WarningImage = Picture(button->Face, Sprite("decks/warning")).Named("Warning").Size(42).Anchor(TopLeft, 2, -2);
}

void UIDeckButton::SetCardSet(const SavedCardSet& set, int heroLevel) {
    _DeckImage->SetCard(set.SpriteId);
    _DeckName->SetText(set.DeckName);

    const bool isValid = set.GetIsDeckValid(heroLevel);
    const bool isHybrid = set.GetIsHybrid(heroLevel);
    // Invalid outranks hybrid: such a deck gets the Bad colour and the unplayable text even if it
    // is hybrid too. A valid hybrid gets gold and the short-pool text.
    _WarningImage->SetActive(!isValid || isHybrid);
    _WarningImage->Color = isValid ? Colors::Gold : Colors::Bad;
    if (_WarningImage->IsActive()) {
        _Summary->SetTerm(isValid ? "Editor/Deck_ShortPool" : "Editor/Deck_Unplayable");
    } else {
        _Summary->SetText(Translate("Editor/Deck_CardCount", set.DeckListIDs.size()));
    }
}

void UIDeckButton::OnClicked() const { UIChooseCharacterScreen::Instance()->HandleDeckChosen(Node().SiblingIndex()); }

} // namespace Vesk
