/*
 * Builds the parts that the bar's update code moves: an orb for mana, a flat track for every other
 * mode, and shield badges on top for health. Siblings added later draw over earlier ones, so the
 * order of the calls is the order of the layers. The layout depends on the mode alone and needs no
 * entity. Marker, shields and damage number start inactive and wait for the code that follows the
 * values.
 */
#include "engine/animation/Clip.h"
#include "ui/combat/combatants/UIDamageNumber.h"
#include "ui/combat/combatants/UIHealthBar.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr Color RecoverableColor = Color::Hex(0xf0b8be).WithAlpha(0.35f);

// The mana orb does not ask for a colour here, as its pictures are used untinted. Modes without a
// case get the default.
Color FillColor(HealthBarMode mode) {
    switch (mode) {
        case HealthBarMode::Health: return Colors::Health;
        case HealthBarMode::Frost: return Colors::Mana;
        case HealthBarMode::Shock: return Colors::Gold;
        case HealthBarMode::Arcane: return Colors::Aether;
        case HealthBarMode::Shield: return Colors::Shield;
        case HealthBarMode::Energy: return Colors::Teal;
        default: return Colors::Good;
    }
}

// Called for status bars alone, so whatever is neither frost nor shock is arcane.
Sprite StatusIcon(StatusType status) {
    if (status == StatusType::Frost) return Icon("snowflake-1", "frost");
    return status == StatusType::Shock ? Icon("focused-lightning", "shock") : Icon("magic-swirl", "arcane");
}

} // namespace

void UIHealthBar::BuildLayout() {
    // Hiding a bar switches off this child and not the bar itself, which can therefore go on
    // following its value and show itself again.
    _Model = Box(*this, "Model").Fill();
    if (_Mode == HealthBarMode::Mana) {
        BuildOrb();
    } else {
        BuildTrack();
    }
    if (_Mode == HealthBarMode::Health) BuildShield();
    // Both builders must have set these two fills by now. Starting at 0, the first value that is
    // not immediate fills the bar from empty.
    _MainFillImage->FillAmount = _SubFillImage->FillAmount = 0;
}

void UIHealthBar::BuildTrack() {
    // Status bars are the thin ones, with finer borders, a smaller number and an icon at the left.
    const bool isThin = Status() != StatusType::NONE;
    const auto layer = [&](const char* name, const char* picture, float inset) {
        const auto image = Make<Image>(_Model, Sprite(picture)).Named(name).Fill(inset);
        image->BorderScale = isThin ? 0.6f : 1;
        return image;
    };
    const auto fill = [&](const char* name, Color color) {
        // The inset leaves the rim of the track visible around the fills.
        return layer(name, "combat/bar-fill", isThin ? 3 : 4).Tint(color);
    };
    layer("Track", "combat/bar-track", 0);
    if (_Mode == HealthBarMode::Health) _BackFillImage = fill("BackFill", RecoverableColor);
    // The sub fill has to lie under the main one, since it is the longer of the two during a
    // change: at 0.75 beneath 0.6, the strip between them shows what was lost.
    _SubFillImage = fill("SubFill", Colors::Parchment);
    _MainFillImage = fill("MainFill", FillColor(_Mode));
    if (_Mode == HealthBarMode::Health) {
        // PlaceTriggerMarker sets X as the distance from the left edge to the marker's centre,
        // which depends on this anchor and pivot.
        _SpecialEventIndicator =
            Picture(_Model, Sprite("combat/trigger-marker")).Named("Marker").Anchor(Left).Pivot(Center).Inactive();
    }
    if (isThin) Picture(_Model, StatusIcon(Status())).Size(26).Anchor(Left, -14);
    // The negative insets let the text box reach 8 beyond the track above and below, as the digits
    // may be taller than the bar.
    _HealthValue = Number(_Model, isThin ? 18 : 23).Fill(Insets{0, -8, 0, -8});
}

void UIHealthBar::BuildOrb() {
    const auto fill = [this](const char* name) {
        const auto image = Picture(_Model, Sprite("combat/orb-fill")).Named(name).Fill();
        // FillAmount then acts as the level of the liquid, rising from the bottom.
        image->Fill = FillMethod::FromBottom;
        return image;
    };
    Glow(_Model, Colors::Mana.WithAlpha(0.55f), 290);
    Picture(_Model, Sprite("combat/orb-empty")).Fill();
    _SubFillImage = fill("SubFill").Alpha(0.5f);
    _MainFillImage = fill("MainFill");
    Picture(_Model, Sprite("combat/orb-glass")).Fill();
    _HealthValue = Number(_Model, 42).Fill(18);
    // A child of the bar and not of the model. This is the one mode that creates it, so
    // AnnounceGain tests for null.
    _DamageNumber = Make<UIDamageNumber>(*this).At(0, 108).Inactive();
}

void UIHealthBar::BuildShield() {
    const auto base =
        Picture(_Model, Sprite("combat/shield")).Named("BaseShield").Size(32, 40).Anchor(Right, 22).Inactive();
    // FollowShield shows and hides the badge through this number's parent, so the number must
    // remain a direct child of it.
    _BaseShieldValue = Number(base.Tint(Colors::Muted), 18).Fill(Insets{-6, 4, -6, 0});

    const auto shield =
        Picture(_Model, Sprite("combat/shield")).Named("Shield").Anchor(Left, -4).Pivot(Center).Inactive();
    _ShieldIcon = shield;
    _ShieldValue = Number(shield, 28).Fill(Insets{-8, 8, -8, 0});

    _Animation = Self(*this).Add<ClipPlayer>();
    // Each clip lasts 0.35, and the last key of every scale curve is 1, so the icon ends at its
    // normal size.
    const auto define = [&](const char* name, Curve scale, Curve rotation) {
        _Animation->Define(name, 0.35f).Scale(shield, std::move(scale)).Rotation(shield, std::move(rotation));
    };
    // The single rotation key holds the icon upright, also after a ShieldLost that was cut short
    // in mid-swing.
    define("ShieldAppear", {{0, 0}, {0.35f, 1, Ease::Overshoot}}, {{0, 0}});
    define("ShieldGained", {{0, 1}, {0.1f, 1.45f, Ease::Out}, {0.35f, 1}}, {{0, 0}});
    // Shrinks to 0.8 while it tilts to 18, swings back to -12 and settles at 0.
    define("ShieldLost", {{0, 1}, {0.08f, 0.8f}, {0.35f, 1}}, {{0, 0}, {0.08f, 18}, {0.2f, -12}, {0.35f, 0}});
}

} // namespace Vesk
