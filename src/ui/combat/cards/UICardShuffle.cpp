/*
 * Sends nine card backs along arcs from one node to another, driven by a single clip that starts
 * whenever the component is enabled. Building the layout creates the cards and gives each its own
 * stretch of the clip; every step of a stretch calls `Fly`, which works out the whole pose from
 * the progress alone. When the clip ends, the component switches itself off, so activating it
 * again replays the flight.
 */
#include "ui/combat/cards/UICardShuffle.h"

#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "ui/combat/cards/UICardBack.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr int FlyingCards = 9;
constexpr float ClipSeconds = 1.25f; // it outlasts the three shuffle sounds, which stop with it
constexpr float FlightSeconds = 0.65f;
constexpr float SecondsApart = 0.06f;
constexpr float LowestArc = 300;
constexpr float ArcStep = 30;

} // namespace

void UICardShuffle::BuildLayout() {
    auto player = Self(*this).Add<ClipPlayer>();
    player->PlaysOnEnable = true;
    Clip& clip = player->Define("Shuffle", ClipSeconds).AtEnd([this] { OnShuffleAnimationFinished(); });
    for (int index = 0; index < FlyingCards; ++index) {
        const Ref<Engine::Node> card = Make<Image>(*this).Size(UIDraggableCard::CardSize / 2).With<UICardBack>();
        // The last card, index 8, starts at 0.48 s and lands at 1.13 s, inside the 1.25 s clip.
        // More cards or wider gaps need a longer clip, or the last flights are cut short.
        const float start = SecondsApart * float(index);
        // The arcs repeat in threes, 300, 330 and 360 high, so neighbouring cards do not follow
        // the same path.
        const float arcHeight = LowestArc + ArcStep * float(index % 3);
        clip.Drive([this, card, arcHeight](float progress) { Fly(*card, progress, arcHeight); },
                   {{start, 0}, {start + FlightSeconds, 1}});
    }
}

void UICardShuffle::Fly(Engine::Node& card, float progress, float arcHeight) const {
    // Height runs 0, 1, 0 over the flight, so the arc, the scale and the fade all peak halfway and
    // match at both ends.
    const float height = std::sin(progress * Pi);
    card.SetPosition(Lerp(_From->Position(), _To->Position(), progress) + Vec2{0, height * arcHeight});
    card.Rotation = Lerp(-50, 50, progress);
    card.SetScale(Lerp(0.5f, 1, height));
    // The factor 8 makes a card opaque once height reaches 0.125, about 4% into the flight, and
    // fades it out just as briefly at the end.
    card.Alpha = Clamp01(height * 8);
}

} // namespace Vesk
