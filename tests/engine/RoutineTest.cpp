/*
 * Checks the timing and clean-up of routines, which are coroutines run by a component, and of
 * animation clips with events. Each part writes marks to a trace, so the finished string shows
 * what ran, in which order and what was cut off. Frames are advanced by hand, and the expected
 * strings depend on the exact number of steps. Clips are judged by their position as well.
 */
#include "engine/animation/Clip.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "support/SceneTest.h"

using namespace Engine;

namespace {

class Routines : public SceneTest {
protected:
    // Routines still alive write to Trace when they are cleaned up, so the world must be emptied
    // while that member exists.
    ~Routines() override { World::Reset(); }

    Routine Note(char mark) {
        Trace += mark;
        co_return;
    }

    Routine NoteAround(Pause pause) {
        // Runs both when the routine finishes and when it is dropped during the wait, which gives
        // "()." or "(.".
        const OnExit cleanUp([this] { Trace += '.'; });
        Trace += '(';
        co_await pause;
        Trace += ')';
    }

    Routine Nest(Pause pause) {
        co_await Note('a');
        co_await NoteAround(pause);
        co_await Note('b');
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    std::string Trace;
    Ref<Component> Owner = Instantiate<Component>(World::SceneRoot());
};

TEST_F(Routines, AreLazyStartInsideTheCallerAndLoseNoFrameWhenAwaited) {
    Routine queued = Nest(NextFrame());
    EXPECT_EQ(Trace, "");
    const auto handle = Owner->StartRoutine(std::move(queued));
    // Starting runs the routine at once, up to its first wait.
    EXPECT_EQ(Trace, "a(");
    Step();
    EXPECT_EQ(Trace, "a().b");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, WaitInScaledTime) {
    const struct {
        float Seconds, Scale;
        int Frames;
    } cases[] = {{0, 1, 1}, {1.0f / 60, 1, 1}, {0.05f, 1, 3}, {1, 1, 60}, {1, 2, 30}};
    for (const auto& [seconds, scale, expected] : cases) {
        Time::SetScale(scale);
        int frames = 0;
        for (const auto handle = Owner->StartRoutine(NoteAround(Wait(seconds))); handle.IsRunning(); ++frames) Step();
        EXPECT_EQ(frames, expected) << seconds << " s at " << scale;
    }
}

TEST_F(Routines, TheEndOfTheFrameComesInThatSameFrame) {
    Owner->StartRoutine([](Routine first, Routine second) -> Routine {
        co_await NextFrame();
        co_await first;
        co_await second;
    }(NoteAround(EndOfFrame()), NoteAround(EndOfFrame())));
    Step();
    // The first note ends within the frame that it began in. The second begins after that, so its
    // end of the frame is the next one's.
    EXPECT_EQ(Trace, "().(");
    Step();
    EXPECT_EQ(Trace, "().().");
}

TEST_F(Routines, CanBeSteppedByHand) {
    Routine routine = Nest(Wait(100));
    // Stepping by hand passes the wait of 100 seconds at once. The result tells whether anything
    // is left to do.
    EXPECT_TRUE(routine.Step());
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(Trace, "a().b");
}

TEST_F(Routines, EndWithTheirOwnerAndCleanUp) {
    Owner->StartRoutine(Nest(Wait(0.1f)));
    Owner->Node().Destroy();
    Step(20);
    // 20 frames are well past the wait of 0.1 seconds, yet neither the closing bracket nor "b"
    // appears.
    EXPECT_EQ(Trace, "a(.");
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWait) {
    // Owner and trace are passed as parameters, which the coroutine keeps. Captures would be lost
    // with the temporary lambda before the routine ends.
    Owner->StartRoutine([](Ref<Component> owner, std::string* trace) -> Routine {
        const OnExit cleanUp([trace] { *trace += '.'; });
        owner->SetActive(false);
        *trace += "still";
        co_await NextFrame();
        *trace += "never";
    }(Owner, &Trace));
    Step(2);
    EXPECT_EQ(Trace, "still.");
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndNoOther) {
    ExpectError("boom");
    Owner->StartRoutine([](Routine failing, Routine after) -> Routine {
        co_await failing;
        co_await after;
    }(Fail(), Note('x')));
    Owner->StartRoutine(NoteAround(NextFrame()));
    Step(2);
    // The "x" after the failing routine is missing, while the separately started one finishes.
    EXPECT_EQ(Trace, "().");
}

class Clips : public SceneTest {
protected:
    Clips() {
        Player->Define("Slide", 0.5f)
            .X(Player->Node(), {{0, 0}, {0.5f, 100, Ease::Linear}})
            .At(0.25f, [this] { Trace += "half "; })
            .AtEnd([this] { Trace += "end "; });
    }

    std::string Trace;
    Ref<ClipPlayer> Player = Instantiate<ClipPlayer>(World::SceneRoot());
};

TEST_F(Clips, FireEachEventOnceEvenInOneLongFrame) {
    Player->Play();
    // 15 frames are 0.25 seconds, exactly at the event and halfway along the slide.
    Step(15);
    EXPECT_EQ(Trace, "half ");
    EXPECT_NEAR(Player->Node().AnchoredPosition.X, 50, 0.01f);

    Player->Restart();
    // One frame now covers about 1.67 seconds, more than the whole clip, so both events fall into
    // a single frame.
    Time::SetScale(100);
    Step(3);
    EXPECT_EQ(Trace, "half half end ");
    EXPECT_EQ(Player->Node().AnchoredPosition.X, 100);
    EXPECT_FALSE(Player->IsPlaying());
}

TEST_F(Clips, StoppingAndSamplingFireNothing) {
    Player->Play();
    Step(5);
    Player->Stop();
    // Jumps to the end of the clip, past both events, without setting them off.
    Player->Sample("Slide", 0.5f);
    Step(60);
    EXPECT_EQ(Trace, "");
}

TEST_F(Clips, AnEventMayStartAnotherClip) {
    // Both events are due at the same moment. The first replaces the clip, so the second, which
    // belongs to the old one, must not fire any more.
    Player->Define("Lead", 1).At(0.1f, [this] { Player->Play("Slide"); }).At(0.1f, [this] { Trace += "stale "; });
    Player->Play("Lead");
    Step(60);
    EXPECT_EQ(Trace, "half end ");
}

TEST_F(Clips, LoopsFireOnEveryRound) {
    Player->Get().Looping().Speed = 2;
    Player->Play();
    // At double speed a round takes 0.25 seconds or 15 frames, so 30 frames make two rounds.
    Step(30);
    EXPECT_EQ(Trace, "half end half end ");
}

} // namespace
