/*
 * Drives the hero screen by its buttons and checks the choice of hero, deck, skin and colours
 * against the profile and the record. The fixture cuts the heroes down to Raodan and two locked
 * copies, so tile numbers and prices are known. Each test prepares the profile first and enters at
 * a level, which decides how much of the screen is offered. Purchases and colours are read back
 * after a load, so they must have been saved.
 */
#include <deque>

#include "DepartureTest.h"
#include "app/SceneCoordinator.h"
#include "app/scenes/Scenes.h"
#include "core/settings/UISettings.h"
#include "platform/device/DeviceServices.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/decks/UIDeckEditor.h"

using namespace Vesk;

namespace {

class HeroSelectTest : public DepartureTest {
protected:
    // The price of both copies. Tests go one below it to find the exact limit.
    static constexpr int Price = 700;

    // Leaves Raodan on the first tile, and puts two locked copies of him on the next: one for sale, and one not.
    HeroSelectTest() {
        auto& heroes = ResourcesManager::Instance()->HeroData;
        // Without the other heroes, tiles 0, 1 and 2 are Raodan, Silan and AdventureHero.
        std::erase_if(heroes, [](const auto& hero) { return hero.first != Raodan; });
        for (const PlayableCharacter character : {PlayableCharacter::Silan, AdventureHero}) {
            PlayerStatBlock& copy = _Copies.emplace_back(*heroes.at(Raodan));
            copy.Character = character;
            // The size is already 1 for the first copy and 2 for the second, so they sort one and
            // two places behind Raodan.
            copy.CharacterOrder += int(_Copies.size());
            copy.UnlockCost = Price;
            heroes[character] = &copy;
            Profile().Character(character).Unlocked = false;
            for (const char* part : {"MainDescription", "Passive0Description"}) {
                Localization::SetTerm(fmt::format("Characters/{}_{}", character, part), part);
            }
        }
        // Comes after the copies are in the list, so that they can get decks too.
        ResourcesManager::Instance()->CreateFirstDecks();
    }
    // Takes out the services that a test may have installed, so that later tests do not report to
    // them.
    ~HeroSelectTest() override { Platform::DeviceServices::Install(nullptr); }

