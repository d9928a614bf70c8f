/*
 * These tests play runs through the real game: they begin one, enter and finish map nodes, quit
 * and continue, then compare what came back with what was there. State passes between the steps
 * through the profile, whose OngoingRun holds the saved run, and through the live inventory, hero
 * and coordinator that a resume has to fill again. Snapshot turns that live state into text, so
 * one comparison covers the map, deck, health, items and counters. The other tests set up the
 * profile or the content before Begin and check what the new run makes of it.
 */
#include "app/SceneCoordinator.h"
#include "combat/CombatManager.h"
#include "core/content/ContentLibrary.h"
#include "core/events/CombatEvent.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/MetaInventory.h"
#include "rules/cards/Card.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "support/RunFixture.h"
#include "support/SmallWorld.h"
#include "ui/toolkit/Panels.h"

using namespace Vesk;
using namespace testing;

namespace {

class RunTest : public RunFixture {
protected:
    // Keeps the order of the cards and marks upgrades, so two piles give the same text only if
    // they match card by card. A plain card 9001 before an upgraded 9002 gives "9001 9002+ ".
    static std::string Describe(const std::vector<CardPtr>& cards) {
        std::string text;
        for (const CardPtr& card : cards) text += fmt::format("{}{} ", card->ID(), card->IsUpgraded() ? "+" : "");
        return text;
    }

    // All that a resumed run must have back, read from the live game.
    static std::string Snapshot() {
        RunInventory& run = Inventory();
        std::string text = fmt::format(
            "{} {}\ndeck {}\npool {}\nhealth {}+{}/{} gold {} energy {} rests {} rerolls {} effects {} at {}\n",
            Coordinator().CurrentArea, SmallWorld::DescribeMap(), Describe(run.CurrentDeck), Describe(run.CurrentPool),
            Hero().CurrentHealth, Hero().RecoverableHealth, Hero().MaxHealth(), run.Gold(), run.Energy,
            MapIconsManager::Instance()->RemainingRests, run.MarketBonusItemsCount[MarketItem::Reroller],
            run.GlobalCombatAppliedEffects.size(), Here().LinearId);
        for (const MapNode& node : MapCreatorData::MapNodes) text += std::to_string(int(node.CurrentState));
        // An empty slot is written as 0, so an item that comes back in another slot changes the
        // text.
        for (const auto& item : run.Equipments) text += fmt::format(" {}", item ? item->ItemId() : 0);
        for (const auto& item : run.Trinkets) text += fmt::format(" {}", item ? item->ItemId() : 0);
        return text;
    }

    // Gives the values that Snapshot reads something other than a plain start would, so that a
    // resume which falls back to defaults shows up as a difference.
    static void GatherLoot() {
        const MetaInventory& items = *MetaInventory::Instance();
        const auto find = [](const auto& all, int id) {
            // The id has to exist among the items, because the iterator is dereferenced as it is.
            return *std::ranges::find_if(all, [id](const auto& item) { return item->ItemId() == id; });
        };
        RunInventory& run = Inventory();
        run.EquipEquipment(find(items.AllEquipments, 9101), ItemSlot::Outfit);
        run.EquipEquipment(find(items.AllEquipments, 9103), ItemSlot::Accessory1);
        run.EquipEquipment(find(items.AllEquipments, 9102), ItemSlot::Accessory2);
        run.EquipTrinket(find(items.AllTrinkets, 9201), 0);
        // Comes after the items: a penalty above the hero's own Health leaves a positive maximum
        // only with other bonuses in place.
        run.AddAttributeBonus(AttributeType::Health, -45); // more than the bare hero has
        run.AddAppliedEffect({AppliedEffectType::Mighty, Faction::Player, 1, 30});
        run.CurrentDeck.front()->SetIsUpgraded(true);
        run.Gold() = 123;
        run.Energy = 45;
        run.MarketBonusItemsCount[MarketItem::Reroller] = 2;
        // Written straight into the fields and last, so that nothing the calls above do to health
        // is left in these numbers.
        Hero().CurrentHealth = 17;
        Hero().RecoverableHealth = 4;
    }

    // The cast to a reference throws if the current event is of another type, so a run that opens
    // elsewhere fails the test at once.
    static const OutcomeEvent& StartingReward() { return dynamic_cast<OutcomeEvent&>(*Coordinator().CurrentEvent()); }
};

} // namespace

