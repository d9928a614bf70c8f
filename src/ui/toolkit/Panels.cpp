/*
 * Hides panels by moving them far below the screen, shows them again at y = 0, and tells from that
 * position whether they are hidden. Hiding and showing move the panel first and then notify its
 * children, so that touch controls leave and rejoin the reader with it. KeepInsideScreen pushes
 * floating boxes back from the edges.
 */
#include "ui/toolkit/Panels.h"

#include "engine/scene/Screen.h"
#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/touch/INativeTouch.h"
#include "ui/toolkit/touch/UIMainCanvas.h"

namespace Vesk {

namespace {

constexpr float ParkedY = -20000;
constexpr float HiddenBelowY = -10000;
// A y between the two bounds, such as -5000, counts as neither hidden nor shown.
constexpr float ShownAboveY = -1000;
constexpr int MaxCanvasDepth = 25;

template <class T>
void TellAll(Parent panel, void (T::*message)()) {
    for (const auto& element : panel->GetAllInChildren<T>()) {
        if (element) (element.Get()->*message)();
    }
}

// Handles one axis in pixels, with `position` as the middle. For a half size of 100, a screen of
// 1000 and a padding of 15, 50 becomes 115 and 950 becomes 885, while 100 just touches the edge
// and stays.
float KeptInside(float position, float halfSize, float screenSize, float padding) {
    if (position - halfSize < 0) return halfSize + padding;
    return position + halfSize > screenSize ? screenSize - halfSize - padding : position;
}

} // namespace

void StartParked(Parent panel) {
    panel->Drawn = false;
    panel->AnchoredPosition.Y = ParkedY;
}

void HideOffscreen(Parent panel) {
    if (IsHidden(panel)) return;
    StartParked(panel);
    TellAll(panel, &INativeTouch::RemoveFromReader);
    TellAll(panel, &IHideableElement::OnHidden);
    TellAll(panel, &ParticleSystem::StopAndClear);
}

void ShowCenterScreen(Parent panel) {
    if (panel->AnchoredPosition.Y == 0) return;
    panel->AnchoredPosition.Y = 0;
    panel->Drawn = true;
    TellAll(panel, &INativeTouch::AddToReader);
    TellAll(panel, &IHideableElement::OnShown);
}

bool IsHidden(Parent panel) { return panel->AnchoredPosition.Y < HiddenBelowY; }
bool IsShown(Parent panel) { return panel->AnchoredPosition.Y > ShownAboveY; }

bool IsInHiddenPanel(Parent element) {
    for (Node* node = &*element; node; node = node->Parent()) {
        if (!node->Drawn && IsHidden(*node)) return true;
    }
    return false;
}

void ToggleActive(Parent object) { object->SetActive(!object->IsActive()); }

int FindMainCanvasIndex(Parent element) {
    const Node* node = &*element;
    for (int depth = 0; node && depth < MaxCanvasDepth; ++depth, node = node->Parent()) {
        if (const auto* canvas = node->Get<UIMainCanvas>()) return canvas->Index();
    }
    return -1;
}

void KeepInsideScreen(Parent floating, float padding, std::optional<Vec2> currentScaling) {
    const Vec2 half = floating->Size() * currentScaling.value_or(floating->Scale) * (0.5f * Screen::PixelsPerUnit());
    const Vec2 middle = floating->WorldPoint(Center);
    const Vec2 onScreen = Screen::FromWorld(middle);
    const Vec2 screen = Screen::PixelSize();
    const Vec2 inside{KeptInside(onScreen.X, half.X, screen.X, padding),
                      KeptInside(onScreen.Y, half.Y, screen.Y, padding)};
    // Shifts the node by the distance its middle has to travel, so its own position need not be
    // the middle.
    if (inside != onScreen) floating->SetPosition(floating->Position() + Screen::ToWorld(inside) - middle);
}

} // namespace Vesk
