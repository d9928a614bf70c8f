/*
 * Plays small events written in the tests, and one shipped event, on the real event screen and
 * checks what they offer, cost and give. Meet turns a list of choices into a one-page event, loads
 * it and starts it with a seed; the test then presses buttons and reads the page, the inventory
 * and the profile. The page text 'Here.' stays until an outcome is settled, so it shows whether
 * the event has resumed. Awards appear in a pop-up over the event, which has to be left before the
 * event goes on.
 */
#include "combat/CombatManager.h"
#include "rewards/RewardFixture.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"

using namespace Vesk;
using namespace testing;

namespace {

class NarrativeEventTest : public RewardFixture {
protected:
    static NCEManager& Screen() { return *NCEManager::Instance(); }
    static std::string Page() { return Screen().TextEvent->Value(); }

    // Plays an event of one page with those choices.
    void Meet(std::string_view choices, int seed = 1) {
        // Every call loads an event of the same name, so the lookup below must come after the
        // load. Doubled braces in the callers' strings are single ones by the time they get here.
        LoadContent(fmt::format("[[event]]\nname = 'tested'\ntext = 'Here.'\nchoice = [{}]", choices));
        HideOffscreen(MapManager::Instance());
        ShowCenterScreen(Screen());
        Screen().StartNCE(&Content().Get<NonCombatEventCanvas>("tested"), seed);
        // The page needs this time to come in; a press during it would not count as a choice.
        RunFor(1);
    }

    static std::vector<std::string> Choices() {
        std::vector<std::string> texts;
        for (const NCE_NodeChoice* choice : Screen().CurrentChoices()) texts.push_back(choice->ChoiceMessage());
        return texts;
    }

    void LeavePopup() {
        Click(Rewards().MainOutcomeVisualRefs.ContinueButton);
        RunFor(0.5f);
    }
};

} // namespace

TEST_F(NarrativeEventTest, AnEarlyPressOnlyHurriesThePageIn) {
    Inventory().Gold() = 50;
    Coordinator().GoTo(&Content().Get<NonCombatEventCanvas>("wishing-well"));
    ASSERT_TRUE(RunUntil([] { return IsShown(Screen()); }));
    // Pressed as soon as the screen shows. The press is spent on bringing the page in, so the gold
    // stays at 50 and the same choice can still be made below.
    Screen().ChoiceSelected(0);
    EXPECT_EQ(Inventory().Gold(), 50);
    RunFor(2);
    Screenshot("event");
    Choose("Choice0");
    Screenshot("event-popup");
    LeavePopup();
    RunFor(2);
    Screenshot("event-ending");
    Choose("Choice0");
    EXPECT_TRUE(RunUntil([] { return IsShown(MapManager::Instance()); }));
}

TEST_F(NarrativeEventTest, AChoiceIsOfferedOnlyOnItsCondition) {
    Wear(Fang, 0);
    // One short of the price, so the choice that costs fifty gold is withheld although its hero
    // matches.
    Inventory().Gold() = 49;
    MapIconsManager::Instance()->RemainingRests = 0;
    // An empty reason means that the choice is left out, which moves 'Leave.' up to the first
    // place. A matching hero makes up for a missing card type, as in the fifth case, but not for
    // gold that cannot be paid.
    const std::pair<std::string, std::string> cases[]{
        {"ifTag = 'Damage'", "(2+ Damage cards)"},
        {"ifTag = 'Frost'", ""},
        {"ifType = 'Strike'", "(3+ Strike cards)"},
        {"ifType = 'Mana'", ""},
        {"ifType = 'Mana', ifHero = 'Raodan'", "(As Raodan)"},
        {"ifHero = 'Inna'", ""},
        {"ifItem = 9202", "(Holding Fang)"},
        {"payItem = 9202", "(Lose Fang)"},
        {"ifItem = 9101", ""},
        {"special = 'Lose5HP'", "(Lose 5 health)"},
        {"ifHero = 'Raodan', special = 'Lose50Gold'", ""},
        {"special = 'HasRestSupplies'", ""},
    };
    for (const auto& [keys, reason] : cases) {
        Meet(fmt::format("{{ text = 'Try.', {} }}, {{ text = 'Leave.' }}", keys));
        EXPECT_THAT(ShownText(Find("Choice0")), HasSubstr(reason.empty() ? "Leave." : "Try. " + reason)) << keys;
    }
}

