/*
 * Exercises the card browser on two levels. CardFilters is checked alone, by applying it to the
 * run's deck and comparing the order of the result. The other tests open a browser and press its
 * buttons, then look at the visible page, the deck, the profile or the clipboard. The card titles
 * start with different letters, so a whole list can be compared as a short string. Browser, deck
 * and profile are shared state, and changes made through the helpers reach the run itself.
 */
#include "app/options/SettingsManager.h"
#include "engine/host/Application.h"
#include "rewards/RunInventory.h"
#include "run/GameplayCoordinator.h"
#include "support/FightTest.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

using enum EditorMode;
using Sort = EditorSortingMode;

class CardBrowserTest : public FightTest {
protected:
    void SetUp() override {
        // In deck order the cards read DBEAC. Their differences in cost, type, rarity, origin and
        // flags are what the filter table relies on, so changing one card can shift many expected
        // strings.
        PrepareFight({.Hand = {
                          "title = 'Dart', type = 'Strike', cost = 1, text = 'Deal {0} damage.', mode = 'Damage', "
                          "value = [3, 5]",
                          "title = 'Blaze', type = 'Spell', cost = 3, rarity = 'Epic', origin = 'Raodan', "
                          "mode = 'ModifyStatus', status = 'Arcane', value = 2",
                          "title = 'Echo', cost = 0, flags = 'Temporary', origin = 'Raodan', deckbuilding = false",
                          "title = 'Ash', type = 'Spell', cost = 2, flags = 'Charred'",
                          "title = 'Cairn', cost = 1, rarity = 'Rare', flags = 'NoUpgrade', text = 'Stones.'",
                      }});
    }

    static UICardsDisplayer& Browser() { return *GameplayCoordinator::Instance()->CardDisplayer; }
    // Returns the run's own list by reference, so pushing to it or assigning it changes the deck
    // that the browser is opened on.
    static std::vector<CardPtr>& Deck() { return RunInventory::Instance()->CurrentDeck; }
    static UIDraggableCard& View(int place) { return *Browser().GetUICardByIndex(place); }

    static std::string Initials(const std::vector<CardPtr>& cards) {
        std::string initials;
        for (const CardPtr& card : cards) initials += card->CardName().front();
        return initials;
    }
    // Reads the twelve card places in order and skips inactive views, so a page that is not full
    // gives a shorter string.
    static std::string Page() {
        std::vector<CardPtr> cards;
        for (int place = 0; place < 12; ++place) {
            if (View(place).IsActive()) cards.push_back(View(place).CurrentCard());
        }
        return Initials(cards);
    }

    // Clones go to the end of the deck, which leaves the original Dart at the front. The tests for
    // upgrading and removing tell the copies apart by that.
    void AddDarts(int count) {
        while (count-- > 0) Deck().push_back(CardAt(0)->Clone());
    }
    // The wait lets the browser settle before a test reads places or clicks on them.
    void Open(EditorMode mode) {
        Browser().Open(mode, CardOrigin::Raodan, Deck(), true, true, false);
        RunFor(0.6f);
    }
    void Ask(int place, const char* button) {
        Click(*View(place).Node().Find(button));
        RunFor(0.5f);
    }
};

