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

// The dial goes round its ring in order, and a target that it may not take still counts as the nearest so far. With
// the forest forbidden, a dial that stops near the forest turns back to the random target even when the ramparts lie
// nearer.
TEST_F(PortalTest, TheDialSettlesOnTheTargetThatItsWalkRoundTheRingFinds) {
    Profile().CompletedAdventures = {AdventureType::RampartsUnlock};
    GoOnAdventure({.RequiredDepth = 3, .PreventAreas = MushroomForest});
    GoToPortal();
    EXPECT_EQ(Settle(1), BatteredRamparts);

    // The forest lies at the top at 0 degrees, the random target 21 degrees to its left and the ramparts 21 to its
    // right.
    const std::pair<float, AreaType> cases[]{
        {0, None}, {5, None}, {8, None}, {12, BatteredRamparts}, {29, BatteredRamparts}, {-5, None}, {-25, None}};
    for (const auto& [rotation, area] : cases) {
        Dial(1).TargetContainerToRotate->Rotation = rotation;
        Click(OnDial(1, 0));
        EXPECT_EQ(Settle(1), area) << "from " << rotation << " degrees";
    }
}

// The scene sets both ends of the arc that the dial may not enter, which runs counter-clockwise from the first to the
// second: from 10 round the back to -35, or from 30 to 60. A drag that goes into it stops at the nearer end.
TEST_F(PortalTest, ADragStopsAtTheNearerEndOfTheForbiddenArc) {
    GoToPortal();
    struct Case {
        float From, To, DragBy, Rotation;
    };
    const Case cases[]{{10, -35, 5, 5},  {10, -35, 40, 10}, {10, -35, -50, -35},
                       {30, 60, 25, 25}, {30, 60, 40, 30},  {30, 60, 50, 60}};
    UIScrollerWorldMap& dial = Dial(1);
    const std::pair scenes{dial.RotationLimitCWMin, dial.RotationLimitCWMax};
    for (const Case& it : cases) {
        std::tie(dial.RotationLimitCWMin, dial.RotationLimitCWMax) = std::pair{it.From, it.To};
        dial.TargetContainerToRotate->Rotation = 0;
        Press(OnDial(1, 0));
        MoveTo(OnDial(1, it.DragBy), 20);
        EXPECT_NEAR(dial.TargetContainerToRotate->Rotation, it.Rotation, 0.01f)
            << "from " << it.From << " to " << it.To << ", dragged by " << it.DragBy;
        std::tie(dial.RotationLimitCWMin, dial.RotationLimitCWMax) = scenes;
        Release();
        Settle(1);
    }
}

// At rest an arrow first lets the dial find its target again, which names that target in the details. A dial that
// still turns keeps its speed, and so comes to rest where its flick takes it.
TEST_F(PortalTest, AnArrowFindsTheTargetAtRestAndLeavesAFlickAlone) {
    GoToPortal();
    Click(OnDial(2, 0));
    EXPECT_TRUE(Says("AreaDetails", Translate("UI/Map_MonsterPrairie")));
    EXPECT_EQ(Settle(1), MushroomForest);
    Tap("Dial1/TurnRight"); // the locked ramparts
    EXPECT_TRUE(Says("AreaDetails", Translate("UI/Map_MushroomForest")));
    EXPECT_EQ(Settle(1), MushroomForest);

    Profile().CompletedAdventures = {AdventureType::RampartsUnlock};
    Drag(OnDial(1, -16), OnDial(1, 4), 4); // clear of the arrows
    Dial(1).TargetLeft();
    EXPECT_EQ(Settle(1), BatteredRamparts);
    Tap("Dial1/TurnLeft");
    EXPECT_EQ(Settle(1), MushroomForest);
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
