/*
 * Reads the screen and the fight without changing either. Places to press are found by probing
 * points of an element through the touch reader, and the state of the fight comes from
 * CombatManager, with AcknowledgeButton deciding the case in which it is nobody's turn.
 */
#include "autoplay/sight/Sight.h"

#include "combat/CombatManager.h"
#include "engine/host/SceneDriver.h"
#include "engine/scene/Screen.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

namespace Vesk::Sight {

std::optional<Vec2> GripOf(const INativeTouch& element) {
    // Cards in the hand overlap, and hang over the screen's bottom edge.
    for (const float up : {0.75f, 0.5f}) {
        // The middle first, then towards the left edge, and the right side last.
        for (const float across : {0.5f, 0.3f, 0.15f, 0.05f, 0.7f, 0.9f}) {
            const Vec2 point = element.GetRect().WorldPoint({across, up});
            if (!Screen::VisibleRect().Contains(point)) continue;
            // The touch reader wants screen coordinates, while the result stays in world space.
            if (NativeTouchReader::Instance()->Reaches(element, Screen::FromWorld(point))) return point;
        }
    }
    return {};
}

Node* AcknowledgeButton() {
    for (const auto& element : NativeTouchReader::Instance()->NativeTouches) {
        if (!element) continue;
        Node& button = element->GetRect();
        // Continue is too common a name to go by, so its place in the tree has to fit as well.
        const bool introduces = button.Name == "Continue" && button.Path().find("/Introduction/") != std::string::npos;
        if ((introduces || button.Name == "Acknowledge") && SceneDriver::IsShowing(button)) return &button;
    }
    return nullptr;
}

bool FightWaitsForPlayer() {
    const CombatManager& combat = *CombatManager::Instance();
    // These come before the look at the queue: they count as waiting even while cards are still
    // being played or drawn.
    if (combat.IsCombatOver || combat.Player->IsDead() || combat.CardDiscarder->IsActive()) return true;
    if (!combat.PlayedCardsStack.IsEmpty() || combat.IsCreatingCards() || combat.Player->IsDrawingCards()) return false;
    return combat.PlayerTurn() || (!combat.CurrentTurnEntity && AcknowledgeButton());
}

} // namespace Vesk::Sight