    // Needs one deck to copy. Decks already there are kept, and the rest become copies of the
    // first.
    static void GiveDecks(int count) { Record().CardSets.resize(count, Record().CardSets.front()); }

private:
    // A deque, because the hero list points at its elements and adding at the end does not move
    // them.
    std::deque<PlayerStatBlock> _Copies;
};

TEST_F(HeroSelectTest, ANewHeroStartsARunWithoutChoosingADeckOrADepth) {
    // More depths and quick play would normally add choices. Both are set to show that a hero at
    // level 1 ignores them and goes straight to loading, without the portal.
    Profile().MaxUnlockedDepth = 3;
    Profile().Quickplay = true;
    EnterAtLevel(1);
    EXPECT_FALSE(IsShowing("DeckChoice"));
    EXPECT_FALSE(Profile().Quickplay);
    EXPECT_TRUE(Says("SetOut", Translate("UI/MainMenu_StartRun")));

    Tap("SetOut");
    EXPECT_EQ(SceneCoordinator::Instance()->ChosenCharacterId, int(Raodan));
    EXPECT_TRUE(RunUntil([] { return World::ActiveSceneName() == Scenes::Loading; }));
}

TEST_F(HeroSelectTest, PassivesFollowTheLevel) {
    EnterAtLevel(6);
    EXPECT_TRUE(Says("Stats", Translate("Characters/Raodan_Passive1Description")));
    EXPECT_FALSE(Says("Stats", Translate("Characters/Raodan_Passive2Description")));
    EXPECT_TRUE(Says("Stats", Translate("Characters/UnlockLevel", 7)));
}

TEST_F(HeroSelectTest, AnInvalidDeckSetsOutOnlyInQuickPlay) {
    // One card short of the smallest valid deck.
    Record().CardSets[0].DeckListIDs.resize(SavedCardSet::MinDeckSize - 1);
    Record().LastCardSetUsed = -1; // as quick play without a deck leaves it
    EnterAtLevel(3);
    EXPECT_EQ(HeroSelect().ChosenDeckIndex(), 0);
    EXPECT_TRUE(IsShowing("InvalidDeck") && IsShowing("Deck0/Warning") && !IsShowing("SetOut"));

    Tap("Quickplay");
    Tap("UI/Global_Draft");
    EXPECT_TRUE(Profile().Quickplay && Profile().DraftMode);
    EXPECT_TRUE(IsShowing("SetOut") && !IsShowing("InvalidDeck"));
    // Turning quick play off brings the deck's validity back into force.
    Tap("Quickplay");
    EXPECT_FALSE(IsShowing("SetOut"));
}

TEST_F(HeroSelectTest, DeletingADeckMovesTheChoiceAndTheRecord) {
    GiveDecks(4);
    Record().LastCardSetUsed = 2;
    EnterAtLevel(2);

    const struct {
        int Deleted, Chosen, LastUsed;
    } steps[]{{3, 2, 2}, {0, 0, 1}, {1, 0, 0}, {0, UIChooseCharacterScreen::NoDeck, 0}};
    // Starts with four decks and the record on 2. Deleting 3, behind it, leaves 2. Deleting 0, in
    // front of it, moves the record to 1. Deleting 1, the recorded deck itself, moves both to 0.
    // Deleting the last one leaves no choice, while the record stays at 0.
    for (const auto& step : steps) {
        Tap(fmt::format("Deck{}/Deck", step.Deleted));
        Open("Editor/Deck_Delete");
        Tap("Editor/Deck_DeleteForGood");
        EXPECT_EQ(HeroSelect().ChosenDeckIndex(), step.Chosen);
        EXPECT_EQ(Record().LastCardSetUsed, step.LastUsed);
    }
    EXPECT_FALSE(IsShowing("SetOut") || IsShowing("EditDeck"));

    Open("Editor/Deck_New");
    Tap("DeckDone");
    EXPECT_EQ(Record().CardSets.at(0).DeckName, Translate("Editor/Editor_DefaultDeck"));
    EXPECT_TRUE(IsShowing("SetOut"));
}

TEST_F(HeroSelectTest, TheSixteenthDeckIsTheLastAndScrollsIntoView) {
    // One below the limit, so the new deck takes index 15 and the button for another goes away.
    GiveDecks(UIChooseCharacterScreen::MaxDecks - 1);
    EnterAtLevel(2);
    Open("Editor/Deck_New");
    Open("LeaveEditor");

    EXPECT_TRUE(Record().CardSets.back().DeckListIDs.empty());
    // A new deck has no cards yet, but its pool is as large as that of the first.
    EXPECT_EQ(Record().CardSets.back().PoolListIDs.size(), Record().CardSets.front().PoolListIDs.size());
    EXPECT_TRUE(IsShowing("Deck15"));
    EXPECT_FALSE(IsShowing("Editor/Deck_New"));
}

TEST_F(HeroSelectTest, AHeroIsSoldOnlyForTheFullPrice) {
    EnterAtLevel(1);
    Profile().Gold() = 2 * Price;
    Open("Hero2/Tile");
    // Called directly, with gold for two heroes, to show that the purchase itself refuses a hero
    // who is not for sale.
    HeroSelect().UnlockCharacter();
    EXPECT_FALSE(Profile().Character(AdventureHero).Unlocked);
    HeroSelect().HideCharacterUnlockPanel();

    Open("Hero1/Tile");
    Profile().Gold() = Price - 1; // while the button still offers it
    Tap("Characters/Unlock");
    // A refused purchase leaves the choice on Raodan, while a successful one below moves it to the
    // new hero.
    EXPECT_EQ(HeroSelect().CurrentCharacter(), Raodan);

    Profile().Gold() = Price;
    Tap("Characters/Unlock");
    EXPECT_EQ(HeroSelect().CurrentCharacter(), PlayableCharacter::Silan);
    SaveLoad::Load();
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_TRUE(Profile().Character(PlayableCharacter::Silan).Unlocked);
}

TEST_F(HeroSelectTest, ABoughtSkinIsWornAndReported) {
    // Static, because a local class cannot use the ordinary variables of the function around it.
    static std::string reported;
    struct Analytics : Platform::DeviceServices {
        void ReportEvent(std::string_view name, const std::map<std::string, std::string>& entries) override {
            reported = fmt::format("{} {}", name, entries.at("Raodan"));
        }
    };
    Platform::DeviceServices::Install(std::make_unique<Analytics>());
    Profile().Gold() = ProgressionSettings::Instance()->GoldCostPerSkin;
    EnterAtLevel(1);

    Open("Skin1/Tile");
    Tap("Characters/Unlock");
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(Record().CurrentSkin, 1);
    EXPECT_TRUE(Says("Stats", Translate("Characters/Raodan_Skin_1_Description")));
    EXPECT_EQ(reported, "Skin_Unlocked " + Translate("Characters/Raodan_Skin_1_Name"));
}

TEST_F(HeroSelectTest, AnAdventureThatForbidsTheLastHeroOpensOnAnother) {
    // The screen needs another unlocked hero to fall back on.
    Profile().Character(PlayableCharacter::Silan).Unlocked = true;
    GoOnAdventure({.PreventCharacter = Raodan});
    EnterAtLevel(2);
    EXPECT_EQ(HeroSelect().CurrentCharacter(), PlayableCharacter::Silan);

    Open("Hero0/Tile");
    // The forbidden hero keeps his tile, but opening it explains the lock and does not choose him.
    EXPECT_TRUE(IsShowing("Characters/LockedByQuest"));
    EXPECT_EQ(HeroSelect().CurrentCharacter(), PlayableCharacter::Silan);
}

TEST_F(HeroSelectTest, ColoursAreKeptOnlyWhenConfirmed) {
    EnterAtLevel(1);
    const PlayerStatBlock& hero = *HeroSelect().CurrentEntity;
    for (const char* answer : {"CancelColors", "KeepColors"}) {
        // On the second pass this proves that cancelling dropped the colour. Keeping comes last,
        // so its result is still there to check after the load.
        EXPECT_EQ(hero.GetStartingColors(), hero.Skin(0).BaseColors);
        Open("ChooseColors");
        Tap("Layer1");
        Tap("Swatch4");
        Tap(answer);
    }
    SaveLoad::Load();
    EXPECT_EQ(hero.GetStartingColors()[0], hero.Skin(0).BaseColors[0]);
    // Layers and swatches count from 0, so Layer1 is the second colour and Swatch4 the picker's
    // entry 4.
    EXPECT_EQ(hero.GetStartingColors()[1], UISettings::Instance()->ColorPickerColors[4]);
}

} // namespace