TEST_F(CardBrowserTest, FiltersAndSorts) {
    // The first row fits rarity before cost: Epic Blaze, Rare Cairn, then Echo at 0, Dart at 1 and
    // Ash at 2. DisplayNoButtons ignores the sorting and keeps deck order, which also shows that
    // the sorted rows before it left the deck as it was. UpgradeCard drops Charred Ash and
    // NoUpgrade Cairn, RemoveCard drops just Ash. Searches ignore case and match rules text, flags
    // and types.
    const std::pair<CardFilters, std::string> cases[] = {
        {{.Mode = Display}, "BCEDA"},
        {{.Mode = Display, .Sorting = Sort::Mana}, "ECDAB"},
        {{.Mode = Display, .Sorting = Sort::Type}, "BADCE"},
        {{.Mode = Display, .Hero = CardOrigin::Raodan}, "EBCDA"}, // created cards lead
        {{.Mode = Display, .Hero = CardOrigin::Raodan, .Sorting = Sort::Name}, "ABCDE"},
        {{.Mode = DisplayNoButtons, .Sorting = Sort::Name}, "DBEAC"},
        {{.Mode = DeckEditor}, "EDA"},
        {{.Mode = UpgradeCard}, "BED"},
        {{.Mode = RemoveCard}, "BCED"},
        {{.Mode = Display, .Origin = CardOrigin::Generic, .Type = CardType::Spell}, "A"},
        {{.Mode = Display, .Search = "STONE"}, "C"},
        {{.Mode = Display, .Search = "tempor"}, "E"},
        {{.Mode = Display, .Search = "spel"}, "BA"},
    };
    for (const auto& [filters, expected] : cases) EXPECT_EQ(Initials(filters.Apply(Deck())), expected);
}

TEST_F(CardBrowserTest, CyclingSkipsWhatIsNotOnOffer) {
    CardFilters filters{.Mode = DeckEditor};
    filters.CycleType(-1);
    EXPECT_EQ(filters.Type, CardType::Mana);
    filters.CycleType(1);
    EXPECT_EQ(filters.Type, CardType::NONE);

    // New sits just before Type in the cycle. With no new cards, one step forward from the default
    // passes over it to Type; once the list has an entry, one step back from Type lands on it.
    Profile().NewCardIdsList.clear();
    filters.CycleSort(1);
    EXPECT_EQ(filters.Sorting, Sort::Type);
    Profile().NewCardIdsList = {FirstCardId};
    filters.CycleSort(-1);
    EXPECT_EQ(filters.Sorting, Sort::New);

    // With Silan as the one unlocked hero, stepping back wraps to Silan and then goes straight to
    // Trinket, past the locked heroes.
    for (auto& hero : Profile().SavedCharacters) hero.Unlocked = false;
    Profile().Character(PlayableCharacter::Silan).Unlocked = true;
    filters.CycleOrigin(-1);
    EXPECT_EQ(filters.Origin, CardOrigin::Silan);
    filters.CycleOrigin(-1);
    EXPECT_EQ(filters.Origin, CardOrigin::Trinket);
}

TEST_F(CardBrowserTest, PagesFollowTheFiltersAndTheInterfaceSize) {
    AddDarts(9);
    Open(Display);
    // Fourteen cards are sorted as E, B, C, ten Darts and A. Twelve fit on this page, which leaves
    // one Dart and Ash for the next.
    EXPECT_EQ(Page(), "EBCDDDDDDDDD");
    Hover(View(1));
    RunFor(0.6f);
    Screenshot("browser");
    Tap("NextPage");
    EXPECT_EQ(Page(), "DA");
    EXPECT_FALSE(IsShowing("NextPage"));

    Profile().UseMobileUI = true;
    // Setting the flag is not enough; the event tells the open browser. The last page now holds
    // four cards, so ten of the fourteen come before it.
    SettingsManager::Instance()->OnUISizeChangedEvent.Invoke();
    EXPECT_EQ(Page(), "DDDA");
    Tap("PreviousPage");
    Screenshot("browser-large");

    Tap("NextPage");
    Tap("Search");
    Type("bla");
    EXPECT_EQ(Page(), "B");
    // Ash does not match the search "bla", so zooming to it has to drop the search and turn to the
    // page that holds it.
    Browser().TriggerZoom(CardAt(3)->ID(), true);
    EXPECT_EQ(Page(), "DDDA");
}

