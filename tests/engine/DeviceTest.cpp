/*
 * Checks how the engine deals with input, screenshots, window state and sound. Input is queued as
 * a batch of reports and read back frame by frame, which shows what shares a frame and what has to
 * wait. Sound sources are followed over simulated time, while the mixer is run directly and its
 * samples are compared. Both sound checks take their times from the length of the clip.
 */
#include "engine/assets/AssetFolders.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/render/Png.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/SceneTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Devices : public SceneTest {
protected:
    // Queues the reports all at once, and describes each frame that it takes to get through them.
    std::vector<std::string> Frames(std::vector<Input::Report> reports, std::string (*describe)()) {
        for (auto& report : reports) Input::Queue(std::move(report));
        std::vector<std::string> frames;
        // Goes on until the queue is empty, so the number of strings is the number of frames that
        // the reports took.
        while (Input::HasQueued()) {
            Step();
            frames.push_back(describe());
        }
        return frames;
    }

    static std::string Pointer() {
        constexpr const char* Phases[] = {"began", "moved", "stationary", "ended", "canceled"};
        // Without a press or release the text starts with a space, as in " 3". Touches add their
        // phase in the same place.
        std::string state = Input::WasPressed(PointerButton::Left)    ? "press"
                            : Input::WasReleased(PointerButton::Left) ? "release"
                                                                      : "";
        for (const Touch& touch : Input::Touches()) state += Phases[int(touch.Phase)];
        return fmt::format("{} {}", state, Input::PointerPosition().X);
    }

    static Input::Report Move(float x) { return Input::PointerMoved{{x, 0}}; }
    const Input::Report Down = Input::ButtonChanged{PointerButton::Left, true};
    const Input::Report Up = Input::ButtonChanged{PointerButton::Left, false};
    const Input::Report Blur = Input::FocusChanged{false};
};

TEST_F(Devices, QuickClicksAreSpreadOverFramesAndKeepTheirPlaces) {
    const std::vector reports{Move(1), Move(2), Down, Move(3), Up, Down, Blur, Up};
    // Both moves before the first Down fit into its frame, so it is seen at 2 although the move to
    // 3 is already queued. Press and release get frames of their own. Losing focus shows no
    // release here, while on a phone it cancels the touch.
    EXPECT_THAT(Frames(reports, Pointer), ElementsAre("press 2", "release 3", "press 3", " 3", " 3"));
    ActAsPhone();
    EXPECT_THAT(Frames(reports, Pointer), ElementsAre("began 2", "ended 3", "began 3", "canceled 3", " 3"));
    EXPECT_FALSE(Input::HasMouse());
}

TEST_F(Devices, TypingAndEditingKeepTheirOrder) {
    const Input::Report erase = Input::KeyChanged{KeyCode::Backspace, true};
    const auto typed = [] { return (Input::WasTyped(KeyCode::Backspace) ? "<" : "") + Input::TypedText(); };
    EXPECT_THAT(Frames({Input::TextTyped{"a"}, Input::TextTyped{"b"}, erase, erase, Input::TextTyped{"c"}}, typed),
                ElementsAre("ab", "<", "<", "c"));
}

TEST_F(Devices, FullScreenIsRememberedAcrossLaunches) {
    Application::SetFullScreen(true);
    Relaunch();
    EXPECT_TRUE(Application::IsFullScreen());
}

TEST_F(Devices, AScreenshotHoldsItsRegionAndAFailureIsReported) {
    Make<Image>(World::SceneRoot(), Color::Hex(0xff8000)).Size(10).Anchor(BottomLeft);
    const auto file = Application::CacheFolder() / "shot.png";
    // The region starts 5 pixels left of the screen, yet the picture keeps the full size of 20 by
    // 30.
    ASSERT_TRUE(Application::SaveScreenshot(file, Rect{{-5, 0}, {20, 30}}));
    const Bitmap shot = Png::Read(file);
    ASSERT_EQ(shot.Pixels.size(), 20 * 30);
    // The image covers columns 5 to 14 and the lowest 10 of 30 rows. Rows count from the top, so
    // row 20 is its first and row 19 is still background.
    EXPECT_EQ(shot.At(9, 20), (Pixel{255, 128, 0, 255}));
    EXPECT_EQ(shot.At(9, 19), (Pixel{0, 0, 0, 255}));

    ExpectError("Cannot save a screenshot");
    // A regular file cannot hold another, so this path fails with any privileges.
    EXPECT_FALSE(Application::SaveScreenshot(file / "below-a-file.png"));
}

TEST_F(Devices, ASourcePlaysForItsDelayAndLengthWhateverTheTimeScale) {
    const AudioClip clip("effects/victory");
    const auto first = Make<AudioSource>(World::SceneRoot(), clip),
               second = Make<AudioSource>(World::SceneRoot(), clip);
    Time::SetScale(0);
    first->Pitch = 2;
    first->PlayDelayed(1);
    second->PlayAfter(*first);
    // At pitch 2 the clip takes half its length, so the first source ends at 1 second plus that
    // half. The checks are 0.05 seconds before and after.
    RunFor(1 + clip.Length() / 2 - 0.05f);
    EXPECT_TRUE(first->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(first->IsPlaying());
    // The second source started when the first ended and plays its full length; 0.05 seconds of it
    // are left here.
    RunFor(clip.Length() - 0.1f);
    EXPECT_TRUE(second->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(second->IsPlaying());
}

std::vector<float> Listen(const std::function<void(Mixer&)>& play, float seconds) {
    Mixer mixer;
    play(mixer);
    std::vector<float> left;
    // Mixes whole blocks of 500 frames until the time is covered. Equal times therefore give
    // equally many samples, which the pairwise comparison needs.
    for (std::array<Mixer::Frame, 500> block; float(left.size()) < seconds * Mixer::SampleRate;) {
        mixer.Mix(block);
        for (const auto& frame : block) left.push_back(frame.Left);
    }
    return left;
}

TEST(Mixer, AQueuedSoundFollowsAsSeamlesslyAsALoopAndMutingSilences) {
    const auto file = AssetFolders::Built() / "sound/effects/click.ogg";
    // Ends within the second round, so the seam between the two rounds is in the samples.
    const float seconds = AudioClip("effects/click").Length() * 1.9f;
    const auto looped = Listen([&](Mixer& mixer) { mixer.Start({file, {.Loops = true}}); }, seconds);
    const auto queued =
        Listen([&](Mixer& mixer) { mixer.Start({.File = file, .After = mixer.Start({file})}); }, seconds);
    // Two silent recordings would match as well, so the second half has to be audible.
    ASSERT_GT(*std::max_element(looped.begin() + std::ssize(looped) / 2, looped.end()), 0.01f);
    EXPECT_THAT(queued, testing::Pointwise(testing::FloatNear(1e-4f), looped));

    const auto muted = Listen(
        [&](Mixer& mixer) {
            mixer.SetMuted(true);
            mixer.Start({file});
        },
        seconds);
    EXPECT_THAT(muted, testing::Each(0));
}

} // namespace
