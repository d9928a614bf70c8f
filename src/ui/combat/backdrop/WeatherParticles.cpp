/*
 * Turns a weather and a strength into a looping particle system spread over the sky. Each weather
 * has one row in a table of looks, and that table is the only source both for the list of weathers
 * that have particles and for the systems built. A burst uses the same row as steady weather, only
 * denser and faster.
 */
#include "ui/combat/backdrop/WeatherParticles.h"

#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "ui/toolkit/theme/Style.h"

namespace Vesk {
namespace {

constexpr Vec2 Sky{2600, 1400};
constexpr float BurstFactor = 2.5f;

struct WeatherLook {
    WeatherType Weather;
    const char* Picture;
    Color Tint;
    float Rate;
    float Size;
    float Speed;
    float Direction;
};

// A new row is enough to give another weather particles, since both functions below read this
// table. Keep one row for each weather, because the search stops at the first match.
constexpr WeatherLook Looks[] = {
    {WeatherType::ScorchingWinds, "vfx/streak", Colors::Ember, 36, 34, 460, 165},
    {WeatherType::MirrorMist, "vfx/smoke", Colors::Teal.WithAlpha(0.12f), 4, 700, 40, 0},
    {WeatherType::BlindingClouds, "vfx/smoke", Colors::Muted.WithAlpha(0.2f), 5, 760, 70, 180},
    {WeatherType::AetherRain, "vfx/streak", Colors::Aether.WithAlpha(0.7f), 70, 56, 800, 262},
    {WeatherType::SoothingSkies, "vfx/star", Colors::Gold.WithAlpha(0.8f), 14, 28, 36, 270},
    {WeatherType::WildStorm, "vfx/streak", Colors::Shield.WithAlpha(0.55f), 120, 70, 1300, 243},
    {WeatherType::IcyGale, "vfx/star", Colors::Parchment, 70, 16, 520, 200},
    {WeatherType::ManicPresence, "vfx/sigil", Colors::Bad.WithAlpha(0.3f), 5, 130, 30, 90},
};

} // namespace

std::vector<WeatherType> WeathersWithParticles() {
    std::vector<WeatherType> weathers;
    for (const WeatherLook& look : Looks) weathers.push_back(look.Weather);
    return weathers;
}

Ref<Node> MakeWeatherParticles(Node& parent, WeatherType weather, WeatherStrength strength) {
    // The weather must have a row in Looks; WeathersWithParticles lists those that do.
    const WeatherLook& look = *std::ranges::find(Looks, weather, &WeatherLook::Weather);
    const bool isBurst = strength == WeatherStrength::Burst;
    // A burst multiplies rate and speed by 2.5 and divides lifetime by it, so particles travel as
    // far as before. For IcyGale the rate goes from 70 to 175, the top speed from 520 to 1300 and
    // the longest life from 3.5 to 1.4.
    const float force = isBurst ? BurstFactor : 1;
    // The same tint at zero alpha, used at both ends of the colour list, lets particles fade in
    // and out without a change of hue.
    const Color clear = look.Tint.WithAlpha(0);
    return Make<ParticleSystem>(parent, ParticleStyle{.Sprite = Sprite(look.Picture),
                                                      .Rate = look.Rate * force,
                                                      .Lifetime = {2 / force, 3.5f / force},
                                                      .Speed = {look.Speed * force * 0.7f, look.Speed * force},
                                                      .Direction = look.Direction,
                                                      .Spread = 10,
                                                      .Size = {look.Size * 0.6f, look.Size},
                                                      .FacesMotion = true,
                                                      .Colors = {clear, look.Tint, look.Tint, clear},
                                                      .Area = Sky,
                                                      .Loops = true,
                                                      .Prewarm = !isBurst,
                                                      .PlaysOnEnable = true})
        .Inactive();
}

} // namespace Vesk
