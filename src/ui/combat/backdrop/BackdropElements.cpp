/*
 * Varies and moves a backdrop during one fight. OnDisplayed draws the fight's random choices and
 * sets starting values, Update then moves clouds and swaying pictures frame by frame, and OnHidden
 * stops what would otherwise run on. The clouds share one wind direction, held outside the
 * components until the world is reset.
 */
#include "ui/combat/backdrop/BackdropElements.h"

#include "core/ExtensionMethods.h"
#include "core/Utils.h"
#include "engine/base/CosmeticRandom.h"
#include "engine/base/Reset.h"
#include "engine/ui/ParticleSystem.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {
namespace {

constexpr int LastClearLayer = 4;
constexpr float LayersToFullFog = 6;
constexpr float GreyOfFullFog = 0.66f;
constexpr int FirstCreatureLayer = 6;
constexpr int CreaturePercent = 2;

constexpr float CloudRange = 1500;
constexpr float CloudSpeedVariation = 0.25f;
std::optional<bool> cloudsGoRight;
const ResetWithWorld resetWind([] { cloudsGoRight.reset(); });

constexpr float SwayDegrees = 3.5f;

} // namespace

void RandomSelectorAtStart::OnDisplayed() {
    // The upper bound is exclusive, hence the + 1. After the shuffle the first objects up to the
    // count are shown and the rest hidden.
    const int count = CosmeticRandom::Range(_MinNumberActive, _MaxNumberActive + 1);
    Shuffle(_RandomObjects);
    for (int i = 0; i < std::ssize(_RandomObjects); ++i) _RandomObjects[i]->SetActive(i < count);
}

void UIStartParticlesOnShow::OnDisplayed() { Node().Get<ParticleSystem>()->Play(); }

void UIStartParticlesOnShow::OnHidden() { Node().Get<ParticleSystem>()->Stop(); }

void UIFogLayer::OnDisplayed() {
    // Drops a creature or a pending wait left from an earlier display before new ones are drawn.
    OnHidden();
    // Layers up to 4 give thickness 0, layer 7 gives 0.5, layer 10 gives 1 and layer 13 gives 1.5.
    const int layer = GameplayCoordinator::Instance()->CurrentLayer();
    // Past full fog the colours keep draining.
    const float thickness = std::max(0.0f, float(layer - LastClearLayer) / LayersToFullFog);
    Node().Alpha = Clamp01(thickness);
    for (const auto& image : Node().Parent()->GetAllInChildren<Image>(Search::IncludeInactive)) {
        image->GreyAmount = Clamp01(thickness * GreyOfFullFog);
    }
    Shuffle(FogImages);
    // At thickness 0.5 two of four images show: 0.5 exceeds 0 and 0.25, but not 0.5.
    for (std::size_t i = 0; i < FogImages.size(); ++i) {
        FogImages[i]->SetActive(thickness > float(i) / float(FogImages.size()));
    }
    if (layer >= FirstCreatureLayer && CosmeticRandom::Range(0, 100) < CreaturePercent) {
        StartRoutine(ShowCreatureAfter(CosmeticRandom::Range(10.0f, 30.0f)));
    }
}

void UIFogLayer::OnHidden() {
    StopAllRoutines();
    ScoutCreature->SetActive(false);
}

Routine UIFogLayer::ShowCreatureAfter(float seconds) {
    co_await Wait(seconds);
    ScoutCreature->SetActive(true);
}

void UICloudMovement::OnDisplayed() {
    // The first cloud displayed picks the direction, and later ones find it set.
    if (!cloudsGoRight) cloudsGoRight = CosmeticRandom::FlipCoin();
    Node().AnchoredPosition.X = CosmeticRandom::Range(-CloudRange, CloudRange);
    _Velocity =
        _Speed * (1 + CosmeticRandom::Range(-1.0f, 1.0f) * CloudSpeedVariation) * (*cloudsGoRight ? 1.0f : -1.0f);
}

void UICloudMovement::Update() {
    float& x = Node().AnchoredPosition.X;
    x += _Velocity;
    // A cloud that reaches 1502 comes back in at -1498, so the overshoot is kept.
    if (std::abs(x) >= CloudRange) x -= std::copysign(2 * CloudRange, x);
}

void SkewedImage::OnDisplayed() {
    _Offset = float(Node().SiblingIndex()) / float(Node().Parent()->ChildCount()) - 0.5f;
    _IsSwaying = true;
}

void SkewedImage::OnHidden() {
    _IsSwaying = false;
    SetSway(0);
}

void SkewedImage::Update() {
    constexpr float FrequencySpread = 0.04f;
    constexpr float PhaseSpread = 360;
    if (!_IsSwaying || Utils::IsMobile()) return;
    const float frequency = Frequency + _Offset * FrequencySpread;
    const float degrees = std::sin(frequency * (Time::Now() + _Offset * PhaseSpread)) * SwayDegrees;
    SetSway(Node().Size().Y * std::tan(degrees * DegreesToRadians));
}

// Shearing moves the top edge, so the whole picture moves back to hold that edge still.
void SkewedImage::SetSway(float distance) {
    // Shear.X still holds the negated previous distance, so only the difference is added: going
    // from 10 to 14 moves the picture by 4, and a distance of 0 puts it back.
    Node().AnchoredPosition.X += distance + Shear.X;
    Shear.X = -distance;
}

} // namespace Vesk
