/*
 * Dresses the run map: the parchment with its doodles, the surroundings behind it and the effect
 * of a weather zone. Doodles and weather emblems are placed by trial, and a spot is refused when
 * it comes too near a node or a trail of MapCreatorData::MapNodes. The nodes therefore need their
 * final pixel positions and links before the parchment or a weather effect is built.
 */
#include "run/mapscreen/MapScenery.h"

#include "core/content/ContentLibrary.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WeatherSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "run/map/MapCreator.h"
#include "ui/combat/backdrop/BackdropData.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Motions.h"
#include "ui/toolkit/effects/ParticleEffects.h"

namespace Vesk {

namespace {

constexpr float Overhang = 130; // of the paper, past either end of the container
constexpr float GroveSpacing = 80;
constexpr float DoodleMargin = 50;
constexpr float EmblemSize = 96;
constexpr float NodeClearance = 108, TrailClearance = 45;

// The dot product over the squared length tells how far along the way the nearest point lies. From
// (0, 0) to (10, 0), the point (4, 3) gives 40 / 100 = 0.4, so it is measured against (4, 0) and
// the distance is 3. The two ends must differ, as the length divides.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from, offset = point - from;
    return Distance(point, Lerp(from, to, (offset.X * way.X + offset.Y * way.Y) / way.SquaredLength()));
}

// A trail is tested from the node it leaves, through NextNodes, so each link is covered once.
// Without nodes every spot is clear.
bool IsClearOfPaths(Vec2 pixels) {
    return std::ranges::none_of(MapCreatorData::MapNodes, [&](const MapNode& node) {
        const Vec2 at = node.PixelsAsVector2();
        return Distance(pixels, at) < NodeClearance ||
               std::ranges::any_of(
                   node.NextNodes,
                   [&](const MapNode* next) {
                       return DistanceToSegment(pixels, at, next->PixelsAsVector2()) < TrailClearance;
                   });
    });
}

// Doodles come in groves of one kind. They have a stream of their own, so a resumed run finds them where they were.
void ScatterDoodles(Node& sheet, const MapScenery& scenery) {
    // All draws below share this generator, so adding, dropping or reordering one moves the
    // doodles that come after it.
    SeededRandom random(MapCreator::RandomSeed);
    const auto between = [&](float min, float max) { return Lerp(min, max, float(random.NextDouble())); };
    const float height = sheet.Size().Y;
    const float reach = MapScenery::DrawnWidth / 2 - DoodleMargin;
    std::vector<Vec2> taken;
    for (float y = height; y > 0; y -= GroveSpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            const Sprite doodle = scenery.Doodles[random.Next(int(scenery.Doodles.size()))];
            // The square root pushes groves outwards: a draw of 0.25 gives half of the reach, 234
            // of 468 pixels, so about three in four land in the outer half.
            const Vec2 grove{side * reach * std::sqrt(between(0, 1)), y};
            // One to four tries, as the upper bound is exclusive. A refused try is not repeated,
            // so a grove beside a path may stay thin or empty.
            for (int left = random.Next(1, 5); left > 0; --left) {
                // Braces evaluate from left to right, which fixes the order of the two draws.
                const Vec2 at{std::clamp(grove.X + between(-70, 70), -reach, reach), grove.Y + between(-50, 50)};
                const float size = between(52, 88);
                const bool isCrowded =
                    std::ranges::any_of(taken, [&](Vec2 it) { return Distance(it, at) < size * 0.8f; });
                if (isCrowded || !IsClearOfPaths(at)) continue;
                taken.push_back(at);
                // Up to here Y is on the scale of the nodes' pixels; At counts from the middle of
                // the sheet.
                Picture(sheet, doodle).Size(size).At(at.X, at.Y - height / 2).Tint(scenery.Ink);
            }
        }
    }
}

// The first spot of the zone, from its rim inwards, that is on the paper and clear of the paths. In the zone's space.
std::optional<Vec2> PlaceForEmblem(const WeatherOnMap& zone) {
    // Tries 28 spots at most. A radius of 200 starts 150 pixels out at 90 degrees, then swings to
    // either side in steps of 20 before moving inwards.
    for (const float share : {0.75f, 0.6f, 0.45f, 0.3f}) {
        const float distance = share * float(zone.Data->RadiusOfParticleSystems);
        for (const float angle : {90.0f, 70.0f, 110.0f, 50.0f, 130.0f, 30.0f, 150.0f}) {
            // The test needs map pixels, so the zone's rotation is added here. The result leaves
            // it out, because the emblem is a child of the zone.
            const Vec2 pixels =
                Vec2{zone.PixelHorizontal, zone.PixelVertical} + Vec2::FromAngle(angle + zone.RotationAngle) * distance;
            const bool isOnPaper = std::abs(pixels.X) < MapScenery::DrawnWidth / 2 - DoodleMargin;
            if (isOnPaper && IsClearOfPaths(pixels)) return Vec2::FromAngle(angle) * distance;
        }
    }
    return {};
}