// Each pass plays one node, returns to the map, and compares the run before and after a quit. The
// pass that leaves the forest is compared too, since the loop looks at the area only after the
// comparison.
TEST_F(RunTest, EveryArrivalAtTheMapCanBeResumedRightIntoTheNextArea) {
    Profile().CurrentDepth = 2;
    Profile().ActivatedIdols = {IdolType::Hunt};
    Begin();
    while (Coordinator().CurrentArea == AreaType::MushroomForest) {
        // Ends the test when no node is open, as the next line needs a last element.
        ASSERT_THAT(OpenNodes(), Not(IsEmpty()));
        Enter(*OpenNodes().back());
        // The loot is taken before Finish, so that the arrival at the map which follows already
        // has to preserve it.
        if (Here().Layer == 1) GatherLoot();
        Finish();
        const std::string before = Snapshot();
        QuitAndContinue();
        ASSERT_EQ(Snapshot(), before);
    }
    EXPECT_EQ(Coordinator().CurrentArea, AreaType::MonsterPrairie);
    EXPECT_EQ(Profile().DefeatedAreas, AreaType::MushroomForest);
    // Quitting at the map costs nothing, unlike quitting inside a fight, which the next test
    // counts as one restart.
    EXPECT_EQ(Coordinator().Restarts, 0);
    EXPECT_THAT(OpenNodes(), Not(IsEmpty()));
}

TEST_F(RunTest, QuittingInsideAFightDealsTheSameHandAgainAndCountsARestart) {
    Begin();
    Enter(*OpenNodes().front());
    RunFor(3);
    // Kept as text, which can be compared whatever card objects the resumed fight creates.
    const std::string hand = Describe(Hero().Hand);
    ASSERT_THAT(Hero().Hand, SizeIs(5));

    QuitAndContinue();
    EXPECT_EQ(Here().Layer, 0);
    EXPECT_EQ(Coordinator().Restarts, 1);
    // The resumed run stands at layer 0 again, before the fight, so the same first node has to be
    // entered once more.
    Enter(*OpenNodes().front());
    RunFor(3);
    EXPECT_EQ(Describe(Hero().Hand), hand);
}

TEST_F(RunTest, ADamagedRunIsDroppedAndTheRestOfTheProfileKept) {
    Profile().Gold() = 77;
    Begin();
    // A copy, because every case ends with the profile's run dropped and the next one needs an
    // intact run to damage.
    const SavedRun sound = *Profile().OngoingRun;
    // Each entry spoils one part of the run and leaves the rest intact, so the error can only come
    // from that part. The card case adds an id to the pool, the trinket case fills the list with
    // six ids.
    const std::pair<const char*, void (*)(SavedRun&)> damages[]{
        {"its hero", [](SavedRun& run) { run.CurrentCharacter = PlayableCharacter(99); }},
        {"its area", [](SavedRun& run) { run.CurrentArea = AreaType::None; }},
        {"its deck", [](SavedRun& run) { run.ChosenDeckId = 5; }},
        {"its card", [](SavedRun& run) { run.CardSet.PoolListIDs.push_back(987654); }},
        {"its bonuses", [](SavedRun& run) { run.BonusAttributeValues.push_back(1); }},
        {"trinkets", [](SavedRun& run) { run.TrinketIds.assign(6, 9201); }},
        {"its node states", [](SavedRun& run) { run.MapNodeStates.pop_back(); }},
    };
    for (const auto& [fault, damage] : damages) {
        ExpectError(fault);
        // Puts a new copy of the intact run into the emptied optional and damages that copy in
        // place.
        damage(Profile().OngoingRun.emplace(sound));
        SceneCoordinator::Instance()->LoadGameplayScene();
        ASSERT_TRUE(RunUntil([] { return !Profile().OngoingRun; })) << fault;
        AwaitScene(Scenes::Town);
        EXPECT_EQ(Profile().Gold(), 77);
    }
}

