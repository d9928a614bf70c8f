/*
 * Draws a hero in front of coloured light, with a companion beside some, and plays an entrance.
 * Show sets up the sprites for a hero and skin and ends by calling SetColors, which can also be
 * called alone to recolour what is shown. Appear only plays the entrance and changes neither hero
 * nor colours, so Show comes first.
 */
#include "town/heroes/HeroFigure.h"

#include "core/settings/GameplaySettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Motions.h"

namespace Vesk {
namespace {

constexpr Vec2 FigureSize{540, 594};
constexpr float AppearSeconds = 0.45f;

// One burst of 26 sparks, set off again by each Appear.
ParticleStyle SparkShower() {
    return {.Sprite = Sprite("vfx/star"),
            .Burst = 26,
            .Lifetime = {0.5f, 1.1f},
            .Speed = {160, 620},
            .Spread = 40,
            .Drag = 2,
            .Size = {16, 40},
            .EndScale = 0.3f,
            .Spin = {-180, 180},
            .Area = {400, 70},
            .Shape = EmitShape::Ellipse,
            .Additive = true};
}

} // namespace

void HeroFigure::BuildLayout() {
    Self(*this).Size(FigureSize);
    _Rays = Picture(*this, Sprite("hero-select/rays")).At(0, 30).With<Spinner>(-4);
    _Light = Glow(*this, Colors::Gold, 900);

    // Hero and companion share this box, so they fade in and grow as one. Its pivot is at the
    // bottom, so they grow from 0.88 of their size upwards with their feet in place.
    auto figures = Box(*this, "Figures").Fill().Pivot(Bottom);
    _EntitySprite = Make<UIEntitySpriteController>(figures).Named("Hero").Fill();
    _SummonSprite = Make<UIEntitySpriteController>(figures).Named("Companion").Size(250, 360);
    Self(_SummonSprite).Anchor(BottomRight, 10, -14).Inactive();

    // Clear until the entrance, which starts it at 0.8 and lets it fade out over 0.45 seconds.
    auto flash = Glow(*this, Colors::Parchment, 760).Alpha(0);
    _Sparks = Make<ParticleSystem>(*this, SparkShower()).Anchor(Bottom).Pivot(Center).Tint(Colors::Gold);
    _Animation = Self(*this).Add<ClipPlayer>();
    _Animation->Define("Appear", AppearSeconds)
        .Alpha(figures, {{0, 0}, {0.15f, 1}})
        .Scale(figures, {{0, 0.88f}, {AppearSeconds, 1, Ease::Overshoot}})
        .Alpha(flash, {{0, 0.8f}, {AppearSeconds, 0, Ease::Out}});
}

void HeroFigure::Show(const PlayerStatBlock& hero, int skin) {
    _EntitySprite->Initialize(&hero, false, 0, skin);

    const bool hasCompanion = hero.Character == PlayableCharacter::Zuzerir;
    // Null for heroes without a companion, and the companion's sprite is then hidden.
    const EnemyStatBlock* companion = hasCompanion ? GameplaySettings::Instance()->GetTril(skin) : nullptr;
    _SummonSprite->SetActive(companion != nullptr);
    if (companion) _SummonSprite->Initialize(companion);
    // Comes last, because SetColors recolours the companion only if it has been made active above.
    SetColors(hero.GetStartingColors(skin));
}

void HeroFigure::SetColors(const SkinColors& colors) {
    _EntitySprite->SetColors(colors[0], colors[1], colors[2]);
    if (_SummonSprite->IsActive()) _SummonSprite->SetColors(colors[0], colors[1], colors[2]);

    // A mix of 55% of the first colour and 45% parchment, which keeps the light pale even for a
    // dark skin.
    const Color light = Lerp(colors[0], Colors::Parchment, 0.45f);
    _Light->Color = light.WithAlpha(0.55f);
    _Rays->Color = light.WithAlpha(0.4f);
}

void HeroFigure::Appear() {
    _Animation->Restart();
    // The sparks are not part of the clip, so they are restarted next to it.
    _Sparks->Restart();
}

} // namespace Vesk
