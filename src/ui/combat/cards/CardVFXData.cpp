/*
 * Turns an authored effect layer into the settings for a particle system. BaseStyleOf supplies a
 * fixed style for the layer's motion, and StyleOf then applies the layer's sprite, its size and
 * count factors and the colours of the whole effect. The asset also owns a UICardVFX template
 * built from itself.
 */
#include "ui/combat/cards/CardVFXData.h"

#include "engine/ui/ParticleSystem.h"
#include "ui/combat/cards/UICardVFX.h"

namespace Vesk {
namespace {

// The emission time of motions that release their particles in one go. Rise, Fall and Twinkle emit
// over 0.4 seconds instead.
constexpr float Instant = 0.05f;

ParticleStyle Single(float size, float endScale, float lifetime) {
    return {.Burst = 1, .Duration = Instant, .Lifetime = lifetime, .Size = size, .EndScale = endScale};
}

ParticleStyle Whirl() {
    ParticleStyle style = Single(210, 1.5f, 0.7f);
    style.Spin = 140;
    return style;
}

ParticleStyle Cut() {
    ParticleStyle style = Single(270, 1.35f, 0.28f);
    style.Rotation = {-25, 15};
    return style;
}

// clang-format off
ParticleStyle BaseStyleOf(VFXMotion motion) {
    // There is no default case, so a compiler can warn when a new motion lacks a style. A value
    // outside the list gets the default style below.
    switch (motion) {
        case VFXMotion::Flash: return Single(300, 1.5f, 0.3f);
        case VFXMotion::Expand: return Single(70, 5.5f, 0.45f);
        case VFXMotion::Collapse: return Single(400, 0.1f, 0.45f);
        case VFXMotion::Whirl: return Whirl();
        case VFXMotion::Cut: return Cut();
        case VFXMotion::Emblem: return Single(150, 1.5f, 0.65f);
        case VFXMotion::Burst:
            return {.Burst = 16, .Duration = Instant, .Lifetime = {0.3f, 0.55f}, .Speed = {450, 950}, .Drag = 4,
                    .Size = {36, 70}, .EndScale = 0.3f, .FacesMotion = true};
        case VFXMotion::Spray:
            return {.Burst = 14, .Duration = Instant, .Lifetime = {0.45f, 0.75f}, .Speed = {280, 620}, .Spread = 140,
                    .Gravity = {0, -1500}, .Size = {18, 38}, .EndScale = 0.6f, .Spin = {-200, 200}};
        case VFXMotion::Billow:
            return {.Burst = 12, .Duration = Instant, .Lifetime = {0.55f, 0.9f}, .Speed = {120, 340},
                    .Gravity = {0, 90}, .Drag = 3, .Size = {90, 150}, .EndScale = 1.7f, .Rotation = {0, 360},
                    .Spin = {-50, 50}, .Area = {70, 90}};
        case VFXMotion::Rise:
            return {.Rate = 34, .Burst = 3, .Duration = 0.4f, .Lifetime = {0.45f, 0.7f}, .Speed = {140, 300},
                    .Spread = 12, .Size = {30, 58}, .EndScale = 0.5f, .Area = {180, 150}};
        case VFXMotion::Fall:
            // Mirrors Rise with the direction turned to 270 and a lower speed. Changes to one
            // usually belong in the other too.
            return {.Rate = 34, .Burst = 3, .Duration = 0.4f, .Lifetime = {0.45f, 0.7f}, .Speed = {110, 240},
                    .Direction = 270, .Spread = 12, .Size = {30, 58}, .EndScale = 0.5f, .Area = {180, 150}};
        case VFXMotion::Twinkle:
            return {.Rate = 40, .Burst = 4, .Duration = 0.4f, .Lifetime = {0.3f, 0.55f}, .Speed = {10, 50},
                    .Size = {26, 64}, .EndScale = 0.1f, .Spin = {-90, 90}, .Area = {240, 260},
                    .Shape = EmitShape::Ellipse};
    }
    return {};
}
// clang-format on

} // namespace

// Template is declared last, so the other fields already hold their defaults when it receives the
// reference. The authored values are not in them yet at that point.
CardVFXData::CardVFXData() : Template(std::make_unique<UICardVFX>(*this)) {}

// Defined here because the header only declares UICardVFX, and unique_ptr needs the complete type
// to delete it.
CardVFXData::~CardVFXData() = default;

ParticleStyle CardVFXData::StyleOf(const VFXLayer& layer) const {
    ParticleStyle style = BaseStyleOf(layer.Motion);
    style.Sprite = layer.Sprite;
    style.Size = {style.Size.Min * layer.Size, style.Size.Max * layer.Size};
    // Rounds up, so a small factor still leaves a particle: a burst of 3 at 0.5 is 1.5 and becomes
    // 2, and a single picture at 0.5 stays 1. A factor of 0 gives none.
    style.Burst = CeilToInt(float(style.Burst) * layer.Count);
    style.Rate *= layer.Count;
    style.Additive = layer.Motion == VFXMotion::Flash;

    const auto [young, old] = Colors;
    const Color opaque = Color::White();
    // Each variant ends at alpha 0, so particles fade out rather than vanish at once.
    switch (layer.Motion) {
        case VFXMotion::Emblem: style.Colors = {opaque, opaque, opaque.WithAlpha(0)}; break; // it has its own colours
        case VFXMotion::Billow: style.Colors = {young.WithAlpha(0.6f), old.WithAlpha(0.5f), old.WithAlpha(0)}; break;
        default: style.Colors = {young, old, old.WithAlpha(0)};
    }
    return style;
}

} // namespace Vesk
