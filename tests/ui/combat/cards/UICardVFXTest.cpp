/*
 * Plays card effects on a stage and follows them by the clock to their end. The first test copies
 * the StandardEffect fields of the gameplay settings and runs the copies side by side. The second
 * listens to the audio event to learn which clip was started, and when.
 */
#include "ui/combat/cards/UICardVFX.h"

#include "CardViewFixture.h"
#include "core/settings/GameplaySettings.h"
#include "engine/audio/Audio.h"

namespace Vesk {
namespace {

using CardEffects = CardViewFixture;

TEST_F(CardEffects, EveryStandardEffectPlaysAndEnds) {
    std::vector<Ref<UICardVFX>> copies;
    GameplaySettings::Instance()->VisitFields([&]<class Field>(std::string_view name, Field& field) {
        if constexpr (std::is_same_v<Field, StandardEffect>) {
            // A failure here leaves only the lambda, not the test.
            ASSERT_TRUE(field()) << name;
            const auto slot = int(copies.size());
            const int column = slot % 9, row = slot / 9;
            const auto& copy = copies.emplace_back(field()->CopyInto(*Stage));
            // Nine stand in a row: slot 10 is column 1 of row 1, at (-630, 265).
            Self(copy).Scale(0.55f).At(-840 + 210 * float(column), 440 - 175 * float(row));
            copy->Play();
        }
    });
    RunFor(0.18f);
    Screenshot("card-effects");
    EXPECT_TRUE(std::ranges::all_of(copies, &UICardVFX::IsPlaying));
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(copies, &UICardVFX::IsPlaying); }, 6));
}

TEST_F(CardEffects, AGivenSoundReplacesItsOwnAndKeepsItPlaying) {
    LoadContent(R"(vfx = [{ ID = 900, Clips = ["effects/hit"], Delay = 0.3, Layers = [{ Motion = "Flash" }] }])");
    const AudioClip chime("effects/victory");
    std::vector<AudioClip> heard;
    Audio::PlayedEvent().Add(Stage, [&](AudioClip clip, float) { heard.push_back(clip); });

    const auto effect = UICardVFX::FindTemplate(900)->CopyInto(*Stage);
    effect->Play(chime);
    // The two checks fall 0.2 and 0.4 seconds after the chime's length, on either side of the 0.3
    // that the delay adds.
    RunFor(chime.Length() + 0.2f);
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(effect->IsPlaying());
    // Without a clip the effect returns to its own, which is due after 0.3 seconds and so is heard
    // within 0.4.
    effect->Play();
    RunFor(0.4f);
    EXPECT_THAT(heard, testing::ElementsAre(chime, AudioClip("effects/hit")));
}

} // namespace
} // namespace Vesk
