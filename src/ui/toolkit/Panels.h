// Panels are hidden by parking them far off screen, where they stay active and keep running but cost nothing to draw.
// A panel that is parked and shown must rest at y = 0.
#pragma once

#include "core/IHideableElement.h"
#include "core/Prelude.h"
#include "engine/ui/Widget.h"

namespace Vesk {

// Each takes a node, a component, or a handle to either.
void HideOffscreen(Parent panel);
void ShowCenterScreen(Parent panel);
bool IsHidden(Parent panel);
bool IsShown(Parent panel);
// Whether the node or any of its parents is parked.
bool IsInHiddenPanel(Parent element);
void ToggleActive(Parent object);

// For layouts: the panel begins parked, and nobody is told.
void StartParked(Parent panel);

// The order of the layer that the node is in, or -1.
int FindMainCanvasIndex(Parent element);

// Moves a floating rectangle that overhangs the screen back inside, `padding` pixels from the edge.
void KeepInsideScreen(Parent floating, float padding, std::optional<Vec2> currentScaling = {});

} // namespace Vesk