// Speed and Size are upper ends from which BuildWeatherEffect derives a range: a speed of 70
// becomes 49 to 70.
struct WeatherLook {
    std::string_view Name;
    const char* Particle;
    Color Tint;
    float Direction, Speed, Size, Rate;
};

constexpr WeatherLook WeatherLooks[]{
    {"embers", "vfx/flame", Color::Hex(0xf0642a), 30, 70, 26, 14},
    {"mist", "vfx/smoke", Color::Hex(0xa9b7e8), 0, 18, 130, 5},
    {"clouds", "vfx/smoke", Color::Hex(0x55506a), 180, 22, 150, 6},
    {"aether-rain", "vfx/streak", Color::Hex(0x9d62ea), 260, 90, 36, 20},
    {"sunbeams", "vfx/star", Color::Hex(0x6fcf6a), 90, 16, 30, 9},
    {"storm", "vfx/bolt", Color::Hex(0x4a56c8), 250, 60, 40, 6},
    {"snow", "vfx/star", Color::Hex(0x3fa9e8), 215, 55, 24, 18},
    {"mania", "vfx/sigil", Color::Hex(0xc648d6), 90, 20, 44, 5},
};

} // namespace

void MapScenery::BuildParchment(Node& sheet) const {
    const Sprite paper("map/paper");
    const float height = sheet.Size().Y + 2 * Overhang;
    Make<Image>(sheet, paper, ImageFit::Tile).Size(paper.Size().X, height).Tint(Paper);
    for (const float end : {-0.5f, 0.5f}) Picture(sheet, Sprite("map/roller")).At(0, end * height);
    // An empty list must not get through, since ScatterDoodles picks a sprite by a random index
    // into it.
    if (!Doodles.empty()) ScatterDoodles(sheet, *this);

    // The compass lies level with the first node, so there has to be at least one.
    const float start = MapCreatorData::MapNodes.front().PixelVertical - sheet.Size().Y / 2;
    Picture(sheet, Sprite("map/compass")).At(0, start).Tint(Ink.WithAlpha(0.75f));
}

void MapScenery::BuildSurroundings(Node& screen) const {
    Make<Image>(screen, Sky).Fill();
    // Only the first backdrop of the area is built; without one the sky stays plain.
    if (const auto& backdrops = GameplayEventSettings::Instance()->CurrentAreaSettings()->BackLayerPrefabLocations;
        !backdrops.empty()) {
        for (const BackdropPiece& piece : Content().Get<BackdropData>(backdrops.front()).Pieces) piece.Build(screen);
    }
    Make<Image>(screen, Sprite("map/shade")).Fill();
    Motes(screen, Paper);
}

bool BuildWeatherEffect(Node& zone, const WeatherOnMap& weather) {
    const auto* look = std::ranges::find(WeatherLooks, weather.Data->ParticleSystemPrefab, &WeatherLook::Name);
    // Leaves before anything is made, so an unknown effect adds nothing to the zone.
    if (look == std::end(WeatherLooks)) return false;

    const float radius = float(weather.Data->RadiusOfParticleSystems);
    // Transparent at both ends of a particle's life, so that it fades in and out instead of
    // popping.
    const Color clear = Color::White().WithAlpha(0);
    const ParticleStyle style{.Sprite = Sprite(look->Particle),
                              .Rate = look->Rate,
                              .Lifetime = {1.5f, 2.5f},
                              .Speed = {look->Speed * 0.7f, look->Speed},
                              .Direction = look->Direction,
                              .Spread = 20,
                              .Size = {look->Size * 0.6f, look->Size},
                              .FacesMotion = true,
                              .Colors = {clear, Color::White().WithAlpha(0.75f), clear},
                              .Area = {radius * 1.5f, radius * 0.75f},
                              .Shape = EmitShape::Ellipse,
                              .Loops = true,
                              .Prewarm = true};
    Make<Image>(zone, Sprite("map/zone")).Size(2 * radius, radius).Pivot(Bottom).Tint(look->Tint);
    Make<ParticleSystem>(zone, style).At(0, radius * 0.42f).Tint(look->Tint).With<HiddenPlayParticleSystem>();
    if (const auto place = PlaceForEmblem(weather)) {
        // Turned back by the zone's own angle to keep the emblem upright. If no spot was found,
        // the zone goes without it and still counts as built.
        auto spot = Box(zone, "Emblem").At(*place).Rotate(-weather.RotationAngle);
        Picture(spot, weather.Data->WeatherSprite).Size(EmblemSize).With<Hover>(5.0f, 1.5f);
    }
    return true;
}

} // namespace Vesk
