// The hero select screen's list of decks, and quick play, which needs none.
#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/RandomPicks.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "engine/ui/LayoutGroup.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/decks/UIDeckEditor.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/heroes/UIDeckButton.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

// The hero level from which the quick play toggle is offered.
constexpr int QuickplayLevel = 3;

// Makes a deck with a name and the picture of a random card of the hero. Below PoolEditingLevel it
// also takes over the card pool of the starting deck; from that level on, the pool is left as a
// new deck has it.
SavedCardSet BlankDeck(const PlayerStatBlock& hero, int heroLevel) {
    SavedCardSet deck{.DeckName = Translate("Editor/Editor_NewDeck")};
    const std::vector<CardData*> cards = UIDeckEditor::CardsOf(hero.Character);
    // A hero without cards keeps the default picture, as there is nothing to pick from.
    if (!cards.empty()) deck.SpriteId = PickAtRandom(cards)->CardID;
    if (heroLevel < SavedCardSet::PoolEditingLevel)
        deck.PoolListIDs = ResourcesManager::StartingDeckOf(hero).PoolListIDs;
    return deck;
}

} // namespace

// Null when no deck is chosen. The pointer leads into CardSets, so don't keep it across adding or
// deleting a deck.
const SavedCardSet* UIChooseCharacterScreen::ChosenDeck() const {
    return _ChosenDeckIndex == NoDeck ? nullptr : &SavedCharacter().CardSets.at(_ChosenDeckIndex);
}

void UIChooseCharacterScreen::OfferDecks() {
    Vesk::SavedCharacter& record = SavedCharacter();
    const int level = record.CurrentLevel();
    _DecksContainer->SetActive(level >= DeckListLevel);
    _DecksLockedNotice->SetActive(level < DeckListLevel);
    _QuickplayToggle->SetActive(level >= QuickplayLevel);

    // The stored index may no longer fit the list. With no decks at all it becomes 0, which
    // HandleDeckChosen turns into NoDeck.
    if (record.LastCardSetUsed < 0 || record.LastCardSetUsed >= std::ssize(record.CardSets)) record.LastCardSetUsed = 0;
    HandleDeckChosen(record.LastCardSetUsed);

    // Set without notifying, then handled by hand, so that the handler runs once even if the
    // toggle didn't change. Below QuickplayLevel this also turns quick play off in the profile.
    _QuickplayToggle->SetIsOnWithoutNotify(level >= QuickplayLevel && SaveLoad::Data().Quickplay);
    HandleQuickplayToggled(_QuickplayToggle->IsOn());
}

void UIChooseCharacterScreen::HandleDeckChosen(int index) {
    const int count = int(SavedCharacter().CardSets.size());
    // With 3 decks, index 2 stays 2, index 3 falls back to 0 and -1 means NoDeck. An empty list
    // gives NoDeck for any index.
    _ChosenDeckIndex = index < 0 || count == 0 ? NoDeck : index < count ? index : 0;
    RefreshDecks();
    RefreshButtons();
}

void UIChooseCharacterScreen::RefreshDecks() {
    const Vesk::SavedCharacter& record = SavedCharacter();
    for (int i = 0; i < std::ssize(_Decks); ++i) {
        _Decks[i]->SetActive(i < std::ssize(record.CardSets));
        if (!_Decks[i]->IsActive()) continue;
        _Decks[i]->SetCardSet(record.CardSets[i], record.CurrentLevel());
        _Decks[i]->Highlight(i == _ChosenDeckIndex);
    }
    ScrollToChosenDeck();
}

void UIChooseCharacterScreen::ScrollToChosenDeck() {
    // The chosen deck may lie beyond the buttons there are, and then there is nothing to scroll
    // to.
    if (_ChosenDeckIndex == NoDeck || _ChosenDeckIndex >= std::ssize(_Decks)) return;
    Engine::Node& list = _DeckScroller->Content();
    // Buttons may just have been switched on or off, so the layout has to be redone before
    // positions are measured, and the scroll limits after it.
    RebuildLayout(list);
    _DeckScroller->RefreshMaxMinValues();

    const Engine::Node& entry = _Decks[_ChosenDeckIndex]->Node();
    const float depthOfTop = -list.ToLocal(entry.WorldPoint(Top)).Y;
    // Scrolls only as far as it takes to show the whole entry. With an entry 100 high at depth
    // 500, a view of 400 and a limit of 600, the range is 200 to 500: a scroll of 0 becomes 200,
    // 550 becomes 500, and 300 stays.
    const float leastScroll = std::max(0.0f, depthOfTop + entry.Size().Y - _DeckScroller->Node().Size().Y);
    // Never less than leastScroll, because std::clamp needs its bounds in order.
    const float mostScroll = std::max(leastScroll, std::min(depthOfTop, _DeckScroller->MaxValue));
    list.AnchoredPosition.Y = std::clamp(list.AnchoredPosition.Y, leastScroll, mostScroll);
}

