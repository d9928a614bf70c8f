/*
 * Starts reward screens from a few keys, with or without the fight that was won, and checks what
 * is offered, granted and paid. Fight builds the won battle, whose weather, idols and monster
 * cards change the currencies and the shape of the card offer. Offers are then taken through
 * buttons, drags or direct calls, and the results are read from the inventory and the profile.
 * Many tests make sure that something is granted exactly once, however the player moves between
 * the main page, the cards and the items.
 */
#include <set>

#include "core/settings/IdolSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/WeatherSettings.h"
#include "engine/scene/Screen.h"
#include "rewards/RewardFixture.h"
#include "rules/items/InventoryConstants.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/toolkit/controls/NativeTouchButton.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

using namespace Vesk;
using namespace testing;

namespace {

class OutcomeTest : public RewardFixture {
protected:
    // One card for each source, so a test can tell from the ID alone where an offered card came
    // from.
    OutcomeTest() {
        _Weather.WeatherCardRewards = {NewCard(WeatherCard)->Data()};
        _Idol.IdolCardRewards = {NewCard(IdolCard)->Data()};
    }

    // The fight only points to the fixture's weather and idol, so it must not outlive the test.
    // Several idols are the same one repeated.
    CombatEvent Fight(MapType kind, bool hasWeather = false, int idols = 0, bool hasCards = false) {
        CombatEvent fight;
        fight.EncounterType = kind;
        fight.WeatherData = hasWeather ? &_Weather : nullptr;
        fight.IdolData.assign(idols, &_Idol);
        if (hasCards) fight.CardRewards = {NewCard(MonsterCard)->Data()};
        return fight;
    }

    static std::vector<int> Offer() {
        std::vector<int> ids;
        for (const CardPtr& card : Rewards().CardOffer()) ids.push_back(card->ID());
        return ids;
    }

    // A kind covers six IDs in a row, from its first up to first + 5.
    static Matcher<int> Of(int kind) { return AllOf(Ge(kind), Lt(kind + 6)); }

private:
    WeatherSettings _Weather;
    IdolSettings _Idol;
};

} // namespace

TEST_F(OutcomeTest, AWholeRewardIsTakenWithThePointerAndGrantedOnce) {
    const CombatEvent fight = Fight(MapType::FightNormal, true, 2, true);
    Inventory().Energy = 40;
    Reward(
        "offers = 1, removals = 2, currency = 'High', experience = 'Low', energy = 20, maxMana = 3, status = { type = "
        "'Mighty', fights = 2 }",
        &fight);
    const int manaBonus = Inventory().AttributeBonuses[AttributeType::Mana];
    // At least, not exactly: the idols of the fight may add to the 3 mana of the reward.
    EXPECT_GE(manaBonus, 3);
    // A card is still waiting to be chosen, so the page cannot be left yet.
    EXPECT_FALSE(Rewards().MainOutcomeVisualRefs.ContinueButton->IsActive());
    RunFor(1.5f);
    Screenshot("rewards");

    Held(MarketItem::Reroller) = 1;
    Choose("ChooseCard");
    Screenshot("card-offer");
    Choose("UI/Outcome_UI_ShowUpgraded");
    // Read before the choice. The view of upgraded cards is only a preview: the card that joins
    // the deck has this ID and is not upgraded.
    const int picked = Offer()[1];
    Choose("Card1");
    Screenshot("card-taken");
    EXPECT_EQ(Inventory().CurrentDeck.back()->ID(), picked);
    EXPECT_FALSE(Inventory().CurrentDeck.back()->IsUpgraded());
    // Coming back from the cards must not grant the mana a second time.
    EXPECT_EQ(Inventory().AttributeBonuses[AttributeType::Mana], manaBonus);
    EXPECT_THAT(Inventory().GlobalCombatAppliedEffects,
                ElementsAre(Field(&GlobalCombatAppliedEffect::CombatsDuration, 2)));

    // Two removals are unused, so continuing asks first instead of leaving.
    Rewards().MainContinue();
    RunFor(0.5f);
    Screenshot("confirm");
    Tap("UI/Global_Confirm");
    // Confirms once more after the button has done so. The 1 reroller held before plus 2 for the
    // removals makes 3; paying twice would make 5.
    Rewards().ConfirmContinue();
    EXPECT_EQ(Held(MarketItem::Reroller), 3) << "each unused removal is worth one reroll, once";
    EXPECT_TRUE(RunUntil([] { return IsShown(MapManager::Instance()); }));
}