TEST_F(RunTest, MarketBonusesAreSpentOnlyWithTheFirstCheckpoint) {
    using enum MarketItem;
    Profile().PurchasedMarketBonuses = {HealthTonic, ManaTonic, RestSupplies, TimeRock, StartingCard};
    Begin();
    EXPECT_EQ(StartingReward().ForceRareCardRewards, 1);
    // Saves while the starting reward is still open. The purchases must outlast this save and the
    // quit, for the run has not reached its first checkpoint.
    SaveLoad::Save();
    QuitAndContinue();

    GoTo(StartingReward().NextEvent);
    EXPECT_THAT(Profile().PurchasedMarketBonuses, IsEmpty());
    EXPECT_THAT(Profile().CurrentMarketOptions, Optional(SizeIs(5)));
    // By now the profile's list of purchases is empty, so the health, mana and rests below must
    // come from the saved run.
    QuitAndContinue();
    EXPECT_EQ(Hero().CurrentHealth, 65);
    EXPECT_EQ(Hero().MaxMana(), 10);
    EXPECT_EQ(MapIconsManager::Instance()->RemainingRests, 2);
    EXPECT_TRUE(IsShowing("Bar/TimeRock"));

    ActAsPhone();
    // The first tap opens the description and the second closes it.
    Tap("Bar/TimeRock");
    EXPECT_THAT(ShownText(), HasSubstr(Translate("UI Town/Market_Item_TimeRock_Name"))) << "A phone has no hover";
    Tap("Bar/TimeRock");
    EXPECT_THAT(ShownText(), Not(HasSubstr(Translate("UI Town/Market_Item_TimeRock_Name"))));
}

TEST_F(RunTest, DeepRushOpensWithItsRewards) {
    // Changes the definitions before Begin, so that the run starts with three epic cards to draw
    // on.
    for (const int id : {9001, 9002, 9003}) Content().Find<CardData>(id)->Rarity = Rarity::Epic;
    Profile().RushMode = true;
    Profile().CurrentDepth = 4;
    Profile().ActivatedIdols = {IdolType::Hunger, IdolType::Hunt, IdolType::Cruelty};
    Begin();
    EXPECT_EQ(StartingReward().CardUpgrades, 4);
    EXPECT_EQ(StartingReward().CardRemoves, 3);
    EXPECT_EQ(Inventory().MarketBonusItemsCount[MarketItem::Reroller], 2);
}

TEST_F(RunTest, ANewRunKeepsOnlyTheProgressOfAFinishedAdventureStep) {
    for (const auto& [before, after] : {std::pair{0.5f, 0.0f}, std::pair{1.0f, 1.0f}}) {
        // The first pass leaves a run in the profile, which the second Begin would otherwise find.
        Profile().OngoingRun.reset();
        Profile().CurrentAdventureProgress = before;
        Begin();
        EXPECT_EQ(Profile().CurrentAdventureProgress, after);
    }
}

TEST_F(RunTest, AFightOffTheMapHasOnlyTheConditionsThatItAsksFor) {
    Begin();
    const WorldMapSettings& world = *WorldMapSettings::Instance();
    CombatEvent& ambush = Content().Get<CombatEvent>("f0");
    // Leaves a weather and an idol on the event beforehand. Going to it must clear the gale and
    // replace Hunger with the forced Hunt, not add to them.
    ambush.WeatherData = world.FindWeather(WeatherType::IcyGale);
    ambush.IdolData = {world.FindIdol(IdolType::Hunger)};
    ambush.ForcedIdols = IdolType::Hunt;
    GoTo(&ambush);
    EXPECT_TRUE(IsShown(CombatManager::Instance()));
    EXPECT_EQ(ambush.WeatherData, nullptr);
    EXPECT_THAT(ambush.IdolData, ElementsAre(world.FindIdol(IdolType::Hunt)));
}

TEST_F(RunTest, AreasFollowEachOtherDownToTheVortex) {
    Profile().CurrentDepth = 4;
    Profile().PortalMapData->ChosenSecondArea = AreaType::CrystalValley;
    Begin();
    for (const AreaType area : {AreaType::CrystalValley, AreaType::FetidMarsh, AreaType::TheVortex}) {
        // Goes straight to the event that leads onward, so no node of the area has to be played.
        GoTo(&Content().Get<MapEvent>("next-area"));
        EXPECT_EQ(Profile().OngoingRun->CurrentArea, area);
        // The saved map needs at least one node to go to next, or the run would be stuck on
        // arrival.
        EXPECT_THAT(Profile().OngoingRun->MapNodeStates, Contains(MapNodeState::Next));
        Screenshot("map-" + NameOf(area));
    }
    EXPECT_THAT(ShownText(), HasSubstr("The Vortex - Depth 4/4"));
}