TEST_F(NarrativeEventTest, PricesArePaid) {
    Wear(Fang, 0);
    Wear(Bell, 1);
    // Gold is paid from both purses at once: 70 - 50 leaves 20 in each.
    Inventory().Gold() = Profile().Gold() = 70;
    MapIconsManager::Instance()->RemainingRests = 1;
    for (const auto* keys :
         {"special = 'Lose50Gold'", "special = 'Lose5HP'", "special = 'HasRestSupplies'", "payItem = 9203",
          "special = 'HasATrinketToLose'", "special = 'ShowChoiceIDOnce', icon = 'LuckyCharm'"}) {
        // Each payment leads back to the start page. Both trinkets go in turn: the named one
        // first, then the one that is left.
        Meet(fmt::format("{{ text = 'Pay.', then = 'start', {} }}, {{ text = 'Leave.' }}", keys));
        Choose("Choice0");
    }
    // The last choice may be shown only once, so it is gone when the start page returns.
    EXPECT_THAT(Choices(), ElementsAre("Leave."));
    EXPECT_EQ(Inventory().Gold(), 20);
    EXPECT_EQ(Profile().Gold(), 20);
    EXPECT_EQ(Hero().CurrentHealth, 35);
    EXPECT_EQ(MapIconsManager::Instance()->RemainingRests, 0);
    EXPECT_FALSE(Inventory().Trinkets[0] || Inventory().Trinkets[1]);
    EXPECT_EQ(Held(MarketItem::Reroller), 1);
}

TEST_F(NarrativeEventTest, APriceInHealthCanEndTheRun) {
    // Less health than the price does not withhold the choice. Paying it ends the run, and the
    // currency that came with it is not given.
    Hero().SetCurrentHealthDirectly(3);
    Meet("{ text = 'Bleed.', special = 'Lose5HP', currency = 'High' }");
    Choose("Choice0");
    EXPECT_TRUE(RunUntil([] { return IsShown(UIEndOfRunPanel::Instance()); }));
    EXPECT_EQ(Inventory().Gold(), 0);
}

TEST_F(NarrativeEventTest, TheStreamDrawsTheOrderThenTheTrinketThenTheOutcome) {
    Wear(Fang, 0);
    Wear(Bell, 1);
    constexpr auto Gamble = "outcome = [{ chance = 2.5, says = 'Heads.' }, { chance = 3.4, says = 'Tails.' }]";
    for (int seed = 1; seed <= 8; ++seed) {
        Meet(fmt::format("{{ text = '0', special = 'ShowOnly3ChoicesFromMany', {0} }}, {{ text = '1', {0} }},"
                         "{{ text = '2', special = 'HasATrinketToLose' }}",
                         Gamble),
             seed);
        // Replays the screen's own draws from the same seed: three for the order, one for the
        // trinket, one for the outcome. One draw more or less on the screen, or in another order,
        // shifts all that follow.
        SeededRandom stream(seed);
        // The map sorts by the number drawn, so the choice with the lowest comes first.
        std::map<int, std::string> byKey;
        for (const auto* text : {"0", "1", "2"}) byKey[stream.Next()] = text;
        EXPECT_TRUE(std::ranges::equal(Choices(), byKey | std::views::values));
        EXPECT_THAT(ShownText(Screen().Node()), HasSubstr(stream.Next(2) == 0 ? "Lose Fang" : "Lose Bell"));
        // Choice '2' has no outcomes to draw from, so the first of the other two is taken.
        Screen().ChoiceSelected(Choices()[0] == "2" ? 1 : 0);
        // The chances add up to 5.9, but the draw is made with 5. A draw of 0, 1 or 2 lies within
        // the first chance of 2.5; anything higher falls to the second.
        EXPECT_EQ(Page(), stream.Next(5) <= 2 ? "Heads." : "Tails.");
    }
}

