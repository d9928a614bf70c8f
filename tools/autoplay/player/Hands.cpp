/*
 * Finds the touch elements that are usable and have a grip, and presses or drags the first that
 * fits. Tap and Carry look through InReach afresh each time, so a gesture works on what shows at
 * that moment. When nothing fits, the gesture returns false and nothing is pressed.
 */
#include "autoplay/player/Hands.h"

#include "autoplay/sight/Sight.h"
#include "ui/toolkit/controls/Control.h"
#include "ui/toolkit/touch/NativeTouchReader.h"
#include "ui/toolkit/touch/RayCastBlocker.h"

namespace Vesk::Autoplay {
namespace {

// Long enough for what a tap opens to have come in.
constexpr float PauseAfterTap = 0.4f;
constexpr int FramesToCarry = 4;

bool IsWithin(const Node& node, const Node& parent) {
    return &node == &parent || (node.Parent() && IsWithin(*node.Parent(), parent));
}

// A control counts only while it is interactable. An element that is no control passes unless it
// is a RayCastBlocker. One undrawn or fully transparent node on the way up to the root rules
// either out.
bool IsUsable(const INativeTouch& element) {
    const auto* control = dynamic_cast<const Control*>(&element);
    if (control ? !control->Interactable : dynamic_cast<const RayCastBlocker*>(&element) != nullptr) return false;
    for (const Node* node = &element.GetRect(); node; node = node->Parent()) {
        if (!node->Drawn || node->Alpha <= 0) return false;
    }
    return true;
}

} // namespace

std::vector<Grip> Hands::InReach(const Filter& matches) {
    std::vector<Grip> grips;
    // Without a reader nothing is in reach, so each tap or carry simply fails.
    if (!NativeTouchReader::Instance()) return grips;
    for (const auto& element : NativeTouchReader::Instance()->NativeTouches) {
        if (!element || !matches(element->GetRect()) || !IsUsable(*element)) continue;
        if (const auto point = Sight::GripOf(*element)) grips.push_back({&element->GetRect(), *point});
    }
    return grips;
}

std::vector<Grip> Hands::InReach(std::string_view name) {
    return InReach([name](const Node& node) { return node.Name == name; });
}

bool Hands::Tap(const Node& target) {
    return TapFirst(InReach([&](const Node& node) { return IsWithin(node, target); }));
}

bool Hands::Tap(const Node& parent, std::string_view name) {
    return TapFirst(InReach([&](const Node& node) { return node.Name == name && IsWithin(node, parent); }));
}

bool Hands::TapFirst(const std::vector<Grip>& grips) {
    if (grips.empty()) return false;
    Log::Info("Taps {}", grips.front().Node->Path());
    // Listeners hear of the node before the click, while the screen is still as it was found.
    OnReaching.Invoke(*grips.front().Node);
    Click(grips.front().Point);
    RunFor(PauseAfterTap);
    return true;
}

bool Hands::Carry(const Node& carried, Vec2 destination) {
    const auto grips = InReach([&](const Node& node) { return &node == &carried; });
    if (grips.empty()) return false;
    OnReaching.Invoke(carried);
    Drag(grips.front().Point, destination, FramesToCarry);
    return true;
}

} // namespace Vesk::Autoplay
