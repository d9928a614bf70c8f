// The card browser: a paged grid that filters, searches and sorts its own copy of a list of cards. It begins parked.
//
//     CardDisplayer = Layer<UICardsDisplayer>(scene); // after the navigation bar, which it leaves in view
//     Layer<UICardsDisplayer>(scene, BrowserKind::Collection);
//     _CardsDisplayer = Make<UICardsDisplayer>(*this, BrowserKind::DeckEditor);
#pragma once

#include <vector>

#include "ui/combat/browser/CardFilters.h"

namespace Vesk {

class NativeTouchInputField;
class NativeTouchToggle;
class UIDraggableCard;

enum class BrowserKind {
    Run,        // also upgrades, removes and exports
    Collection, // covers the screen
    DeckEditor, // has no backdrop and no close button, and leaves the top bar and the editor's list to its parent
};

class UICardsDisplayer : public Component {
public:
    static constexpr float TopBarHeight = 104;
    static constexpr float EditorListWidth = 420; // at the right edge

    explicit UICardsDisplayer(BrowserKind kind = BrowserKind::Run) : _Kind(kind) {}

    // ---- Browsing (UICardsDisplayer.cpp)

    // The origin is a hero's, or Generic for the whole collection.
    void Open(EditorMode mode, CardOrigin origin, const std::vector<CardPtr>& availableCards, bool refreshFilters,
              bool goBackToNCE, bool showExportButton);
    // Closes the browser, unless an upgrade or a removal is being shown.
    void ClosePanel();
    void Deactivate();
    void ToggleCurrentRunCards();
    // Whether it is open. Its node is always active.
    bool IsActive() const { return _IsActive; }

    void Refresh();
    void NextPage() { TurnPage(1); }
    void PreviousPage() { TurnPage(-1); }
    void CycleOriginFilters(int direction);
    void CycleCardTypeFilters(int direction);
    void CycleCardSort(int direction);
    void SetSearchFilter(std::string filter);
    void ResetFilters();
    // Pages to the card and makes it pop. If `recursive`, filters that hide it are reset.
    void TriggerZoom(int id, bool recursive);

    // By its place on the page, which is its `DeckEditorPosition`.
    Ref<UIDraggableCard> GetUICardByIndex(int index) const { return _UIAvailableCards.at(index); }
    // In world space.
    Vec2 GetCardDetailsScreenPosition() const { return _CardDetailsPosition->Position(); }
    // Takes the new mark off the cards that have been looked at.
    static void DismissSeenCards();

    // ---- Changing and copying the run's deck (DeckActions.cpp)

    void OnUpgradeCardTapped(Ref<UIDraggableCard> uiCard);
    void OnConfirmUpgrade();
    void OnRemoveCardTapped(Ref<UIDraggableCard> uiCard);
    void ConfirmRemoveCard();
    void ExportDecklist() const;

protected:
    void BuildLayout() override;
    void Start() override;

private:
    int PageSize() const;
    bool IsChangingDeck() const;
    bool IsAnimating() const { return _IsUpgrading || _IsRemoving; }
    void TurnPage(int pages);
    void RefreshCards();
    void ShowCard(UIDraggableCard& view, const CardPtr& card) const;
    void RefreshFilterText();
    void OnSearchTyped(const std::string& text);

    // DeckActions.cpp
    bool MayChangeDeck() const;
    void SpendChange();
    void FinishChange();
    Routine ConfirmUpgrade();
    Routine RemoveCard(Ref<UIDraggableCard> view);
    static Routine ContinueEventLater();
    void HideUpgradeQuestion();
    void HideRemoveQuestion();

    // UICardsDisplayerLayout.cpp
    void BuildBackdrop(Engine::Node& sheet);
    void BuildToolbar(Engine::Node& sheet);
    void BuildGrid(Engine::Node& sheet);
    void BuildUpgradeQuestion();
    void BuildRemoveQuestion();
    void RefreshFrame(bool showExportButton);
    void RefreshGrid();
    void PlaceUpgradeCards(bool isAsking);

    const BrowserKind _Kind;
    Wired<Text> _CardOriginFilterButtonText, _CardTypeFilterButtonText, _CardSortModeButtonText;
    Wired<NativeTouchInputField> _SearchInputField;
    Ref<NativeTouchToggle> _UpgradedToggle; // only in town
    Wired<Engine::Node> _CardsGridLayout, _CardDetailsPosition, _PreviousButton, _NextButton;
    std::vector<Ref<UIDraggableCard>> _UIAvailableCards;
    // Only the run's browser has these.
    Ref<Engine::Node> _CloseButton2, _TopBarBlocker, _ExportButton;
    Ref<Engine::Node> _UpgradeStage, _ConfirmUpgradePanel, _ConfirmRemovePanel;
    Ref<Text> _TaskText, _ConfirmRemoveText;
    Ref<UIDraggableCard> _CardToUpgradeBaseValue, _CardToUpgradeUpgradedValue;

    CardFilters _Filters;
    std::vector<CardPtr> _AvailableCards;
    std::vector<CardPtr> _FilteredCards;
    int _CurrentPageIndex = 0;
    bool _IsActive = false;

    bool _GoBackToNCE = false;    // a narrative event opened it, and not the outcome screen
    bool _ActionFinished = false; // an event allows one change
    CardPtr _CardToUpgrade;       // the run's own card
    Ref<UIDraggableCard> _CardToRemove;
    bool _IsUpgrading = false;
    bool _IsRemoving = false;
};

} // namespace Vesk
