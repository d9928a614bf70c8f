#include "DepartureTest.h"
#include "core/events/CombatEvent.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/IdolSettings.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/portal/UIPortalMapRings.h"
#include "run/portal/UIScrollerWorldMap.h"

using namespace Vesk;
using enum AreaType;

namespace {

class PortalTest : public DepartureTest {
protected:
    PortalTest() {
        Profile().MaxUnlockedDepth = 4;
        Record().LastDepth = 2;
    }

    static UIScrollerWorldMap& Dial(int depth) { return *Find(fmt::format("Dial{}", depth)).Get<UIScrollerWorldMap>(); }

    // A point in the middle of the dial's band, that many degrees left of its top.
    static Vec2 OnDial(int depth, float degrees) {
        const UIScrollerWorldMap& dial = Dial(depth);
        const float radius = (dial.MinPointerDownRadius + dial.MaxPointerDownRadius) / 2;
        return dial.Node().ToWorld(Vec2::FromAngle(90 + degrees) * radius);
    }

    void GoToPortal() {
        EnterAtLevel(2);
        Tap("SetOut");
        AwaitMove();
    }

    AreaType Settle(int depth) {
        EXPECT_TRUE(RunUntil([&] { return Dial(depth).IsSnapped(); }, 5));
        return Dial(depth).GetCurrentAreaAlignment();
    }
};

TEST_F(PortalTest, EachDialTurnsAloneAndTheRunTakesTheirAreas) {
    Profile().CompletedAdventures = {AdventureType::RampartsUnlock, AdventureType::ValleyUnlock};
    GoToPortal();
    Drag(OnDial(1, -25), OnDial(1, 25), 4); // a flick, from within the inner dial's rectangle
    EXPECT_EQ(Settle(1), BatteredRamparts);
    EXPECT_EQ(Settle(2), MonsterPrairie);
    EXPECT_NEAR(Find("Dial1/BatteredRamparts").Position().X, 0, 0.1f);
    EXPECT_TRUE(Says("AreaDetails", Translate("UI/Map_BatteredRamparts")));

    Drag(OnDial(2, -29), OnDial(2, 0), 60);
    EXPECT_EQ(Settle(2), CrystalValley);
    EXPECT_EQ(Settle(1), BatteredRamparts);

    Tap("DepthUp");
    Tap("EnterPortal");
    EXPECT_EQ(Profile().PortalMapData->ChosenFirstArea, BatteredRamparts);
    EXPECT_EQ(Profile().PortalMapData->ChosenSecondArea, CrystalValley);
    EXPECT_EQ(Profile().PortalMapData->PortalMapSeed, -1);
    EXPECT_EQ(Record().LastDepth, 3);
}

TEST_F(PortalTest, AFirstVisitSaysHowToOpenThePortal) {
    Record().LastDepth = 0;
    GoToPortal();
    EXPECT_TRUE(IsShowing("ChooseDepthHint") && !IsShowing("EnterPortal"));
    Tap("DepthUp");
    EXPECT_TRUE(!IsShowing("ChooseDepthHint") && IsShowing("EnterPortal"));
}

TEST_F(PortalTest, ALockedAreaIsNeverChosenNotEvenByChance) {
    GoToPortal();
    Drag(OnDial(1, -21), OnDial(1, 20), 30);
    EXPECT_EQ(Settle(1), MushroomForest);
    Tap("Dial1/TurnRight");
    EXPECT_EQ(Settle(1), MushroomForest);
    Tap("Dial1/TurnLeft");
    EXPECT_EQ(Settle(1), None);

    Profile().PortalMapData->ChosenFirstArea = None;
    Tap("EnterPortal");
    EXPECT_EQ(Profile().PortalMapData->ChosenFirstArea, MushroomForest);
}

TEST_F(PortalTest, AnAdventureFixesTheDepthAndTurnsTheDialFromWhatItForbids) {
    Profile().CompletedAdventures = {AdventureType::RampartsUnlock};
    GoToPortal();
    Tap("BackToHeroes");
    AwaitMove();
    GoOnAdventure({.RequiredDepth = 3, .PreventAreas = MushroomForest});
    Tap("SetOut");
    AwaitMove();
    EXPECT_EQ(Settle(1), BatteredRamparts);

    Open("DepthDown");
    EXPECT_TRUE(IsShowing("UI Town/PortalMap_DepthFixed"));
    EXPECT_EQ(Profile().CurrentDepth, 3);
    Tap("Close");

    Tap("Dial1/TurnLeft");
    EXPECT_EQ(Settle(1), None);
    Tap("EnterPortal");
    EXPECT_EQ(Profile().PortalMapData->ChosenFirstArea, BatteredRamparts);
    EXPECT_EQ(Record().LastDepth, 2);
}

TEST_F(PortalTest, RushModeIsOfferedAtABeatenDepthAndEndsOnLeavingIt) {
    Profile().DefeatedAreas = FetidMarsh;
    GoToPortal();
    EXPECT_FALSE(IsShowing("RushToggle"));
    Open("DepthUp");
    Tap("RushToggle");
    EXPECT_TRUE(Profile().RushMode && !IsShowing("Rings"));

    Open("DepthUp");
    EXPECT_FALSE(Profile().RushMode || IsShowing("RushToggle"));
    EXPECT_TRUE(IsShowing("Rings"));
}

TEST_F(PortalTest, TheDetailsNameWhatWasRolled) {
    Profile().ActivatedIdols = {IdolType::Hunger};
    GoToPortal();
    Click(OnDial(1, 0));
    const auto& bosses = GameplayEventSettings::Instance()->GetAreaSetting(MushroomForest)->BossEncounters;
    const CombatEvent& boss = *bosses.at(Profile().PortalMapData->BossIndexByArea[0]);
    EXPECT_TRUE(Says("AreaDetails", boss.MainEnemy()->GetName()));
    EXPECT_TRUE(Says("AreaDetails", IdolSettings::GetIdolName(IdolType::Hunger)));

    UIPortalMapRings::Instance()->ShowMapPanel(3); // deeper than the run goes
    EXPECT_TRUE(Says("AreaDetails", Translate("UI/Map_MushroomForest")));
}

} // namespace