TEST_F(OutcomeTest, AFingerHoldsACardToReadItAndTapsItToTakeIt) {
    ActAsPhone();
    Begin();
    Reward("offers = 1");
    Choose("ChooseCard");
    // Holding enlarges the card for reading. Letting go after that must not take it, so one card
    // is still due until the short tap.
    Press("Card1");
    RunFor(1);
    EXPECT_GT(Rewards().CardVisualRefs.Cards[1]->Model().Scale.X, 1);
    Release();
    RunFor(0.5f);
    EXPECT_EQ(Rewards().CardsToChoose, 1);
    Choose("Card1");
    EXPECT_EQ(Rewards().CardsToChoose, 0);
}

// Upgrades and removals are not shown for their own sake: a reward of only those asks at once whether to leave them,
// and the player may stay to use them.
TEST_F(OutcomeTest, ARewardOfOnlyUpgradesOrRemovalsAsksAtOnceAndAnEmptyOneLeavesByItself) {
    const auto& page = Rewards().MainOutcomeVisualRefs;
    const int deckSize = std::ssize(Inventory().CurrentDeck);
    Reward("removals = 1");
    EXPECT_TRUE(IsShowing("UI/Outcome_UI_ConfirmTitle"));
    EXPECT_THAT(ShownText(*page.ConfirmContinuePanel), HasSubstr("Upgrades and removals left: 1."));
    Screenshot("confirm-at-once");
    Choose("UI/Global_Cancel");
    EXPECT_TRUE(IsHidden(page.ConfirmContinuePanel));
    EXPECT_TRUE(IsShowing("RemoveCard") && IsShowing("UI/Global_Continue"));

    Choose("RemoveCard");
    const auto browser = GameplayCoordinator::Instance()->CardDisplayer;
    // Views without a card are passed over; one that holds a card is needed for the removal.
    const auto views = browser->Node().GetAllInChildren<UIDraggableCard>();
    browser->OnRemoveCardTapped(
        *std::ranges::find_if(views, [](const auto& view) { return view->CurrentCard() != nullptr; }));
    RunFor(0.5f);
    Tap("RemoveQuestion/Confirm");
    ASSERT_TRUE(RunUntil([&] { return !IsShowing(browser->Node()); }, 5));
    // The only removal has been used, so its button is gone. The page can then be left without a
    // question and without a reroller.
    EXPECT_FALSE(IsShowing("RemoveCard"));
    Choose("UI/Global_Continue");
    EXPECT_TRUE(RunUntil([] { return IsShown(MapManager::Instance()); }));
    EXPECT_EQ(std::ssize(Inventory().CurrentDeck), deckSize - 1);
    EXPECT_EQ(Held(MarketItem::Reroller), 0);

    RunFor(1); // the map fades in

    // Nothing is used this time, so confirming pays one reroller for each of the two upgrades.
    Reward("upgrades = 2");
    EXPECT_THAT(ShownText(*page.ConfirmContinuePanel), HasSubstr("Upgrades and removals left: 2."));
    Tap("UI/Global_Confirm");
    EXPECT_TRUE(RunUntil([] { return IsShown(MapManager::Instance()); }));
    EXPECT_EQ(Held(MarketItem::Reroller), 2);

    // Healing by nothing leaves nothing to show, and the map returns without a press.
    Reward("heal = 0");
    EXPECT_TRUE(RunUntil([] { return IsShown(MapManager::Instance()); }));
}

TEST_F(OutcomeTest, WeatherAndIdolsMultiplyTheCurrencies) {
    ProgressionSettings::Instance()->BonusCurrencyFromWeather = 0.5f;
    ProgressionSettings::Instance()->BonusCurrencyFromShrine = 0.25f;
    // The bonuses are added up before they multiply: 1 + 0.5 for the weather + 2 x 0.25 for the
    // idols = 2. Multiplying them one after another would give more.
    const CombatEvent boss = Fight(MapType::MiddleBoss, true, 2);
    LoadContent("reward = [{ name = 'purse', currency = 'High' }]");
    // Seeding twice with the same number makes the screen draw the amount that was drawn here. The
    // content is loaded first, so that nothing else draws in between.
    Random::Seed(5);
    const int drawn = InventoryConstants::GetCurrencyRewards(Currency::Gold, OutcomeCurrencyAmount::Reward_High);
    Random::Seed(5);
    Rewards().StartOutcomeScreen(&Content().Get<OutcomeEvent>("purse"), &boss);
    EXPECT_EQ(Inventory().Gold(), 2 * drawn);
    EXPECT_EQ(Profile().Gold(), 2 * drawn);
    EXPECT_THAT(Inventory().AttributeBonuses, Each(Pair(_, 0))) << "a boss gives no idol reward";
}

