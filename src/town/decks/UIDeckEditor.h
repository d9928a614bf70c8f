// The town's deck editor: it builds a hero's deck and reward pool from the cards of its browser. Leaving it saves,
// by whichever button.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/enums/CombatantEnums.h"
#include "rules/cards/CardData.h"
#include "ui/combat/cards/DraggableCardMode.h"

namespace Vesk {

class CardArtImage;
class NativeTouchButton;
class NativeTouchInputField;
class UICardsDisplayer;
class UIDeckListCard;
class UIDraggableCard;
class UIScroller;
struct SavedCardSet;

class UIDeckEditor : public Singleton<UIDeckEditor> {
public:
    // By card id.
    using CardList = std::map<int, DecklistCardData>;

    // The unlocked cards that a hero may use, and those that the hero's own cards create.
    static std::vector<CardData*> CardsOf(PlayableCharacter hero);

    // ---- Opening, editing and saving (UIDeckEditor.cpp)
    void OpenEditor(PlayableCharacter character, int cardSetIndex);
    // A forced set takes the place of the deck that is being edited.
    void OpenEditor(EditorMode mode, PlayableCharacter character, bool refreshFilters, const SavedCardSet* forcedSet);
    void Done();

    // The browser's card views call these with their place in its grid.
    void AddCard(int position);
    void RemoveCard(int position);
    void AddRemoveCard(int position);
    // In world space.
    Vec2 GetCardDetailsScreenPosition() const;

    void ConfirmNewDeckImage(int id);
    void HandleCardbackChooserClosed(int id);

    // ---- The list of chosen cards (ChosenCards.cpp)
    void OnDeckListCardTapped(int id);
    // `yPosition` is in world space.
    void ShowPreviewCard(CardData* data, float yPosition);
    void HidePreviewCard();

    // ---- Deck lists as text (DeckSharing.cpp)
    void ExportDeckToClipboard();
    void ShareDeckList();
    void ImportDeckFromClipboard();

    bool IsOpen = false;
    CardList ChosenDeckData;
    CardList ChosenPoolData;

protected:
    void BuildLayout() override;

private:
    // UIDeckEditor.cpp
    SavedCardSet& EditedSet() const;
    bool EditsPool() const { return _CurrentMode == EditorMode::PoolEditor; }
    bool MayEditPool() const;
    CardList& CurrentList() { return EditsPool() ? ChosenPoolData : ChosenDeckData; }
    CardData* FindAvailable(int id) const;
    void LoadSet();
    void ChangeCopies(int position, int change);
    void Clear();
    void OnToggleTapped();
    void SetName(std::string name);
    void EditName();
    Routine FocusNameField();
    void ConfirmNewDeckName();
    void OpenImageChooser();
    void OpenCardbackChooser();
    void ShowCardback();
    void Close();

    // ChosenCards.cpp
    static int CountCards(const CardList& list);
    int CurrentEpicCount() const;
    bool IsDeckValid() const;
    bool IsPoolValid() const;
    void RefreshToggleButtons();
    void RefreshChosenCards();
    void RefreshCurrentCardCount();
    void RefreshEpicCount();
    void RefreshVerdict();
    void OnEpicWarningTapped();
    void OnPoolInvalidTapped();

    // DeckSharing.cpp
    void OpenImportPanel();
    void CloseSharePanel();

    // UIDeckEditorLayout.cpp
    void BuildHeader(Engine::Node& panel);
    void BuildModeToggle(Engine::Node& panel);
    void BuildList(Engine::Node& panel);
    void BuildTools(Engine::Node& bar);
    void BuildVerdict(Engine::Node& panel);
    void BuildNamePanel();
    void BuildSharePanel();
    void BuildImportPanel();

    Wired<UICardsDisplayer> _CardsDisplayer;
    Wired<CardArtImage> _DeckSprite;
    Wired<Image> _Cardback, _LeftToggleImage, _RightToggleImage;
    Wired<Text> _DeckName, _TopDeckCount, _TopPoolCount;
    Wired<Engine::Node> _ToggleObject, _ToggleButton, _ClearButton, _DoneButton, _ImportObject, _ExportObject;
    Wired<UIScroller> _ChosenCardsScroller;
    std::vector<Ref<UIDeckListCard>> _UIChosenCards;
    Wired<UIDraggableCard> _ChosenCardPreview;

    Wired<Engine::Node> _DeckCardCountObject, _DeckEpicCountObject;
    Wired<Text> _DeckCardCountText, _DeckEpicCountText, _InvalidWarningText;
    Wired<NativeTouchButton> _EpicWarningButton;
    Wired<Engine::Node> _InvalidWarningBox, _InvalidWarningTextQuestionMark;

    Wired<Engine::Node> _DeckNameInputPanel, _SharePanel, _ShareButton, _ImportPanel, _ImportRefusal;
    Wired<NativeTouchInputField> _DeckNameInputField, _ImportTextInput;

    EditorMode _CurrentMode = EditorMode::DeckEditor;
    PlayableCharacter _CurrentCharacter = PlayableCharacter::NONE;
    int _CurrentSetIndex = 0;
    std::map<int, CardPtr> _AvailableCards;
    bool _SetIsLoaded = false;
    std::string _CurrentName;
    std::string _ExportedDeck;
};

} // namespace Vesk
