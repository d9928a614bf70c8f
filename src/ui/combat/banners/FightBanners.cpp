/*
 * Builds the announcements of a fight ahead of time as inactive nodes, each with a clip that plays
 * when its node is activated. Callers therefore start a banner by activating it. The victory and
 * defeat banners share one proclamation, whose tracks are added to the caller's clip so that
 * everything runs on a single timeline. The turn banner and the notices end with a callback that
 * reports the end of the clip, while victory and defeat have none.
 */
#include "ui/combat/banners/FightBanners.h"

#include "app/audio/AudioSourceVolumeAdjuster.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/Switches.h"

namespace Vesk {
namespace {

constexpr float BannerY = 300;

// Returns the clip itself, so that callers can go on adding tracks to it. The player sits on the
// node whose activation is to start it.
Clip& ClipOnActivation(Parent node, float seconds) {
    auto& player = node->Add<ClipPlayer>();
    player.PlaysOnEnable = true;
    return player.Define("Show", seconds);
}

Widget<AudioSource> Sound(Parent parent, std::string_view path) {
    return Make<AudioSource>(parent, AudioClip(path)).With<AudioSourceVolumeAdjuster>();
}

// A band with one large word on it, and an emblem rising behind.
void Proclaim(Parent root, Clip& clip, std::string_view term, Color color, Sprite emblem) {
    // Built before the band, so the band covers its lower part as it grows.
    const auto crest = Picture(root, emblem).Size(230).At(0, 170);
    const auto band = Make<Image>(root, Sprite("combat/banner")).Size(1500, 190);
    const auto word = Title(root, term).Size(1100, 170).Tint(color);
    word->Style.Size = 124;
    // The steps overlap: the band opens until 0.35, the word shrinks from 2.4 times its size to
    // land at 0.45, and the crest starts at 0.4, just before the word has landed.
    clip.ScaleX(band, {{0, 0}, {0.35f, 1, Ease::Out}})
        .Scale(word, {{0.15f, 2.4f}, {0.45f, 1, Ease::In}})
        .Alpha(word, {{0.15f, 0}, {0.4f, 1}})
        .Scale(crest, {{0.4f, 0}, {0.85f, 1, Ease::Overshoot}});
}

} // namespace

FightBanner TurnBanner(Node& screen) {
    constexpr float Seconds = 1;
    // Inactive from the start, so that adding a player that plays on enable does not set the clip
    // off during building.
    const auto banner = Make<UITurnBanner>(screen).Named("TurnBanner").At(0, BannerY).Inactive();
    const auto band = Make<Image>(banner, Sprite("combat/banner")).Size(1200, 120);
    const auto words = Title(banner).Size(900, 100);
    // The words rush in until 0.22, drift slowly from -14 to 14 while they can be read, and rush
    // out from 0.78. The fade begins at 0.8, so they vanish while moving.
    ClipOnActivation(banner, Seconds)
        .Alpha(banner, {{0, 0}, {0.15f, 1}, {0.8f, 1}, {Seconds, 0}})
        .ScaleY(band, {{0, 0.2f}, {0.2f, 1, Ease::Out}})
        .X(words, {{0, -220}, {0.22f, -14, Ease::Out}, {0.78f, 14, Ease::Linear}, {Seconds, 220, Ease::In}})
        .AtEnd([banner] { banner->OnAnimationEnded(); });
    // The title is built without a term, so the caller writes the words before each showing.
    return {banner, words};
}

Ref<Node> VictoryBanner(Node& screen) {
    const auto victory = Make<UIVictoryAnimation>(screen).Named("Victory").At(0, 150).Inactive();
    const auto rays = Picture(victory, Sprite("combat/rays")).Size(1100).At(0, 90).Tint(Colors::Gold);
    // Built before the proclamation, so the flames lie behind its band and word. The clip starts
    // them at 0.6.
    victory->FireParticles =
        Make<ParticleSystem>(victory, ParticleStyle{.Sprite = Sprite("vfx/flame"),
                                                    .Rate = 60,
                                                    .Duration = 3,
                                                    .Lifetime = {0.5f, 1},
                                                    .Speed = {80, 220},
                                                    .Spread = 24,
                                                    .Size = {30, 64},
                                                    .EndScale = 0.2f,
                                                    .Colors = {Colors::Gold, Colors::Ember.WithAlpha(0)},
                                                    .Area = {760, 20},
                                                    .Additive = true})
            .At(0, 70);
    Clip& clip = ClipOnActivation(victory, 3);
    Proclaim(victory, clip, "UI/Combat_UI_Victory", Colors::Gold, Icon("crossed-swords", "gold"));
    // Built after the proclamation, so the sparks fly in front of it. They are a single burst of
    // 70, set off at 0.45 as the word lands.
    victory->SparkParticles =
        Make<ParticleSystem>(victory, ParticleStyle{.Sprite = Sprite("vfx/star"),
                                                    .Burst = 70,
                                                    .Lifetime = {0.8f, 1.8f},
                                                    .Speed = {300, 1000},
                                                    .Gravity = {0, -500},
                                                    .Drag = 1.5f,
                                                    .Size = {16, 44},
                                                    .Spin = {-200, 200},
                                                    .Colors = {Colors::Parchment, Colors::Gold.WithAlpha(0)},
                                                    .Area = {500, 60}});
    victory->FireAudio = Sound(victory, "effects/fire");
    victory->SparkAudio = Sound(victory, "effects/anvil");
    // Joins the clip that the proclamation has already filled. The rays open together with the
    // crest, then go on turning at an even pace until the clip ends at 3.
    clip.Scale(rays, {{0.4f, 0}, {0.9f, 1, Ease::Out}})
        .Rotation(rays, {{0, 0}, {3, -40, Ease::Linear}})
        .At(0.45f, [victory] { victory->StartSparkParticles(); })
        .At(0.6f, [victory] { victory->StartFireParticles(); });
    return victory;
}

Ref<Node> DefeatBanner(Node& screen) {
    const auto defeat = Box(screen, "Defeat").Fill().Inactive();
    const auto gloom = Make<Image>(defeat, Colors::Dimmer).Fill();
    // The gloom takes the whole clip to reach full strength, while the word has landed by 0.45.
    Clip& clip = ClipOnActivation(defeat, 2).Alpha(gloom, {{0, 0}, {2, 1, Ease::Out}});
    const auto middle = Box(defeat).At(0, 100);
    Glow(middle, Colors::Health.WithAlpha(0.4f), 900).At(0, 80);
    // The parts are built under the middle box, but their tracks go into the clip of the root,
    // which is the node that gets activated.
    Proclaim(middle, clip, "UI/Combat_UI_Defeat", Colors::Bad, Icon("broken-skull", "bone"));
    return defeat;
}

// Returns the player rather than the clip, because ShowNotice needs it to activate or restart the
// notice.
FightNotice Notice(Node& screen, std::string name, std::string_view term) {
    const auto pill = Pill(screen).Named(std::move(name)).Size(620, 64).Inactive();
    const auto words = Label(pill, term).Fill(Spacing::Tight).Tint(Colors::Gold);
    const auto gone = pill.Add<UIDisableOnFadeout>();
    const auto player = pill.Add<ClipPlayer>();
    player->PlaysOnEnable = true;
    // Fades in by 0.12, holds until 1.4 and is gone at 1.8; the end callback then lets the
    // fade-out component act.
    player->Define("Show", 1.8f)
        .Alpha(pill, {{0, 0}, {0.12f, 1}, {1.4f, 1}, {1.8f, 0}})
        .Y(pill, {{0, 250}, {0.3f, 290, Ease::Overshoot}})
        .AtEnd([gone] { gone->OnFadeoutEnded(); });
    return {player, words};
}

void ShowNotice(ClipPlayer& notice) {
    // Activating a node that is already active would not start its clip again, so a notice still
    // on show is restarted instead.
    if (notice.IsActive()) return notice.Restart();
    notice.SetActive(true);
}

} // namespace Vesk