TEST_F(CardBrowserTest, TheCollectionShowsUpgradesOnCopiesAndForgetsSeenNewCards) {
    const auto collection = Layer<UICardsDisplayer>(World::SceneRoot(), BrowserKind::Collection);
    Step();
    CardAt(0)->Data()->NewCard = true;
    // The id 1 belongs to no card on show here, so it must survive when the seen card is taken off
    // the list.
    Profile().NewCardIdsList = {CardAt(0)->ID(), 1};
    collection->Open(Display, CardOrigin::Generic, {CardAt(0)}, false, true, false);
    Step();
    Tap("Editor/Editor_ShowUpgraded");
    EXPECT_TRUE(collection->GetUICardByIndex(0)->CurrentCard()->IsUpgraded());
    EXPECT_FALSE(CardAt(0)->IsUpgraded());
    Screenshot("collection");

    collection->TriggerZoom(CardAt(0)->ID(), false);
    collection->ClosePanel();
    EXPECT_EQ(Profile().NewCardIdsList, std::vector{1});
    EXPECT_FALSE(CardAt(0)->Data()->NewCard);
}

TEST_F(CardBrowserTest, UpgradesTheFirstPlainCopy) {
    AddDarts(1);
    Open(UpgradeCard);
    Screenshot("browser-upgrade");
    // The list reads E, B, D, D, so place 3 is the second Dart. The upgrade still goes to the
    // first plain copy in the deck, the one at the front.
    Ask(3, "AddBox");
    Screenshot("browser-upgrade-question");
    Tap("UpgradeQuestion/Confirm");
    RunFor(1);
    Browser().ClosePanel();
    EXPECT_TRUE(Browser().IsActive());
    EXPECT_TRUE(Deck().front()->IsUpgraded());
    EXPECT_FALSE(Deck().back()->IsUpgraded());
}

TEST_F(CardBrowserTest, RemovesOnlyTheCardThatItNamed) {
    AddDarts(1);
    Deck().back()->SetIsUpgraded(true);
    Open(RemoveCard);
    Ask(0, "RemoveBox");
    Screenshot("browser-remove-question");
    // Sorting again withdraws the question, so the confirmation after it has nothing to act on and
    // all six cards remain.
    Browser().CycleCardSort(1);
    EXPECT_FALSE(IsShowing("RemoveQuestion"));
    Browser().ConfirmRemoveCard();
    EXPECT_EQ(Deck().size(), 6u);

    Open(RemoveCard);
    // Ash cannot be removed, so five cards are listed and place 4 is the last, the upgraded Dart.
    // Losing the plain one instead would leave BEACD.
    Ask(4, "RemoveBox");
    Tap("RemoveQuestion/Confirm");
    EXPECT_EQ(Initials(Deck()), "DBEAC");
    EXPECT_FALSE(Deck().front()->IsUpgraded());
}

TEST_F(CardBrowserTest, ExportsTheRunsDeckByName) {
    Deck() = {CardAt(0)->Clone(), CardAt(0), CardAt(1)};
    Deck().front()->SetIsUpgraded(true);
    Profile().Quickplay = Profile().DraftMode = true;
    Browser().ToggleCurrentRunCards();
    Step();
    Tap("Export");
    // The deck was filled as Dart+, Dart, Blaze, so this order comes from sorting by name. With
    // both flags set, the header names the draft.
    EXPECT_EQ(Application::Clipboard(), "#Draft\nRaodan\n\n#DECK#\nBlaze\nDart\nDart+");
}

// The draw pile is sorted, so that it tells nothing of what comes next; the discard pile is shown newest first, and
// offers no sorting that it would not follow.
TEST_F(CardBrowserTest, TheFightsPilesOpenFromTheirButtons) {
    BeginFight();
    // New discards are added at the back, so Dart, Ash, Cairn has to read CAD.
    Hero()->DiscardPile = {CardAt(0), CardAt(3), CardAt(4)};
    Tap("DiscardPile");
    RunFor(0.6f);
    EXPECT_EQ(Page(), "CAD");
    EXPECT_FALSE(IsShowing("Sorting"));
    Tap("UI/Global_Back");

    // This is the hero's draw pile in the fight, not the run's deck that Deck() returns.
    Hero()->Deck = {CardAt(0), CardAt(4)};
    Tap("DrawPile");
    RunFor(0.6f);
    EXPECT_EQ(Page(), "CD");
    EXPECT_TRUE(IsShowing("Sorting"));
}

} // namespace
} // namespace Vesk
