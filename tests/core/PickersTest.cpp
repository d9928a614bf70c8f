/*
 * Tests how an area picks its fights, bosses and narrative events, and how an encounter picks the
 * monster that represents it. The fixture loads one small area and seeds the shared map generator,
 * and the tests then vary the layer and the profile's depth. Several tests count random draws with
 * a twin generator, because a pick that draws more or less often would shift every later result
 * from the same seed.
 */
#include "core/events/CombatEvent.h"
#include "core/settings/AreaEventSettings.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreator.h"
#include "support/CoreFixture.h"

using namespace Vesk;
using namespace testing;

namespace {

constexpr int MiddleBossLayer = 6;

class PickersTest : public CoreFixture {
protected:
    PickersTest() {
        LoadContent(R"(
            [[area]]
            name = "test"
            CommonEncounters = [
              { name = "intro", CombatPlacement = "IntroFights", MinDepth = 2 },
              { name = "early", CombatPlacement = "FirstHalf" },
              { name = "late", CombatPlacement = "SecondHalf" },
              { name = "anywhere", CombatPlacement = "Anywhere" },
            ]
            BossEncounters = [{ EncounterType = "MiddleBoss" }, { EncounterType = "End", MinDepth = 2 }])");
        Area = &Content().Get<AreaEventSettings>("test");
        // The generator is static, so without a new seed the draws of an earlier test would carry
        // over into the next.
        MapCreator::MapRandom = SeededRandom(1);
    }

    // Collects the names from 30 picks, so a set with one name means that no other fight turned up
    // on that layer.
    std::set<std::string> FightsOn(int layer) {
        std::set<std::string> names;
        for (int i = 0; i < 30; ++i)
            names.insert(Area->GetRandomCombatEncounter(layer, MiddleBossLayer, MapType::FightNormal)->AssetName);
        return names;
    }

    // The area receives a bare pointer, while the canvas itself stays in _Events.
    void AddEvent(const NCE_NodeStart& start) {
        auto& event = _Events.emplace_back(std::make_unique<NonCombatEventCanvas>());
        event->NCE_Canvas.NCE_NodeStart = start;
        Area->NonCombatEvents.push_back(event.get());
    }

    AreaEventSettings* Area;

private:
    // Owns the canvases. Each has its own allocation, so the pointers held by the area stay valid
    // when this vector grows.
    std::vector<std::unique_ptr<NonCombatEventCanvas>> _Events;
};

} // namespace

TEST_F(PickersTest, FightsFitTheirLayerOrFallBackOnTheFirstHalf) {
    EXPECT_THAT(FightsOn(2), ElementsAre("early")) << "the intro is too deep";
    Profile().CurrentDepth = 2;
    EXPECT_THAT(FightsOn(2), ElementsAre("intro"));
    EXPECT_THAT(FightsOn(3), ElementsAre("early"));
    // The middle boss's own layer still belongs to the first half; the second half begins one
    // layer later.
    EXPECT_THAT(FightsOn(MiddleBossLayer), ElementsAre("early"));
    EXPECT_THAT(FightsOn(MiddleBossLayer + 1), ElementsAre("late"));
}

TEST_F(PickersTest, EveryPickDrawsOnceEvenWithOneCandidateOrNone) {
    SeededRandom twin = MapCreator::MapRandom;
    EXPECT_TRUE(Area->GetRandomCombatEncounter(3, MiddleBossLayer, MapType::FightNormal));
    EXPECT_FALSE(Area->GetRandomCombatEncounter(3, MiddleBossLayer, MapType::FightElite));
    EXPECT_FALSE(Area->GetRandomCombatEncounter(3, MiddleBossLayer, MapType::Rest));
    EXPECT_FALSE(Area->GetRandomRestEvent());
    // One draw for each of the four picks above: one with a single candidate and three that return
    // nothing.
    for (int draws = 0; draws < 4; ++draws) twin.Next();
    EXPECT_EQ(MapCreator::MapRandom.Next(), twin.Next());
}