TEST_F(OutcomeTest, AConverterTurnsAetherIntoEnergyAndNoneIsShown) {
    Held(MarketItem::Converter) = 1;
    Reward("currency = 'High', energy = 50");
    // More than the 50 of the reward, because the aether was added to it as energy.
    EXPECT_GT(Inventory().Energy, 50);
    // The award from an event goes a way of its own and has to convert as well. The wait gives the
    // shown amount time to count up if it wrongly would.
    Rewards().StartAwardCurrencyFromNCE(OutcomeCurrencyAmount::Reward_High);
    RunFor(2);
    EXPECT_EQ(Inventory().Aether(), 0);
    EXPECT_THAT(ShownText(*Rewards().MainOutcomeVisualRefs.CurrencyAetherMat.SetActiveContainer), StartsWith("0"));
}

TEST_F(OutcomeTest, AnOffersShapeFollowsItsFight) {
    using enum MapType;
    // Ordinary cards from the pool: neither legendary nor epic.
    const Matcher<int> pooled = AllOf(Lt(Legendary), Not(Of(Epics)));
    // The order within an offer counts too. Idol and weather cards take places among the three,
    // while a monster card together with a weather card makes the offer four long.
    const std::pair<CombatEvent, std::vector<Matcher<int>>> cases[]{
        {Fight(FightNormal), {pooled, pooled, pooled}},
        {Fight(FightNormal, false, 0, true), {pooled, pooled, MonsterCard}},
        {Fight(FightNormal, true, 1), {pooled, IdolCard, WeatherCard}},
        {Fight(FightNormal, true, 0, true), {pooled, pooled, MonsterCard, WeatherCard}},
        {Fight(FightElite, false, 1), {pooled, pooled, pooled}}, // the idol has no rare card
        {Fight(End), {Of(Epics), Of(Epics), Of(Epics)}},
    };
    for (const auto& [fight, shape] : cases) {
        Reward("offers = 1", &fight);
        EXPECT_THAT(Offer(), ElementsAreArray(shape));
    }
    // The monster card was offered twice but is listed once. Idol cards are kept in the same list
    // as weather cards.
    EXPECT_THAT(Profile().SeenMonsterCards, ElementsAre(MonsterCard));
    EXPECT_THAT(Profile().SeenWeatherCards, ElementsAre(IdolCard, WeatherCard));
}

TEST_F(OutcomeTest, ADraftHasItsManaOffersAndNeverRepeatsTheOfferBefore) {
    Inventory().Quickplay = Profile().DraftMode = true;
    OutcomeEvent draft;
    // 10 + 3 + 1 makes 14 offers: the epic one first, then three rare ones, then ten common ones.
    draft.CardRewards = 10;
    draft.ForceRareCardRewards = 3;
    draft.ForceEpicCardRewards = 1;
    Rewards().StartOutcomeScreen(&draft, nullptr);

    std::vector<int> before;
    for (int left = 14; left > 0; --left) {
        SCOPED_TRACE(left);
        // Mana has fixed places: the first rare offer, at 13 left, and the common ones at 9 and 5
        // left. Elsewhere it may turn up but need not.
        const Matcher<int> rare = left == 13 ? Of(RareMana) : AnyOf(Of(Rares), Of(RareMana));
        const Matcher<int> common = left == 9 || left == 5 ? Of(CommonMana) : AnyOf(Of(Commons), Of(CommonMana));
        EXPECT_THAT(Offer(), AllOf(SizeIs(3), Each(left == 14 ? Of(Epics) : left > 10 ? rare : common)));
        // For the first offer the list is still empty and excludes nothing.
        EXPECT_THAT(Offer(), Each(Not(AnyOfArray(before))));
        // Kept before the choice, which replaces the offer with the next one.
        before = Offer();
        Rewards().CardChoice(0);
    }
    EXPECT_EQ(Rewards().CardsToChoose, 0);
}

