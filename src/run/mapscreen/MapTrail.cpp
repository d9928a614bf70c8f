/*
 * Draws a trail as one tiled image, centred between its two ends, as tall as their distance and
 * turned to match. BuildLayout sets the geometry once; Show then changes only the look and width.
 */
#include "run/mapscreen/MapTrail.h"

namespace Vesk {

namespace {

constexpr float MarchingDotsPerSecond = 1.2f;
constexpr float WalkedWidth = 9;
constexpr Color BaseColor = Color::Hex(0x5e4526, 0.85f);
constexpr Color HighlightColor = Color::Hex(0x9b2335);

} // namespace

void MapTrail::BuildLayout() {
    Node().AnchoredPosition = Lerp(_From, _To, 0.5f);
    Node().SizeDelta.Y = Distance(_From, _To);
    Node().Rotation = (_To - _From).Angle() - 90;
    Fit = ImageFit::Tile;
    Solid = true;
    Show(Look::Plain);
}

void MapTrail::Show(Look look) {
    _Look = look;
    Color = look == Look::Plain ? BaseColor : HighlightColor;
    // A walked trail has no sprite, so it is a solid bar of WalkedWidth.
    Sprite =
        look == Look::Walked ? Engine::Sprite() : Engine::Sprite(look == Look::Open ? "map/trail-bold" : "map/trail");
    Node().SizeDelta.X = Sprite ? Sprite.Size().X : WalkedWidth;
    if (look != Look::Plain) Node().SetAsLastSibling();
}

void MapTrail::Update() {
    if (_Look == Look::Open) TileOffset.Y = -std::fmod(Time::Now() * MarchingDotsPerSecond, 1.0f);
}

} // namespace Vesk
