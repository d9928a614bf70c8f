// The hero select screen: who sets out, in which skin and with which deck. It starts parked and transparent; the town's
// clips fade its node in and out.
#pragma once

#include <array>
#include <vector>

#include "core/IHideableElement.h"
#include "core/Singleton.h"
#include "core/enums/CombatantEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

// Forward declarations are enough here, as the class holds these types only through handles,
// pointers and references; a source file that looks inside one includes its header.
class HeroFigure;
class NativeTouchButton;
class NativeTouchToggle;
class PlayerStatBlock;
class UIDeckButton;
class UIEntitySelectionIcon;
class UIScroller;
struct SavedCardSet;
struct SavedCharacter;

// A single screen whose methods are spread over several source files that share its fields.
// BuildLayout fills the Wired handles and tile lists, and the rest only reads and updates them, so
// nothing else can run before it. CurrentEntity, the chosen deck and the current offer are the
// state that links the hero, deck and unlock parts.
class UIChooseCharacterScreen : public Singleton<UIChooseCharacterScreen>, public IHideableElement {
public:
    // The layout makes one button for each possible deck up front, so deck indices run from 0 to
    // 15.
    static constexpr int MaxDecks = 16;
    static constexpr int NoDeck = -1;
    // Skins count from 0, so -1 cannot be one. In an offer it means that the hero is for sale, not
    // a skin.
    static constexpr int NoSkin = -1;

    // ---- The hero (UIChooseCharacterScreen.cpp)
    void Initialize();
    PlayableCharacter CurrentCharacter() const;
    void HandleColorPanelOpened();
    // Can be called without a matching HandleColorPanelOpened.
    void HandleColorPanelClosed();
    void RefreshMarketGlow();
    // Refreshes the tiles as well as setting IsShown, while OnHidden only clears the flag.
    void OnShown() override;
    void OnHidden() override { IsShown = false; }

    // ---- The decks (HeroDecks.cpp)
    void HandleDeckChosen(int index);
    void HandleEditDeck();
    void HandleEditorClosed();
    int ChosenDeckIndex() const { return _ChosenDeckIndex; }

    // ---- Buying heroes and skins (HeroUnlocks.cpp)
    void ShowCharacterUnlockPanel(const PlayerStatBlock* hero);
    void ShowSkinUnlockPanel(const PlayerStatBlock* hero, int skin);
    // Pays for and grants the current offer, and does nothing if there is none, it is not for sale
    // or the payment fails.
    void UnlockCharacter();
    void HideCharacterUnlockPanel();

    // Borrowed from the game's hero data, not owned. Null until a hero is chosen, and again when
    // no tile is usable.
    const PlayerStatBlock* CurrentEntity = nullptr;
    const PlayerStatBlock* CurrentUnlockingEntity = nullptr; // the hero whose unlock panel is open
    bool IsShown = false;
    Wired<Engine::Node> LockedByQuestPanel;

protected:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int DeckListLevel = 2;

    // One passive's row on the sheet; the frame and the text change together when the hero reaches
    // its level.
    struct Passive {
        Wired<Text> Description;
        Wired<Image> Frame;
    };

    // UIChooseCharacterScreen.cpp
    Vesk::SavedCharacter& SavedCharacter() const;
    void DealHeroTiles();
    void TapOpeningHero();
    void ShowHeroPanels(bool hasHero);
    void RefreshTiles();
    // Reached through the tiles' event, which is connected only while the screen is enabled.
    void HandleEntityChosen(const PlayerStatBlock* hero);
    void HandleSkinChosen();
    void RefreshStats();
    void RefreshPassives();
    void HandleSwitchPose();
    void OnCharacterContinueToPortalTapped();
    void ChooseCharacter();
    void Back();
    void TidyUp();
    void OpenMarket();

    // HeroDecks.cpp
    const SavedCardSet* ChosenDeck() const;
    void OfferDecks();
    void RefreshDecks();
    void RefreshButtons();
    void ScrollToChosenDeck();
    void HandleQuickplayToggled(bool isOn);
    void HandleDraftToggled(bool isOn);
    void HandleCreateNewDeck();
    void HandleConfirmDeleteDeck();
    void CancelDelete();
    void HandleDeleteDeck();

