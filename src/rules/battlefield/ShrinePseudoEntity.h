// The idols' seat in a fight: a deck, a card view and a corner icon for each of them.
#pragma once

#include <array>
#include <vector>

#include "rules/battlefield/CyclingDeck.h"
#include "rules/battlefield/PseudoEntity.h"

namespace Vesk {

class ShrinePseudoEntity : public PseudoEntity {
public:
    static constexpr int IdolSlots = 4;

    void Initialize();
    // To be stepped by hand: each step introduces the next idol, and the one after the last returns false.
    Routine InitialTurnIterator();
    void EndInitialTurn();
    Routine NewTurn();
    Routine EndTurn();
    void ResetVisuals();

    void RefreshCornerDescription(int idolIndex);
    void WeatherCornerToggler(int idolIndex); // for the corner icons

protected:
    void BuildLayout() override;

private:
    std::vector<CyclingDeck> _Deck; // in the order of the fight's idols
    std::vector<CardPtr> _CurrentCards;

    std::array<Wired<UIDraggableCard>, IdolSlots> _ShrineCards;
    std::array<Wired<Engine::Node>, IdolSlots> _CardDefaultPos; // children of one layout group
    std::array<Wired<Engine::Node>, IdolSlots> _ShrineTopCornerObjects;
    std::array<Wired<Image>, IdolSlots> _ShrineTopCornerImages;
    Wired<Text> _ShrineTopCornerDescription;
    Wired<Engine::Node> _ShrineTopCornerTooltip;
};

} // namespace Vesk