TEST_F(OutcomeTest, ADeckGetsOneLegendaryCardAtMost) {
    // With the legendary card ruled out by the one in the deck, exactly three cards remain for
    // three places. The offer must then be these, in whatever order.
    Inventory().CurrentPool = {NewCard(Legendary), NewCard(Commons), NewCard(Commons + 1), NewCard(Commons + 2)};
    Inventory().CurrentDeck.push_back(NewCard(Legendary));
    Reward("offers = 1");
    EXPECT_THAT(Offer(), UnorderedElementsAre(Commons, Commons + 1, Commons + 2));
}

TEST_F(OutcomeTest, ADirectCardLeavesAFreshOfferAndAnEmptyOfferCountsAsTaken) {
    // The card given directly goes straight to the deck and does not use up the offer, which still
    // has its three cards.
    Reward(fmt::format("offers = 1, card = {}", Legendary));
    EXPECT_EQ(Inventory().CurrentDeck.back()->ID(), Legendary);
    EXPECT_THAT(Offer(), SizeIs(3));

    // Announced beforehand, since an error in the log would otherwise fail the test.
    ExpectError("There are no cards to give.");
    Inventory().CurrentPool.clear();
    Reward("offers = 2, currency = 'Low'");
    // Offers that cannot be filled must not hold the player back, so the way on is open at once.
    EXPECT_TRUE(IsShowing(*Rewards().MainOutcomeVisualRefs.ContinueButton));
}

TEST_F(OutcomeTest, EachFullBarEarnsAnItemAndIsPaidOnce) {
    // Three full bars of 100 and 10 over, so three items can be earned.
    Reward("offers = 1, energy = 310");
    Screenshot("chest-open");
    Choose("ChooseCard");
    // Leaves the cards without taking one; the items must be within reach all the same.
    Rewards().CardContinue();
    RunFor(0.5f);
    EXPECT_TRUE(IsShowing("ChooseItem")) << "leaving the cards leads to the recap";
    const Node& fullBar = Rewards().MainOutcomeVisualRefs.EnergyBar->Node();
    EXPECT_TRUE(NativeTouchReader::Instance()->Reaches(*Rewards().MainOutcomeVisualRefs.ChooseItemButton,
                                                       Screen::FromWorld(fullBar.WorldPoint(Center))))
        << "the full bar that says to choose an item opens the chest too";

    // Each item taken costs one bar: 310 - 100 = 210, then 210 - 100 = 110.
    for (const int energyLeft : {210, 110}) {
        Choose("ChooseItem");
        Screenshot("item-offer");
        const ItemPtr item = Rewards().ItemOffer().front();
        Choose("TakeItem0");
        // The items are drawn, so one may meet a slot that is already filled. The swap then has to
        // be finished before the energy is compared.
        if (IsShown(Rewards().MultiSwapVisualRefs.SetActiveContainer)) Rewards().MultiSwapContinue(true);
        EXPECT_EQ(Inventory().Energy, energyLeft) << item->GetItemName();
    }
    Choose("ChooseItem");
    Choose("UI/Outcome_UI_SkipItem");
    // Skipping spends the bar as well but gives 20 back: 110 - 100 + 20 = 30, too little for
    // another item.
    EXPECT_EQ(Inventory().Energy, 30);
    EXPECT_FALSE(Rewards().IsItemAvailable());
}

TEST_F(OutcomeTest, ADirectTrinketIsFreeAndTheEnergyFollowsOnce) {
    Inventory().Energy = 90;
    // Ten percent more on 25 is 27.5, of which 27 counts: 90 + 27 = 117. Had the trinket cost a
    // bar, 17 would be left.
    Inventory().AddAttributeBonus(AttributeType::EnergyGainedBonus, 10);
    Reward(fmt::format("item = {}, energy = 25", Fang));
    Choose("TakeItem0");
    EXPECT_EQ(Inventory().Trinkets[0], Item(Fang));
    EXPECT_EQ(Inventory().Energy, 117);
    EXPECT_TRUE(Rewards().IsItemAvailable());
}

