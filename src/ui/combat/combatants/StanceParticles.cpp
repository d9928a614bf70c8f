/*
 * Looks up an aura by name in a small table and builds a looping particle system from its row.
 * What the auras share, such as rate, lifetime and area, is set in the function, and the table
 * holds what differs.
 */
#include "ui/combat/combatants/StanceParticles.h"

#include "ui/toolkit/theme/Style.h"

namespace Vesk {
namespace {

struct Aura {
    std::string_view Name;
    const char* Picture;
    Color Tint;
    float Size;
    float Rise;
};

// Names are compared exactly. A picture can serve twice: stars and arcane differ just in tint,
// size and rise.
constexpr Aura Auras[] = {
    {"embers", "vfx/flame", Colors::Ember, 26, 110}, {"frost", "vfx/shard", Colors::Shield, 22, 40},
    {"sparks", "vfx/bolt", Colors::Gold, 38, 20},    {"shadows", "vfx/smoke", Colors::PanelTop, 110, 35},
    {"blood", "vfx/drop", Colors::Health, 20, 60},   {"stars", "vfx/star", Colors::Parchment, 26, 30},
    {"arcane", "vfx/star", Colors::Aether, 30, 90},
};

} // namespace

Ref<ParticleSystem> MakeStanceParticles(Node& parent, std::string_view name) {
    const auto* aura = std::ranges::find(Auras, name, &Aura::Name);
    if (aura == std::end(Auras)) {
        Log::Error("There are no stance particles named '{}'", name);
        return nullptr;
    }
    // The particles fade in and out in plain white, so that the tint set at the end decides their
    // colour.
    const Color clear = Color::White().WithAlpha(0);
    // Size and Rise are upper ends. Embers, with 26 and 110, come out 15.6 to 26 large and 55 to
    // 110 fast.
    auto& particles = Instantiate<ParticleSystem>(parent, ParticleStyle{.Sprite = Sprite(aura->Picture),
                                                                        .Rate = 14,
                                                                        .Lifetime = {0.8f, 1.4f},
                                                                        .Speed = {aura->Rise / 2, aura->Rise},
                                                                        .Spread = 40,
                                                                        .Size = {aura->Size * 0.6f, aura->Size},
                                                                        .Colors = {clear, Color::White(), clear},
                                                                        .Area = {220, 280},
                                                                        .Shape = EmitShape::Ellipse,
                                                                        .Loops = true});
    particles.Color = aura->Tint;
    return particles;
}

} // namespace Vesk
