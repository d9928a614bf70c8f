/*
 * Runs the deck editor from opening to saving. OpenEditor gathers the hero's cards, LoadSet turns
 * the saved ids into two working lists, and the card methods change the list of the current mode.
 * Done writes both lists back and saves, while Close alone discards them. A chosen card back and
 * an imported deck are the exception: they go into EditedSet at once, without waiting for Done.
 */
#include "town/decks/UIDeckEditor.h"

#include "app/options/SettingsManager.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/CardbackSettings.h"
#include "rules/cards/Card.h"
#include "town/decks/CardArtImage.h"
#include "town/decks/UICardbackSelector.h"
#include "town/decks/UIDeckIconChoosePanel.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/NewCards.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

int MaxCopiesOf(const CardData& card) { return card.Rarity == Rarity::Common ? SavedCardSet::MaxCopies : 1; }

// The reverse of LoadSet's counting: a row with 2 copies of card 7 becomes 7, 7.
std::vector<int> IdsOf(const UIDeckEditor::CardList& list) {
    std::vector<int> ids;
    for (const auto& [id, row] : list) ids.insert(ids.end(), row.Count, id);
    return ids;
}

// Each card, followed by those that it creates.
void AddIconCandidates(const UIDeckEditor::CardList& list, std::vector<int>& ids) {
    const auto add = [&ids](const CardData* card) {
        if (card && !Contains(ids, card->CardID)) ids.push_back(card->CardID);
    };
    for (const auto& [id, row] : list) {
        add(row.Data);
        for (const CardEffect& effect : row.Data->Effects) add(effect.PrefabCard);
    }
}

} // namespace

// Shared cards need the deckbuilding flag, but a hero's own cards are taken without it. Either
// kind must be unlocked.
std::vector<CardData*> UIDeckEditor::CardsOf(PlayableCharacter hero) {
    std::vector<CardData*> cards;
    for (const auto& [id, card] : ResourcesManager::Instance()->CardData) {
        const bool isShared = card->CardOrigin == CardOrigin::Generic && card->IncludeInDeckbuilding;
        if ((isShared || card->CardOrigin == ToOrigin(hero)) && card->IsUnlocked) cards.push_back(card);
    }
    return cards;
}

// Gives a reference into the loaded profile, so an assignment through it changes the profile in
// memory right away.
SavedCardSet& UIDeckEditor::EditedSet() const {
    return SaveLoad::Data().Character(_CurrentCharacter).CardSets.at(_CurrentSetIndex);
}

bool UIDeckEditor::MayEditPool() const {
    return SaveLoad::Data().Character(_CurrentCharacter).CurrentLevel() >= SavedCardSet::PoolEditingLevel;
}

// Gives null for a card that the hero may not use, and for any card while the editor is closed,
// because Close empties the collection.
CardData* UIDeckEditor::FindAvailable(int id) const {
    const auto found = _AvailableCards.find(id);
    return found == _AvailableCards.end() ? nullptr : found->second->Data();
}

Vec2 UIDeckEditor::GetCardDetailsScreenPosition() const { return _CardsDisplayer->GetCardDetailsScreenPosition(); }

// ---- Opening and closing

void UIDeckEditor::OpenEditor(PlayableCharacter character, int cardSetIndex) {
    for (const auto& panel : {_DeckNameInputPanel, _SharePanel, _ImportPanel}) HideOffscreen(panel);
    ShowCenterScreen(*this);
    IsOpen = true;
    _CurrentSetIndex = cardSetIndex;

    OpenEditor(EditorMode::DeckEditor, character, true, nullptr);
    SettingsManager::Instance()->HideOptionsButton();
    TutorialManager::Instance()->StartTutorial(TutorialType::DeckEditor);
}

void UIDeckEditor::OpenEditor(EditorMode mode, PlayableCharacter character, bool refreshFilters,
                              const SavedCardSet* forcedSet) {
    _CurrentMode = mode;
    _CurrentCharacter = character;
    RefreshToggleButtons();

    // Gathered once per opening and reused when the mode changes. It has to come before LoadSet,
    // which looks up its cards here.
    if (_AvailableCards.empty()) {
        for (CardData* card : CardsOf(character)) _AvailableCards[card->CardID] = MakeShared<Card>(card);
    }
    if (forcedSet) EditedSet() = *forcedSet;
    // A change of mode passes no set and finds one loaded, so unsaved changes to both lists
    // survive it. An import forces the reload.
    if (forcedSet || !_SetIsLoaded) LoadSet();

    std::vector<CardPtr> cards;
    for (const auto& [id, card] : _AvailableCards) cards.push_back(card);
    _CardsDisplayer->Open(mode, ToOrigin(character), cards, refreshFilters, true, false);
    _ChosenCardsScroller->ResetPosition();
    RefreshChosenCards();
}

// Cards that the hero may not use are dropped. A starting deck may hold more copies than can be added, and keeps them.
void UIDeckEditor::LoadSet() {
    const SavedCardSet& set = EditedSet();
    SetName(set.DeckName);
    _DeckSprite->SetCard(set.SpriteId);
    ShowCardback();

    ChosenDeckData.clear();
    for (const int id : set.DeckListIDs) {
        CardData* card = FindAvailable(id);
        // Repeated ids add up: 7, 7, 9 gives two copies of 7 and one of 9. Anything but commons is
        // left out of the deck.
        if (card && card->Rarity == Rarity::Common) ChosenDeckData[id] = {ChosenDeckData[id].Count + 1, card};
    }
    ChosenPoolData.clear();
    for (const int id : set.PoolListIDs) {
        // The count is set rather than raised, so an id that occurs twice still gives one copy.
        if (CardData* card = FindAvailable(id)) ChosenPoolData[id] = {1, card};
    }
    _SetIsLoaded = true;
}