void UIChooseCharacterScreen::RefreshButtons() {
    const SavedCardSet* deck = ChosenDeck();
    // Quick play needs no deck, so it also keeps the banner about an invalid deck away.
    const bool maySetOut =
        SaveLoad::Data().Quickplay || (deck && deck->GetIsDeckValid(SavedCharacter().CurrentLevel()));
    _ContinueButton->SetActive(maySetOut);
    _InvalidDeckBanner->SetActive(deck && !maySetOut);

    _DeleteDeckButton->SetActive(deck != nullptr);
    _EditDeckButton->SetActive(deck != nullptr);
    _NewDeckButton->SetActive(std::ssize(SavedCharacter().CardSets) < MaxDecks);
}

void UIChooseCharacterScreen::HandleQuickplayToggled(bool isOn) {
    // Stored before RefreshButtons, which reads it from the profile.
    SaveLoad::Data().Quickplay = isOn;
    _QuickplayObject->SetActive(isOn);
    _NormalPlayObject->SetActive(!isOn);
    _DraftToggle->SetIsOnWithoutNotify(SaveLoad::Data().DraftMode);
    RefreshButtons();
}

void UIChooseCharacterScreen::HandleDraftToggled(bool isOn) { SaveLoad::Data().DraftMode = isOn; }

void UIChooseCharacterScreen::HandleCreateNewDeck() {
    std::vector<SavedCardSet>& decks = SavedCharacter().CardSets;
    // The new deck button is hidden at the limit, but the limit is kept here as well.
    if (std::ssize(decks) >= MaxDecks) return;

    // The first deck is the hero's starting deck, ready-made; later ones begin blank.
    decks.push_back(decks.empty() ? ResourcesManager::StartingDeckOf(*CurrentEntity)
                                  : BlankDeck(*CurrentEntity, SavedCharacter().CurrentLevel()));
    // The editor opens on the chosen deck, so the new one has to be chosen first.
    HandleDeckChosen(int(decks.size()) - 1);
    HandleEditDeck();
}

void UIChooseCharacterScreen::HandleEditDeck() {
    if (!IsShown || !CurrentEntity || !ChosenDeck()) return;
    HideOffscreen(*this);
    UIDeckEditor::Instance()->OpenEditor(CurrentCharacter(), _ChosenDeckIndex);
}

void UIChooseCharacterScreen::HandleEditorClosed() {
    // Choosing the same deck again redraws its button and checks anew whether it is valid, as it
    // may have been edited.
    HandleDeckChosen(_ChosenDeckIndex);
    if (Contains(SaveLoad::Data().CompletedTutorials, TutorialType::PoolEditor)) {
        TutorialManager::Instance()->StartTutorial(TutorialType::Quickplay);
    }
}

void UIChooseCharacterScreen::HandleConfirmDeleteDeck() {
    if (!ChosenDeck()) return;
    // The player's own deck name is escaped, so that it is shown as written and not read as
    // markup.
    _ConfirmDeleteText->SetText(Translate("Editor/Editor_ConfirmDelete", Text::Escape(ChosenDeck()->DeckName)));
    ShowCenterScreen(_ConfirmDeleteContainer);
}

void UIChooseCharacterScreen::CancelDelete() { HideOffscreen(_ConfirmDeleteContainer); }

void UIChooseCharacterScreen::HandleDeleteDeck() {
    CancelDelete();
    if (!ChosenDeck()) return;

    Vesk::SavedCharacter& record = SavedCharacter();
    record.CardSets.erase(record.CardSets.begin() + _ChosenDeckIndex);
    // Keeps the index on the same deck after the ones behind the gap move up. If deck 1 goes, a
    // last used 3 becomes 2 and a last used 0 stays; if the last used deck itself goes, it becomes
    // 0.
    if (record.LastCardSetUsed == _ChosenDeckIndex) {
        record.LastCardSetUsed = 0;
    } else if (record.LastCardSetUsed > _ChosenDeckIndex) {
        --record.LastCardSetUsed;
    }
    SaveLoad::Save();
    // Chooses the deck before the deleted one, or the new first one. If none is left,
    // HandleDeckChosen makes this NoDeck.
    HandleDeckChosen(std::max(0, _ChosenDeckIndex - 1));
}

} // namespace Vesk