TEST_F(NarrativeEventTest, AwardsComeOneAtATimeAndAFreeItemCostsNoEnergy) {
    // Skipping an item gives 20 energy, and an item bought from a full bar costs 100. The given
    // trinket is free: 90 + 20 = 110. Then the 100 of the choice makes 210, which is enough for
    // two offers: 210 - 100 + 20 = 130, then 130 - 100 + 20 = 50.
    Inventory().Energy = 90;
    Meet("{ text = 'Take.', item = 9202, card = 9350, energy = 100, says = 'Done.' }");
    Choose("Choice0");
    Choose("UI/Outcome_UI_SkipItem");
    EXPECT_EQ(Inventory().Energy, 110);
    EXPECT_EQ(Inventory().CurrentDeck.back()->ID(), Legendary);
    LeavePopup();

    for (int offer = 0; offer < 2; ++offer) {
        EXPECT_EQ(Page(), "Here.") << "the pop-up stays while an offer waits";
        Choose("ChooseItem");
        Choose("UI/Outcome_UI_SkipItem");
    }
    EXPECT_EQ(Inventory().Energy, 50);
    EXPECT_EQ(Page(), "Done.");
}

TEST_F(NarrativeEventTest, ATrinketInAFreeSlotResumesTheEventOnce) {
    Meet("{ text = 'Take.', item = 9202, currency = 'Low', says = 'Done.' }");
    Choose("Choice0");
    Choose("TakeItem0");
    // Taking the trinket must not resume the event by itself, as the pop-up with the currency is
    // still open. Leaving it does.
    EXPECT_EQ(Page(), "Here.");
    LeavePopup();
    EXPECT_EQ(Page(), "Done.");
}

TEST_F(NarrativeEventTest, TheBrowserClosesBeforeWhatFollowsARemoval) {
    Meet("{ text = 'Forget.', icon = 'CardRemove', special = 'UpgradeManaOnly', currency = 'Low' }");
    Choose("Choice0");
    const auto browser = Coordinator().CardDisplayer;
    const auto views = browser->Node().GetAllInChildren<UIDraggableCard>();
    // The browser can hold views without a card, so the first one that has a card is picked.
    browser->OnRemoveCardTapped(
        *std::ranges::find_if(views, [](const auto& view) { return view->CurrentCard() != nullptr; }));
    RunFor(0.5f);
    Tap("RemoveQuestion/Confirm");
    ASSERT_TRUE(RunUntil([] { return IsShown(Rewards()); }));
    EXPECT_THAT(Inventory().CurrentDeck, SizeIs(11));
    // By the time the currency shows, the browser must be gone, or it would cover the pop-up.
    EXPECT_TRUE(IsHidden(browser));
}

TEST_F(NarrativeEventTest, AnAmbushCarriesOverAClosingPageIntoItsFight) {
    Meet(
        "{ text = 'Sneak.', icon = 'CombatAdvantage', says = 'It sleeps.', fight = { NormalEnemies = ['dummy'], "
        "NextEvent = 'normal-reward' } }");
    Choose("Choice0");
    // The first press took the choice; this one leaves the closing page and starts the fight. The
    // ambush has to be in place by then.
    Tap("Choice0");
    EXPECT_THAT(Inventory().GlobalCombatAppliedEffects,
                ElementsAre(FieldsAre(AppliedEffectType::Ambush, Faction::Monster, 3, 1)));
    // The fight gets time to begin before the switch wins it.
    RunFor(3);
    Coordinator().Switches._DEBUGWinFight = true;
    ASSERT_TRUE(RunUntil([] { return IsShown(Rewards()); }));
    // The reward named as the event after the fight follows the win, with its offer of three
    // cards.
    EXPECT_THAT(Rewards().CardOffer(), SizeIs(3));
}