TEST_F(OutcomeTest, WithNoSlotFreeTheItemInTheFireIsGivenUp) {
    const auto& swap = Rewards().MultiSwapVisualRefs;
    Wear(Charm, 0);
    Wear(Fang, 1);
    // The order matters. Giving up the new item leaves both slots as they were, so the second
    // round starts from the same trinkets.
    for (const std::string givenUp : {"NewItem", "HeldItem1"}) {
        Reward(fmt::format("item = {}, currency = 'Low'", Bell));
        Choose("TakeItem0");
        Drag("HeldItem0", "DiscardBox");
        RunFor(0.5f);
        EXPECT_TRUE(swap.ContinueButton->IsActive());
        Screenshot("swap");
        // Takes the charm out of the fire again. With the fire empty, nothing is given up and the
        // way on closes.
        Drag("HeldItem0", "NewItem");
        RunFor(0.5f);
        EXPECT_FALSE(swap.ContinueButton->IsActive());

        Drag(givenUp, "DiscardBox");
        RunFor(0.5f);
        Click(swap.ContinueButton);
        EXPECT_EQ(Inventory().Trinkets[0], Item(Charm));
        // Giving up the held trinket puts the new one into its slot; the charm in the first slot
        // must not move.
        EXPECT_EQ(Inventory().Trinkets[1], Item(givenUp == "NewItem" ? Fang : Bell));
    }
}

TEST_F(OutcomeTest, ALoneItemInTheWayIsSwappedWithoutDragging) {
    // A second outfit is needed to meet the first in their single slot. The resources and items
    // are then loaded again, so that its ID can be found.
    LoadContent("equipment = [{ id = 9104, title = 'Cloak', type = 'Outfit', icon = 'vfx/star' }]");
    ResourcesManager::Instance()->Reset();
    MetaInventory::Instance()->LoadAllItems();
    for (const int outfit : {Coat, 9104}) {
        Reward(fmt::format("item = {}, currency = 'Low'", outfit));
        Choose("TakeItem0");
    }
    Screenshot("swap-outfit");
    Click(Rewards().MultiSwapVisualRefs.ReplaceButton);
    RunFor(0.5f);
    // Replacing only arranges the swap on the screen. The coat stays on until the player
    // continues.
    EXPECT_EQ(Inventory().Equipments[ItemSlot::Outfit], Item(Coat));
    Click(Rewards().MultiSwapVisualRefs.ContinueButton);
    EXPECT_EQ(Inventory().Equipments[ItemSlot::Outfit], Item(9104));
}

TEST_F(OutcomeTest, IdolRewardsSpendTheirPointsOnDifferentThingsThatAreOfUse) {
    // With these values two rewards are of no more use to the hero, and they must not turn up in
    // any of the draws below.
    Inventory().AddAttributeBonus(AttributeType::DebuffEffectsSelf, -10);
    Inventory().AddAttributeBonus(AttributeType::MaxHandSize, 6);
    std::set<IdolRewardType> seen;
    for (int draw = 0; draw < 400; ++draw) {
        // Goes through 1 to 4 points in turn, a hundred draws for each.
        const int points = 1 + draw % 4;
        const auto drawn = DrawIdolRewards(points, Hero());
        int spent = 0;
        for (const IdolRewardType type : drawn) spent += FindIdolReward(type)->Cost;
        // The costs must come to exactly the points given: nothing is left over and nothing
        // overspent.
        ASSERT_EQ(spent, points);
        // A set drops repeats, so equal sizes mean that no type was drawn twice in one go.
        ASSERT_THAT(std::set(drawn.begin(), drawn.end()), SizeIs(drawn.size()));
        seen.insert(drawn.begin(), drawn.end());
    }
    // Over 400 draws every useful type is expected to come up at least once: 24 of them, without
    // the two ruled out above.
    EXPECT_THAT(seen, AllOf(SizeIs(24), Each(Not(AnyOf(IdolRewardType::SelfDebuffBonus, IdolRewardType::HandSize)))));

    // An event can also give one named idol reward without a draw, and its effect shows in the
    // hero's attributes at once.
    Rewards().StartAwardIdolFromNCE(IdolRewardType::CardsDrawn);
    EXPECT_EQ(Hero().GetAttributeValue(AttributeType::CardsPerTurn), 6);
}