// Does not check the lists itself; RefreshVerdict shows the done button only while both are valid.
// The card back is not written here because HandleCardbackChooserClosed has already stored it.
void UIDeckEditor::Done() {
    SavedCardSet& set = EditedSet();
    set.DeckListIDs = IdsOf(ChosenDeckData);
    set.PoolListIDs = IdsOf(ChosenPoolData);
    set.DeckName = _CurrentName;
    set.SpriteId = _DeckSprite->Card();
    SaveLoad::Save();
    Close();
}

void UIDeckEditor::Close() {
    _CardsDisplayer->Deactivate();
    UICardsDisplayer::DismissSeenCards();
    HidePreviewCard();
    // Lets the icon return its borrowed sprite while the editor is still on screen.
    _DeckSprite->SetCard(CardArtImage::NoCard);
    HideOffscreen(*this);

    ChosenDeckData.clear();
    ChosenPoolData.clear();
    // The next opening may be for another hero. Emptying the cards and resetting the flag makes
    // OpenEditor gather and load afresh.
    _AvailableCards.clear();
    _SetIsLoaded = false;
    IsOpen = false;

    ShowCenterScreen(UIChooseCharacterScreen::Instance());
    UIChooseCharacterScreen::Instance()->HandleEditorClosed();
}

void UIDeckEditor::OnToggleTapped() {
    OpenEditor(EditsPool() ? EditorMode::DeckEditor : EditorMode::PoolEditor, _CurrentCharacter, false, nullptr);
}

// ---- Cards

void UIDeckEditor::AddCard(int position) { ChangeCopies(position, 1); }

void UIDeckEditor::RemoveCard(int position) { ChangeCopies(position, -1); }

void UIDeckEditor::AddRemoveCard(int position) {
    UIDraggableCard& view = *_CardsDisplayer->GetUICardByIndex(position);
    const int id = view.CurrentCard()->Data()->CardID;
    ChangeCopies(position, CurrentList().contains(id) ? -1 : 1);
    // Membership is looked up again instead of assumed, because ChangeCopies may have refused to
    // add the card.
    view.RefreshButtons(_CurrentMode, !CurrentList().contains(id));
}

void UIDeckEditor::ChangeCopies(int position, int change) {
    const UIDraggableCard& view = *_CardsDisplayer->GetUICardByIndex(position);
    CardData* card = view.CurrentCard()->Data();
    CardList& list = CurrentList();
    // Asking contains first keeps a mere lookup from inserting an empty row through the index
    // operator.
    const int copies = (list.contains(card->CardID) ? list[card->CardID].Count : 0) + change;

    if (change > 0) {
        // The limit on total copies is the number of row widgets, so even a list of nothing but
        // single copies has a widget for each row.
        if (CountCards(list) >= std::ssize(_UIChosenCards)) return;
        // Comes before the copy limit, so trying to add one copy too many still counts as having
        // seen the card.
        NoteAsSeen(*card);
        if (copies > MaxCopiesOf(*card)) return;
    }
    if (copies > 0) {
        list[card->CardID] = {copies, card};
    } else {
        list.erase(card->CardID);
    }
    // Removing a card that is not in the list gives -1 copies; the erase then finds nothing, and
    // the text shows 0.
    view.PlusAndMinusText()->SetText(fmt::format("{}/{}", std::max(0, copies), MaxCopiesOf(*card)));
    RefreshChosenCards();
}

void UIDeckEditor::Clear() {
    CurrentList().clear();
    _CardsDisplayer->Refresh();
    _ChosenCardsScroller->ResetPosition();
    RefreshChosenCards();
}

// ---- Name, icon and card back

void UIDeckEditor::SetName(std::string name) {
    _CurrentName = std::move(name);
    _DeckName->SetText(_CurrentName);
}

void UIDeckEditor::EditName() {
    ShowCenterScreen(_DeckNameInputPanel);
    _DeckNameInputField->SetText(_CurrentName);
    StartRoutine(FocusNameField());
}

// The press that opened the panel would take the keyboard away again within its frame.
Routine UIDeckEditor::FocusNameField() {
    co_await EndOfFrame();
    _DeckNameInputField->Focus();
}

void UIDeckEditor::ConfirmNewDeckName() {
    HideOffscreen(_DeckNameInputPanel);
    SetName(_DeckNameInputField->Value());
}

void UIDeckEditor::OpenImageChooser() {
    std::vector<int> ids;
    AddIconCandidates(ChosenDeckData, ids);
    AddIconCandidates(ChosenPoolData, ids);
    // With both lists empty there is no art to choose from, so the editor simply stays in view.
    if (ids.empty()) return;

    HideOffscreen(*this);
    UIDeckIconChoosePanel::Instance()->Open(std::move(ids), _DeckSprite->Card());
}

void UIDeckEditor::ConfirmNewDeckImage(int id) {
    ShowCenterScreen(*this);
    _DeckSprite->SetCard(id);
}

void UIDeckEditor::OpenCardbackChooser() {
    UICardbackSelector::Instance()->Open(EditedSet().CardbackID);
    HideOffscreen(*this);
}

void UIDeckEditor::HandleCardbackChooserClosed(int id) {
    // Stored before ShowCardback, which reads the id back from the edited set.
    EditedSet().CardbackID = id;
    ShowCenterScreen(*this);
    ShowCardback();
}

void UIDeckEditor::ShowCardback() {
    const CardbackData* cardback = CardbackSettings::Instance()->GetCardbackData(EditedSet().CardbackID);
    // An id that the settings do not know still gets a picture.
    _Cardback->Sprite = cardback ? cardback->Image : Sprite("card-backs/default");
}

} // namespace Vesk
