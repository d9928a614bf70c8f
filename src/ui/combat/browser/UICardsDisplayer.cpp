/*
 * Runs the card browser from opening to closing. Open() clones the given cards and sets the mode
 * and filters; Refresh() then takes the clones through the filters, picks the page and hands its
 * cards to a fixed set of views. Paging, filtering and searching only change state and call
 * Refresh(), which clamps the page index and does nothing while the browser is closed.
 * ClosePanel() is the player's way out and returns to the screen that asked for a change, whereas
 * Deactivate() just puts everything away. Paging and closing are refused while an upgrade or
 * removal clip runs.
 */
#include "ui/combat/browser/UICardsDisplayer.h"

#include "app/options/SettingsManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "engine/animation/Clip.h"
#include "engine/text/Unicode.h"
#include "rewards/RunInventory.h"
#include "rewards/events/NCEManager.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/combat/cards/NewCards.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// One column less: 12 views become 10, which RefreshGrid() lays out as two rows of 5. An odd
// number would leave a card over for a third row.
constexpr int ViewsHiddenOnPhone = 2;
constexpr int ShortestLiveSearch = 3;

// A common card with one copy in the deck reads "1/2". Other rarities show a limit of 1, and a
// card that the deck lacks counts as 0.
std::string CopiesInDeckLabel(const Card& card) {
    const auto& deck = UIDeckEditor::Instance()->ChosenDeckData;
    const auto entry = deck.find(card.ID());
    return fmt::format("{}/{}", entry == deck.end() ? 0 : entry->second.Count, card.Rarity() == Rarity::Common ? 2 : 1);
}

} // namespace

// ---- Opening and closing

void UICardsDisplayer::Start() {
    // If Open() came before Start(), the browser must stay open.
    if (!_IsActive) Deactivate();
    if (const auto& settings = SettingsManager::Instance())
        settings->OnUISizeChangedEvent.Add(this, [this] { Refresh(); });
}

void UICardsDisplayer::Open(EditorMode mode, CardOrigin origin, const std::vector<CardPtr>& availableCards,
                            bool refreshFilters, bool goBackToNCE, bool showExportButton) {
    if (origin != _Filters.Hero) _Filters.Origin = CardOrigin::NONE; // it may be another hero's
    _Filters.Mode = mode;
    _Filters.Hero = origin;
    _GoBackToNCE = goBackToNCE;
    _ActionFinished = false;
    // With nothing to choose from, the event moves on by itself and the browser stays closed. The
    // mode has to be set by now, since IsChangingDeck() reads it.
    if (IsChangingDeck() && goBackToNCE && availableCards.empty()) {
        StartRoutine(ContinueEventLater());
        return Deactivate();
    }

    _AvailableCards.clear();
    // Clones, because ShowCard() may write the toggle's state into the cards it shows, and that
    // must not reach the cards of the caller.
    for (const CardPtr& card : availableCards) _AvailableCards.push_back(card->Clone());
    _CurrentPageIndex = 0;
    if (refreshFilters) {
        _Filters.Clear();
        _Filters.Sorting = EditorSortingMode::Rarity;
        // The field and the toggle are reset silently, as their callbacks lead to Refresh() and
        // the call at the end of Open() is enough.
        _SearchInputField->SetTextWithoutNotify("");
        if (_UpgradedToggle) _UpgradedToggle->SetIsOnWithoutNotify(false);
    }

    ShowCenterScreen(*this);
    // Has to come before Refresh(), which returns at once while this is false.
    _IsActive = true;
    RefreshFrame(showExportButton);
    Refresh();
}

void UICardsDisplayer::ToggleCurrentRunCards() {
    if (_IsActive) return ClosePanel();
    const RunInventory& run = *RunInventory::Instance();
    Open(EditorMode::Display, ToOrigin(run.CurrentPlayer->Character()), run.CurrentDeck, true, true, true);
}

void UICardsDisplayer::ClosePanel() {
    // A running clip still needs its view, and its routine finishes the change itself, so closing
    // waits. Past that, only a browser that was opened to change the deck has a screen to go back
    // to.
    if (IsAnimating() || !_IsActive) return;
    Deactivate();
    if (!IsChangingDeck()) return;
    if (_GoBackToNCE) {
        ShowCenterScreen(NCEManager::Instance());
    } else {
        ShowCenterScreen(OutcomeManager::Instance());
    }
}

// Asks nothing and returns to no screen, so it also serves Start(), Open() and FinishChange(). It
// may run on a browser that was never opened.
void UICardsDisplayer::Deactivate() {
    _IsActive = false;
    HideUpgradeQuestion();
    HideRemoveQuestion();
    for (const auto& view : _UIAvailableCards) view->SetActive(false); // which also lets go of its picture
    HideOffscreen(*this);
    DismissSeenCards();
}

void UICardsDisplayer::DismissSeenCards() {
    SaveData& profile = SaveLoad::Data();
    // The exchange empties the stored list and loops over its old content, so each ID is dealt
    // with once. An ID without a card still leaves the list of new ones.
    for (const int id : std::exchange(profile.NewCardIdsToDismissList, {})) {
        std::erase(profile.NewCardIdsList, id);
        if (CardData* card = ResourcesManager::Instance()->FindCard(id)) card->NewCard = false;
    }
}

