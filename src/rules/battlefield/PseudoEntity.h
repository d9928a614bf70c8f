// What the weather and the shrine have in common. Neither is a combatant, but both take a turn: on the first they
// introduce themselves, and on every later one they reveal cards, wait for the player's nod and play them.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class UIDraggableCard;

class PseudoEntity : public Component {
public:
    // Revealed cards are waiting for the player to acknowledge them.
    bool CanEndTurn() const { return _NormalTurnButton->IsActive(); }

protected:
    // PseudoEntityLayout.cpp
    void BuildPanels();

    static constexpr float Beat = 0.1f; // the short pause between two steps of a turn

    void Introduce(const std::string& title, const std::string& description, Sprite picture);
    void ShowNormalTurnPanel();
    void HidePanels();

    // The card rises from its resting place, fading in.
    static void Reveal(UIDraggableCard& view, const CardPtr& card, const Engine::Node& restingPlace);
    static Routine PlayRevealed(Ref<UIDraggableCard> view, CardPtr card);
    static void DescribeIcon(Engine::Node& tooltip, Text& label, const Engine::Node& icon, const std::string& name,
                             const std::string& description);

    Wired<Engine::Node> _FirstTurnPanel; // holds a control that calls CombatManager::EndTurn
    Wired<Text> _FirstTurnTitle;
    Wired<Text> _FirstTurnDescription;
    Wired<Image> _FirstTurnImage;
    Wired<Engine::Node> _NormalTurnPanel;
    Wired<Engine::Node> _NormalTurnButton; // calls CombatManager::HandleEndTurnTapped
};

} // namespace Vesk