    // HeroUnlocks.cpp
    void OpenUnlockPanel(const PlayerStatBlock* hero, int skin);
    // This and OfferPrice describe the current offer, so CurrentUnlockingEntity must be set unless
    // a skin is on offer.
    bool IsOfferForSale() const;
    int OfferPrice() const;
    void UnlockHero(const PlayerStatBlock& hero);
    void UnlockSkin(const PlayerStatBlock& hero, int skin);

    // UIChooseCharacterScreenLayout.cpp
    void BuildScenery(Engine::Node& parent);
    void BuildStage(Engine::Node& stage);
    void BuildHeroTiles(Engine::Node& parent);
    void BuildSideButtons(Engine::Node& parent);
    void BuildStats(Engine::Node& panel);
    void BuildDecks(Engine::Node& panel);
    void BuildDeckList(Engine::Node& page);
    void BuildQuickplay(Engine::Node& page);
    void BuildContinue(Engine::Node& corner);
    void BuildUnlockPanel();
    void BuildDialogs();

    // The first node holds the controls and the sheet, but not the figure, which stays in view
    // while colours are picked.
    Wired<Engine::Node> _HideWhenChoosingColorsObject, _ChooseColorContainer;
    Wired<Engine::Node> _EntitySpriteContainer, _EntityStatsContainer, _SwitchPoseButton;
    Wired<Engine::Node> _Wardrobe; // the skins and the colour button
    Wired<Engine::Node> _GuildButton, _InvalidDeckBanner;
    Wired<NativeTouchButton> _ContinueButton;
    Wired<ParticleSystem> _MarketGlow;

    Wired<HeroFigure> _Figure;
    // A skin's number is its position in _EntitySkinIcons, while a hero's tile depends on the
    // sorted order of the heroes.
    std::vector<Ref<UIEntitySelectionIcon>> _EntityIcons, _EntitySkinIcons;
    Wired<Text> _CharacterName, _CharacterComplexity, _CharacterLevel, _CharacterDescription;
    std::array<Wired<Text>, 3> _CharacterStats; // health, mana, shield
    Wired<Engine::Node> _LevelBar;
    Wired<Image> _LevelBarFill;
    // Matched by index with PlayerStatBlock::BonusLevels, which needs a level for each slot.
    std::array<Passive, 4> _CharacterPassiveBonuses;
    std::array<Sprite, 2> _CharacterPassiveBonusSprites; // locked, unlocked

    Wired<Engine::Node> _DecksContainer, _DecksLockedNotice;
    Wired<Engine::Node> _NormalPlayObject, _QuickplayObject;
    Wired<NativeTouchToggle> _QuickplayToggle, _DraftToggle;
    Wired<UIScroller> _DeckScroller;
    std::vector<Ref<UIDeckButton>> _Decks;
    Wired<Engine::Node> _DeleteDeckButton, _EditDeckButton, _NewDeckButton;
    Wired<Engine::Node> _ConfirmDeleteContainer;
    Wired<Text> _ConfirmDeleteText;

    // The price and the quest text exclude each other: OpenUnlockPanel shows the one or the other.
    Wired<Engine::Node> _CharacterUnlockPanel, _CharacterUnlockPrice, _QuestUnlockText;
    Wired<HeroFigure> _UnlockFigure;
    Wired<Text> _CharacterUnlockName, _CharacterUnlockComplexity, _CharacterUnlockDescription, _CharacterUnlockCost;
    Wired<NativeTouchButton> _CharacterUnlockButton;

    // Read together with CurrentUnlockingEntity: a hero with NoSkin offers the hero, and a hero
    // with a number offers that skin.
    int _CurrentUnlockingSkin = NoSkin;
    int _ChosenDeckIndex = NoDeck;
    // Set when a hero is chosen and read when the continue button is tapped.
    bool _StartingRunDirectly = false;
};

} // namespace Vesk
