/*
 * Drives the deck editor through its buttons and checks what reaches the saved card set. Each test
 * goes from the town to hero select at a chosen level, opens the editor there, and then reads
 * Deck() or the labels on screen. The level matters: the tests at level 2 deal with the deck
 * alone, those at level 3 with the pool as well. Changes to the profile or the settings are mostly
 * made before the editor opens, so that it starts from them.
 */
#include "DepartureTest.h"
#include "core/settings/CardbackSettings.h"
#include "engine/host/Application.h"
#include "engine/ui/Text.h"
#include "rules/cards/Card.h"
#include "town/decks/UICardbackSelector.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"

using namespace Vesk;

namespace {

class DeckEditorTest : public DepartureTest {
protected:
    static SavedCardSet& Deck() { return Record().CardSets.at(0); }
    static UIDeckEditor& Editor() { return *UIDeckEditor::Instance(); }

    void EditAtLevel(int level) {
        EnterAtLevel(level);
        Open("EditDeck");
    }

    // The card in that place of the browser's page.
    static UIDraggableCard& View(int place) {
        return *Editor().Node().GetInChildren<UICardsDisplayer>()->GetUICardByIndex(place);
    }

    // The clipboard must be filled before the paste button is tapped. ImportDeck then takes the
    // pasted text, which may be refused.
    void Import(const std::string& text) {
        Application::SetClipboard(text);
        Open("OpenImport");
        Tap("Editor/Editor_Paste");
        Open("ImportDeck");
    }
};

TEST_F(DeckEditorTest, TwelveCardsMakeADeckAndACommonCountsTwice) {
    EditAtLevel(2);
    Tap("Editor/Editor_Clear");
    Editor().Node().GetInChildren<UICardsDisplayer>()->NextPage(); // past the cards that are only on show
    RunFor(0.5f);
    // Six commons with three taps each: the third tap adds nothing, so 18 taps make 6 x 2 = 12
    // cards.
    for (int place = 0; place < 6; ++place) {
        for (int tap = 0; tap < 3; ++tap) Click(*View(place).Node().Find("Plus"));
    }
    EXPECT_EQ(View(5).PlusAndMinusText()->Value(), "2/2");
    EXPECT_TRUE(IsShowing("DeckDone"));

    Click(*View(5).Node().Find("Minus"));
    EXPECT_FALSE(IsShowing("DeckDone"));
    EXPECT_TRUE(Says("CardCount", "(11/12)</color>"));

    Tap("LeaveEditor");
    // Loading again shows that the unfinished deck of 11 was really written to the save, and not
    // just kept in memory.
    SaveLoad::Load();
    EXPECT_EQ(Deck().DeckListIDs.size(), 11);
    EXPECT_TRUE(IsShowing("InvalidDeck"));
}

TEST_F(DeckEditorTest, FromLevelThreeThePoolMustBeExactlyFullAndWithinItsEpics) {
    EditAtLevel(3);
    EXPECT_TRUE(IsShowing("DeckDone"));
    Tap("PoolToggle");
    // The same call takes the card out of the pool here and puts it back further down.
    Editor().AddRemoveCard(0);
    EXPECT_TRUE(IsShowing("CardCount") && !IsShowing("DeckDone"));
    Tap("PoolToggle");
    EXPECT_TRUE(Says("InvalidWarning", Translate("Editor/Editor_Invalid_Pool")));

    Tap("PoolToggle");
    Editor().AddRemoveCard(0);
    EXPECT_TRUE(IsShowing("DeckDone") && !IsShowing("EpicWarning"));
    // The pool itself doesn't change. It was at its limit of epics, so allowing one fewer makes it
    // invalid.
    --ProgressionSettings::Instance()->EpicCount[0];
    Tap("PoolToggle");
    EXPECT_FALSE(IsShowing("DeckDone"));
}

TEST_F(DeckEditorTest, ANameIsShownLiterallyAndTheIconStaysUnlessAnotherIsTapped) {
    const int icon = Deck().SpriteId;
    Deck().DeckName.clear();
    EditAtLevel(2);
    Open("DeckName");
    Type("<size=900>Ice");
    PressKey(KeyCode::Enter);
    Open("DeckIcon");
    Tap("KeepChoice");
    Open("DeckDone");

    EXPECT_EQ(Deck().SpriteId, icon);
    // The tag counts as 10 plain characters and "Ice" as 3. Were the tag interpreted, only 3 would
    // be left.
    EXPECT_EQ(Find("Deck0").GetInChildren<Text>()->CharacterCount(), 13);

    Open("EditDeck");
    Open("DeckIcon");
    Tap("Icon0");
    Tap("KeepChoice");
    Tap("DeckDone");
    // The first icon on offer is that of the deck's first card.
    EXPECT_EQ(Deck().SpriteId, Deck().DeckListIDs.front());
}

TEST_F(DeckEditorTest, AnExportedDeckComesBackAndOtherTextChangesNothing) {
    Profile().PurchasedCardbacks = {Deck().CardbackID = 2};
    SavedCardSet before = Deck();
    // The imported deck comes back in ascending order of ids, so the expected list is sorted to
    // match. Of the pool, only the size is compared.
    std::ranges::sort(before.DeckListIDs);
    EditAtLevel(3);
    Open("Editor/Editor_ExportDeck");
    Tap("CloseShare");
    const std::string list = Application::Clipboard();

    Import("see you tomorrow");
    EXPECT_TRUE(IsShowing("Editor/Editor_ImportRefused"));
    EXPECT_EQ(Deck().CardbackID, 2);
    Tap("Close");

    Tap("Editor/Editor_Clear");
    Import(list);
    Tap("DeckDone");
    EXPECT_EQ(Deck().DeckListIDs, before.DeckListIDs);
    EXPECT_EQ(Deck().PoolListIDs.size(), before.PoolListIDs.size());
    EXPECT_EQ(Deck().DeckName, before.DeckName);
    // The refused text left card back 2 alone, but after the accepted list the deck is back at 0.
    EXPECT_EQ(Deck().CardbackID, 0);
}

TEST_F(DeckEditorTest, ACardBackIsEarnedOrBoughtOnce) {
    EditAtLevel(2);
    Open("Cardback");
    Tap("Cardback1/Picture");
    Open("Cardback1/Lock");
    EXPECT_TRUE(Says("UnlockHint", Translate("UI/Map_MushroomForest")));
    Open("Cardback1/Lock");
    EXPECT_FALSE(IsShowing("UnlockHint")) << "A second tap puts the hint away";
    Tap("KeepChoice");
    // Tapping the picture of a locked card back doesn't put it on.
    EXPECT_EQ(Deck().CardbackID, 0);

    UICardbackSelector& selector = *UICardbackSelector::Instance();
    Open("Cardback");
    Tap("NextPage");
    Profile().Gold() = 4999;
    Profile().Aether() = 2000;
    Tap("Cardback0/Buy");
    // Called directly as well, past the button: with 4999 gold the purchase must still be refused.
    selector.BuyCardbackGold();
    EXPECT_TRUE(Profile().PurchasedCardbacks.empty());

    Open("Cardback0/Buy");
    Tap("PayAether");
    // The 2000 Aether would pay for two purchases, so the 1000 left over prove that this repeated
    // call charged nothing.
    selector.BuyCardbackAether();
    EXPECT_EQ(Profile().Aether(), 1000);
    Tap("NextPage");
    EXPECT_FALSE(IsShowing("NextPage"));
    Tap("KeepChoice");
    // The purchase appears once in the list, and it is also the card back that the deck now wears.
    EXPECT_EQ(Profile().PurchasedCardbacks, std::vector{Deck().CardbackID});
}

TEST_F(DeckEditorTest, AFreeCardBackIsWornWithoutEarningIt) {
    // Card back 1 is the one that shows a lock in the test above. Its condition is changed before
    // the editor opens.
    for (CardbackData& cardback : CardbackSettings::Instance()->CardbackData) {
        if (cardback.ID == 1) cardback.UnlockCondition = CardBackUnlockCondition::Free;
    }
    EditAtLevel(2);
    Open("Cardback");
    EXPECT_FALSE(IsShowing("Cardback1/Lock") || IsShowing("Cardback1/Buy"));
    Tap("Cardback1/Picture");
    Screenshot("cardback-free");
    Tap("KeepChoice");
    EXPECT_EQ(Deck().CardbackID, 1);
}

} // namespace
