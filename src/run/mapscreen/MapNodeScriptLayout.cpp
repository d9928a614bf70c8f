/*
 * Builds the widgets of a node, which MapNodeScript then recolours, scales and animates. They are
 * nested so that sizes multiply instead of overwriting one another: the model takes the scale of
 * kind and state, the pulse inside it that of the clips, and the face inside that moves with the
 * button's feedback. The disc, the badges and the clips follow in that order, as the clips need
 * the halo that the disc brings.
 */
#include "engine/animation/Clip.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapNodeScript.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Scalers.h"
#include "ui/toolkit/theme/Feedback.h"

namespace Vesk {

namespace {

constexpr float DiscSize = 108, EndDiscSize = 132;
constexpr float EmblemMargin = 18;
constexpr float BadgeSize = 44;
constexpr float LargeInterfaceScale = 1.15f;
// Idols hang around the rim, counter-clockwise from the lower left.
constexpr float FirstIdolAngle = 205, IdolAngleStep = 42;

// The two pictures that tell the kinds of node apart.
struct NodeLook {
    Sprite Disc;
    Sprite Emblem; // a fight shows its monster instead, where that has a portrait
};

NodeLook LookOf(MapType type) {
    const Sprite plain("map/node"), boss("map/node-boss");
    switch (type) {
        case MapType::FightNormal: return {plain, Icon("crossed-swords", "steel")};
        case MapType::FightElite: return {Sprite("map/node-elite"), Icon("daemon-skull", "red")};
        case MapType::Rest: return {plain, Icon("campfire", "fire")};
        case MapType::RandomEvent: return {Sprite("map/node-event"), Icon("scroll-unfurled", "wind")};
        case MapType::Adventure: return {Sprite("map/node-adventure"), Icon("treasure-map", "gold")};
        case MapType::MiddleBoss: return {boss, Icon("crowned-skull", "bone")};
        case MapType::End:
            if (GameplayCoordinator::Instance()->CurrentArea == AreaType::TheVortex)
                return {boss, Icon("vortex", "gem")};
            return {boss, Icon("crowned-skull", "gold")};
        // Any kind not named above gets the plain disc with a signpost.
        default: return {plain, Icon("direction-signs", "wood")};
    }
}

// A small medal on the rim, hidden at first. Returns its picture.
Widget<Image> RimBadge(Node& face, float angle) {
    auto holder = Make<Image>(face, Sprite("ui/round")).Size(BadgeSize).Inactive();
    // The picture is returned rather than the medal, so callers reach the medal through its
    // parent. On a face of 108 the centre lies 54 + 2 = 56 units from the middle, so the medal
    // straddles the rim.
    return Picture(holder.At(Vec2::FromAngle(angle) * (face.Size().X / 2 + 2))).Fill(2);
}

} // namespace

void MapNodeScript::BuildLayout() {
    // ScaleOf comes on top of this: a plain disc of 108 shows at 97.2 units, and at 124.2 as a
    // next node.
    const float size = _MapNodeData.Type == MapType::End ? EndDiscSize : DiscSize;
    Self(*this)
        .Named(fmt::format("MapNode {}", _MapNodeData.LinearId))
        .Size(size)
        .With<ScalingChangerPerPlatform>(1.0f, LargeInterfaceScale);
    _Model = Box(*this, "Model").Size(size);
    NTButton = Pressable(_Model, "NodeButton", [this] { NodeWasSelected(); }).Fill();
    NTButton->Clip = AudioClip("effects/map-step");

    // The pictures are kept out of the button's face, which would turn grey on every node that is out of reach.
    _Pulse = Box(_Model, "Pulse").Fill();
    auto face = Box(_Pulse, "Face").Fill();
    // The button is not a parent of the face, so its feedback has to be told what to move.
    NTButton->Node().Get<ControlFeedback>()->Moving = face;
    BuildDisc(*face);
    BuildBadges(*face);
    DefineClips();
}

void MapNodeScript::BuildDisc(Engine::Node& face) {
    const NodeLook look = LookOf(_MapNodeData.Type);
    // A disc's sprite may be larger than the disc itself, so it is scaled by the face: 132 / 108
    // enlarges it by about 1.22. Ring and veil share the canvas and so line up with the disc.
    const Vec2 canvas = look.Disc.Size() * (face.Size().X / DiscSize);
    // The negative margin lets the halo reach 48 units past each edge, 204 across on a face of
    // 108. It is added first to lie behind the disc.
    _Halo = Picture(face, Sprite("map/halo")).Named("OpenNode").Fill(-48).Inactive();
    Picture(face, look.Disc).Size(canvas);
    _SelectedSprite = Picture(face, Sprite("map/ring")).Size(canvas);
    _MainSprite = Picture(face, look.Emblem).Fill(EmblemMargin);
    // Added after the emblem to cover it, while the badges, which come later, stay clear of it.
    // Start sets its real strength.
    _Veil = Picture(face, Sprite("map/veil")).Size(canvas).Alpha(0);
}

void MapNodeScript::BuildBadges(Engine::Node& face) {
    _WeatherEffectImage = RimBadge(face, 140);
    // The medals go to 205, 247, 289 degrees and so on. RefreshIdols fills them in this order, so
    // a few idols gather at the lower left.
    for (int i = 0; i < IdolCount; ++i)
        _IdolImages.push_back(RimBadge(face, FirstIdolAngle + IdolAngleStep * float(i)));
}

void MapNodeScript::DefineClips() {
    _ActiveAnimation = Self(*this).Add<ClipPlayer>();
    // Each track ends on the value it starts with, so the loop does not jump.
    _ActiveAnimation->Define(Inviting, 1.4f)
        .Scale(_Pulse, {{0, 1}, {0.7f, 1.08f}, {1.4f, 1}})
        .Alpha(_Halo, {{0, 0.7f}, {0.7f, 1}, {1.4f, 0.7f}})
        .Looping();
    // Stays above the plain size throughout, which sets a previewed node apart from an inviting
    // one. It leaves the halo alone.
    _ActiveAnimation->Define(Previewed, 0.9f).Scale(_Pulse, {{0, 1.1f}, {0.45f, 1.16f}, {0.9f, 1.1f}}).Looping();
}

} // namespace Vesk
