/*
 * Pages through card ids on a fixed set of icon buttons and hands the chosen id to the deck
 * editor. Open takes the ids and the current choice; choosing and paging change the state and call
 * Refresh, which redraws everything from it. The editor hears of the choice only in Continue.
 */
#include "town/decks/UIDeckIconChoosePanel.h"

#include "town/decks/CardArtImage.h"
#include "town/decks/Study.h"
#include "town/decks/UIDeckEditor.h"

namespace Vesk {
namespace {

// Three rows of the grid's five columns.
constexpr int IconsPerPage = 15;

} // namespace

void UIDeckIconChoosePanel::BuildLayout() {
    const auto chooser =
        Chooser(*this, "Editor/Editor_ChooseIcon", [this](int pages) { TurnPage(pages); }, [this] { Continue(); });
    _SelectedDeckIcon = Make<CardArtImage>(chooser.Showcase).Size(340, 255);
    _ButtonPrevious = chooser.Previous;
    _ButtonNext = chooser.Next;

    chooser.Page.Grid({200, 150}, {18, 36}, 5).Padding(Insets{.Top = 36});
    for (int i = 0; i < IconsPerPage; ++i) {
        // Looks the card up at the press, because a button shows another card on each page.
        const auto choose = [this, i] { HandleDeckChosen(_DeckIcons[i].Art->Card()); };
        auto button = Pressable(chooser.Page, fmt::format("Icon{}", i), choose);
        auto art = Make<CardArtImage>(button->Face).Fill();
        auto mark = Make<Image>(button->Face, Sprite("hero-select/tile-frame")).Fill(-6).Tint(Colors::Good);
        _DeckIcons.push_back({button, art, mark});
    }
    StartParked(*this);
}

void UIDeckIconChoosePanel::Open(std::vector<int> ids, int currentId) {
    ShowCenterScreen(*this);
    _UniqueIDs = std::move(ids);
    _CurrentId = currentId;
    _CurrentPage = 0;
    Refresh();
}

void UIDeckIconChoosePanel::Refresh() {
    // With 20 ids, page 1 starts at 15 and fills five buttons; candidate ends at 20, so Next is
    // hidden.
    int candidate = _CurrentPage * IconsPerPage;
    for (const UIDeckImageButton& icon : _DeckIcons) {
        icon.Button->SetActive(candidate < std::ssize(_UniqueIDs));
        if (!icon.Button->IsActive()) continue;
        icon.Art->SetCard(_UniqueIDs[candidate++]);
        icon.Mark->SetActive(icon.Art->Card() == _CurrentId);
    }
    _SelectedDeckIcon->SetCard(_CurrentId);
    _ButtonPrevious->SetActive(_CurrentPage > 0);
    _ButtonNext->SetActive(candidate < std::ssize(_UniqueIDs));
}

void UIDeckIconChoosePanel::HandleDeckChosen(int id) {
    _CurrentId = id;
    Refresh();
}

// Checks no bounds: Refresh hides the arrow that would lead past either end.
void UIDeckIconChoosePanel::TurnPage(int pages) {
    _CurrentPage += pages;
    Refresh();
}

void UIDeckIconChoosePanel::Continue() {
    HideOffscreen(*this);
    UIDeckEditor::Instance()->ConfirmNewDeckImage(_CurrentId);
}

} // namespace Vesk