bool UICardsDisplayer::IsChangingDeck() const {
    return IsAnyOf(_Filters.Mode, EditorMode::UpgradeCard, EditorMode::RemoveCard);
}

// ---- The page

int UICardsDisplayer::PageSize() const {
    return int(_UIAvailableCards.size()) - (SaveLoad::Data().UseMobileUI ? ViewsHiddenOnPhone : 0);
}

void UICardsDisplayer::Refresh() {
    if (!_IsActive) return;
    HideRemoveQuestion(); // it is about a view, which may be given another card now

    _FilteredCards = _Filters.Apply(_AvailableCards);
    // With 12 to a page, 24 cards give 23 / 12 = 1 and 25 give 24 / 12 = 2 as the last index. An
    // empty list gives -1 / 12, which truncates to 0, so the clamp keeps a valid range.
    const int lastPage = (int(_FilteredCards.size()) - 1) / PageSize();
    _CurrentPageIndex = std::clamp(_CurrentPageIndex, 0, lastPage);
    _PreviousButton->SetActive(_CurrentPageIndex > 0);
    _NextButton->SetActive(_CurrentPageIndex < lastPage);

    RefreshFilterText();
    RefreshCards();
    RefreshGrid();
}

void UICardsDisplayer::RefreshCards() {
    for (int place = 0; place < std::ssize(_UIAvailableCards); ++place) {
        UIDraggableCard& view = *_UIAvailableCards[place];
        // On page 1 with 12 to a page, place 3 shows card 15. Views beyond the page size or the
        // end of the list are switched off.
        const int index = _CurrentPageIndex * PageSize() + place;
        view.SetActive(place < PageSize() && index < std::ssize(_FilteredCards));
        if (view.IsActive()) ShowCard(view, _FilteredCards[index]);
    }
}

void UICardsDisplayer::ShowCard(UIDraggableCard& view, const CardPtr& card) const {
    // Where there is a toggle, it overrules the card's own upgrade. The run's browser has none, so
    // its cards appear as they are in the deck.
    if (_UpgradedToggle) card->SetIsUpgraded(_UpgradedToggle->IsOn());
    view.SetCurrentCard(card);
    view.SetAlpha(1);

    const EditorMode mode = _Filters.Mode;
    // The last argument is true only in the pool editor, for a card that the chosen pool lacks.
    // The mode is tested first, so other modes don't touch the deck editor.
    view.RefreshButtons(
        mode, mode == EditorMode::PoolEditor && !UIDeckEditor::Instance()->ChosenPoolData.contains(card->ID()));
    if (mode == EditorMode::DeckEditor) view.PlusAndMinusText()->SetText(CopiesInDeckLabel(*card));
}

void UICardsDisplayer::RefreshFilterText() {
    _CardOriginFilterButtonText->SetText(_Filters.OriginLabel());
    _CardTypeFilterButtonText->SetText(_Filters.TypeLabel());
    _CardSortModeButtonText->SetText(_Filters.SortLabel());
}

void UICardsDisplayer::TurnPage(int pages) {
    if (IsAnimating()) return;
    _CurrentPageIndex += pages;
    Refresh();
}

void UICardsDisplayer::TriggerZoom(int id, bool recursive) {
    if (!_IsActive) return;
    // Searches anew on each call, because ResetFilters() replaces _FilteredCards and would leave
    // an older iterator dangling.
    const auto find = [&] {
        return std::ranges::find(_FilteredCards, id, [](const CardPtr& card) { return card->ID(); });
    };
    if (recursive && find() == _FilteredCards.end()) ResetFilters();
    if (find() == _FilteredCards.end()) return;

    // With 12 to a page, index 17 is page 1, place 5. Refresh() must come before the view is used,
    // as it puts the card there.
    const auto [page, place] = std::div(int(find() - _FilteredCards.begin()), PageSize());
    _CurrentPageIndex = page;
    Refresh();
    NoteAsSeen(*_UIAvailableCards[place]->CurrentCard()->Data());
    _UIAvailableCards[place]->CardAnimation()->Restart("ZoomInOut");
}

// ---- The filters

void UICardsDisplayer::CycleOriginFilters(int direction) {
    _Filters.CycleOrigin(direction);
    Refresh();
}

void UICardsDisplayer::CycleCardTypeFilters(int direction) {
    _Filters.CycleType(direction);
    Refresh();
}

void UICardsDisplayer::CycleCardSort(int direction) {
    _Filters.CycleSort(direction);
    Refresh();
}

void UICardsDisplayer::SetSearchFilter(std::string filter) {
    // Confirming a text that was already searched while typing ends here, without a second
    // refresh.
    if (filter == _Filters.Search) return;
    _Filters.Search = std::move(filter);
    Refresh();
}

// A short text, or any on a phone, is only searched for once it is confirmed.
void UICardsDisplayer::OnSearchTyped(const std::string& text) {
    // An empty text is let through as well, so clearing the field drops the search at once.
    if (!Utils::IsMobile() && (text.empty() || Unicode::Length(text) >= ShortestLiveSearch)) SetSearchFilter(text);
}

void UICardsDisplayer::ResetFilters() {
    _Filters.Clear();
    _SearchInputField->SetTextWithoutNotify("");
    Refresh();
}

} // namespace Vesk
