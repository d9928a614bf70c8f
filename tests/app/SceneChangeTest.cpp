#include "app/SceneCoordinator.h"
#include "app/scenes/FadeoutScreen.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

using namespace Vesk;

namespace {

using SceneChangeTest = GameTest;

float Curtain() { return FadeoutScreen::Instance()->Node().Alpha; }

TEST_F(SceneChangeTest, TheTitleStaysCoveredForItsDelayAndTheHoldThenTheCurtainLifts) {
    ASSERT_TRUE(RunUntil([] { return World::ActiveSceneName() == Scenes::Loading; }));
    EXPECT_GE(Curtain(), 1);
    ASSERT_TRUE(RunUntil([] { return World::ActiveSceneName() == Scenes::Town; }));
    const float arrived = Time::Now();
    EXPECT_EQ(Curtain(), 1);

    ASSERT_TRUE(RunUntil([] { return Curtain() < 1; }));
    constexpr float delay = 1, hold = 0.5f, poll = 0.25f;
    EXPECT_GE(Time::Now() - arrived, delay + hold);
    EXPECT_LE(Time::Now() - arrived, delay + hold + poll + 0.05f);

    const float lifting = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Curtain() == 0; }));
    EXPECT_NEAR(Time::Now() - lifting, 0.75f, 0.06f);
}

TEST_F(SceneChangeTest, AFadeInOfHalfASecondHoldsThenTakesTenSteps) {
    StartInTown();
    const float started = Time::Now();
    const RoutineHandle fade =
        SceneCoordinator::Instance()->StartRoutine(SceneCoordinator::Instance()->FadeIn(0.5f, true, false));
    EXPECT_EQ(Curtain(), 1);
    ASSERT_TRUE(RunUntil([&] { return !fade.IsRunning(); }));
    EXPECT_NEAR(Time::Now() - started, 0.5f + 10 * 0.05f, 0.03f);
    EXPECT_EQ(Curtain(), 0);
}

TEST_F(SceneChangeTest, TheLogKeepsEveryMessageAndFiveLinesOfATrace) {
    StartAtTitle();
    std::string& log = SceneCoordinator::Instance()->Log;
    log.clear();
    Log::Info("seen");
    AllowError("thrown");
    Log::Write({LogLevel::Exception, "thrown twice", "one\r\n\r\ntwo\n"});
    Log::Write({LogLevel::Exception, "thrown eight times", "1\n2\r3\r\n4\n5\n6\n7\n8"});
    EXPECT_EQ(log, "seen\nthrown twice\none\ntwo\nthrown eight times\n1\n2\n3\n4\n5\n");
}

} // namespace