TEST_F(PickersTest, TheEndBossPickDrawsNothingWithoutABossAndTwoForTheVortex) {
    SeededRandom random(3), twin(3);
    // At the starting depth the End boss, which needs depth 2, does not qualify, and the
    // MiddleBoss entry never counts as an end boss. At depth 2 the result is 1, the End boss's
    // position in BossEncounters.
    EXPECT_EQ(Area->GetEndBossEncounterRandomIndex(random, false), -1);
    EXPECT_EQ(random.Next(), twin.Next());
    Profile().CurrentDepth = 2;
    EXPECT_EQ(Area->GetEndBossEncounterRandomIndex(random, false), 1);

    std::set<int> pairs;
    for (int i = 0; i < 200; ++i) pairs.insert(Area->GetEndBossEncounterRandomIndex(random, true));
    // For the Vortex the result is a mask with two of the lowest five bits set: 3 is bits 0 and 1,
    // 24 is bits 3 and 4. These are all ten possible pairs, so the two draws never give the same
    // bit twice.
    EXPECT_THAT(pairs, ElementsAre(3, 5, 6, 9, 10, 12, 17, 18, 20, 24));
}

TEST_F(PickersTest, NarrativeEventsRepeatOnlyOnceAllThatFitAreUsed) {
    // Asleep, the coordinator only says where the run stands.
    Node& holder = World::SceneRoot().AddChild();
    holder.SetActive(false);
    const AreaType here = holder.Add<GameplayCoordinator>().CurrentArea;

    AddEvent({"a", CombatPlacement::Anywhere, here | AreaType::FetidMarsh, true});
    AddEvent({"b", CombatPlacement::FirstHalf, here, true});
    AddEvent({"late", CombatPlacement::SecondHalf, here, true});
    AddEvent({"elsewhere", CombatPlacement::Anywhere, AreaType::FetidMarsh, true});
    AddEvent({"follow-up", CombatPlacement::Anywhere, here, false});
    AddEvent({"deep", CombatPlacement::Anywhere, here, true, 2});

    // Starts as true so that the check below proves the picker writes false. On layer 4 only "a"
    // and "b" fit: the others fail by half, area, the false flag or depth. Two picks therefore use
    // up both, in either order.
    bool allUsed = true;
    for (int i = 0; i < 2; ++i) Area->GetRandomNCE(4, MiddleBossLayer, allUsed);
    EXPECT_FALSE(allUsed);
    EXPECT_THAT(Area->AlreadyUsedNCE, UnorderedElementsAre("a", "b"));

    Area->GetRandomNCE(4, MiddleBossLayer, allUsed);
    EXPECT_TRUE(allUsed);
    // With nothing unused left, the third pick clears the list and starts it again with its own
    // choice, so one name remains.
    EXPECT_THAT(Area->AlreadyUsedNCE, ElementsAre(AnyOf("a", "b")));
}

TEST_F(PickersTest, AnEncounterIsShownByItsGreatestMonsterWithAPortrait) {
    EnemyStatBlock faceless, wide, elite;
    faceless.StatType = Rarity::Epic;
    wide.CombatWidth = 3;
    elite.StatType = Rarity::Rare;
    wide.PortraitImageLocation = elite.PortraitImageLocation = "portrait";

    CombatEvent encounter;
    encounter.NormalEnemies = {&faceless, nullptr, &wide, &elite};
    // The Epic monster has no portrait and is passed over. Of the other two, the higher StatType
    // wins over the greater width.
    EXPECT_EQ(encounter.MainEnemy(), &elite);
    // The empty slot is skipped but still counted, so the numbers are the positions in
    // NormalEnemies.
    EXPECT_THAT(encounter.IterateEnemies(), ElementsAre(Pair(&faceless, 0), Pair(&wide, 2), Pair(&elite, 3)));
}
