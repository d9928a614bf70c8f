/*
 * Measures how the curtain covers and uncovers a scene change, and checks what the coordinator's
 * log keeps. Frames are run until a condition holds and the engine's clock is read before and
 * after, so the expected times carry a tolerance for the step in which the change is noticed.
 */
#include "app/SceneCoordinator.h"
#include "app/scenes/FadeoutScreen.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "support/GameTest.h"

using namespace Vesk;

namespace {

using SceneChangeTest = GameTest;

// At 1 the scene is fully covered, at 0 the curtain is gone.
float Curtain() { return FadeoutScreen::Instance()->Node().Alpha; }

TEST_F(SceneChangeTest, TheTitleStaysCoveredForItsDelayAndTheHoldThenTheCurtainLifts) {
    ASSERT_TRUE(RunUntil([] { return World::ActiveSceneName() == Scenes::Loading; }));
    EXPECT_GE(Curtain(), 1);
    ASSERT_TRUE(RunUntil([] { return World::ActiveSceneName() == Scenes::Town; }));
    const float arrived = Time::Now();
    EXPECT_EQ(Curtain(), 1);

    ASSERT_TRUE(RunUntil([] { return Curtain() < 1; }));
    // The least wait is 1 + 0.5 = 1.5 s. A poll of 0.25 s and one more step of 0.05 s make 1.8 s
    // the most.
    constexpr float delay = 1, hold = 0.5f, poll = 0.25f;
    EXPECT_GE(Time::Now() - arrived, delay + hold);
    EXPECT_LE(Time::Now() - arrived, delay + hold + poll + 0.05f);

    const float lifting = Time::Now();
    ASSERT_TRUE(RunUntil([] { return Curtain() == 0; }));
    EXPECT_NEAR(Time::Now() - lifting, 0.75f, 0.06f);
}

// The time left is counted down in floats: 0.15 s is not three whole steps in them, and takes four.
TEST_F(SceneChangeTest, AFadeTakesAStepWhileAnyOfItsTimeIsLeft) {
    StartInTown();
    const auto& coordinator = SceneCoordinator::Instance();
    constexpr float step = 0.05f, hold = 0.5f;
    const struct {
        float Seconds;
        int Steps;
    } fades[] = {{0.15f, 4}, {0.5f, 10}, {0.66f, 14}, {0.75f, 15}};
    for (const auto& [seconds, steps] : fades) {
        // Out goes before in, so that each pair leaves the curtain open for the next duration.
        for (const bool in : {false, true}) {
            const float started = Time::Now();
            const RoutineHandle fade = coordinator->StartRoutine(in ? coordinator->FadeIn(seconds, true, false)
                                                                    : coordinator->FadeOut(seconds, true, false));
            // A fade in covers the scene at once, before a frame has run, and holds that first:
            // 0.15 s takes 0.5 + 4 * 0.05 = 0.7 s in all.
            if (in) EXPECT_EQ(Curtain(), 1);
            ASSERT_TRUE(RunUntil([&] { return !fade.IsRunning(); }));
            EXPECT_NEAR(Time::Now() - started, (in ? hold : 0) + float(steps) * step, 0.02f) << seconds << in;
            EXPECT_EQ(Curtain(), in ? 0 : 1) << seconds << in;
        }
    }
}

TEST_F(SceneChangeTest, TheLogKeepsEveryMessageAndFiveLinesOfATrace) {
    StartAtTitle();
    std::string& log = SceneCoordinator::Instance()->Log;
    log.clear();
    Log::Info("seen");
    AllowError("thrown");
    Log::Write({LogLevel::Exception, "thrown twice", "one\r\n\r\ntwo\n"});
    // "\r", "\n" and "\r\n" each end one line, so five lines reach from 1 to 5. AllowError leaves
    // no line of its own in the log.
    Log::Write({LogLevel::Exception, "thrown eight times", "1\n2\r3\r\n4\n5\n6\n7\n8"});
    EXPECT_EQ(log, "seen\nthrown twice\none\ntwo\nthrown eight times\n1\n2\n3\n4\n5\n");
}

} // namespace
