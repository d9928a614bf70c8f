// Which cards the browser lists, and in what order: the state of its filter, search and sort controls.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/CardEnums.h"
#include "ui/combat/cards/DraggableCardMode.h"

namespace Vesk {

NAMED_ENUM(EditorSortingMode, Mana = 0, Rarity = 1, New = 2, Type = 3, Name = 4, COUNT = 5);

struct CardFilters {
    std::vector<CardPtr> Apply(std::vector<CardPtr> cards) const;

    // A direction of 1 or more steps forward, any other backward.
    void CycleOrigin(int direction);
    void CycleType(int direction);
    void CycleSort(int direction);
    // Lets every card through again. The order stays.
    void Clear();

    std::string OriginLabel() const;
    std::string TypeLabel() const;
    std::string SortLabel() const;

    EditorMode Mode = EditorMode::DeckEditor;
    CardOrigin Hero = CardOrigin::Generic; // whose cards are browsed; Generic for the whole collection
    bool SortsByBaseCost = false;

    CardOrigin Origin = CardOrigin::NONE; // NONE and the empty search keep all
    CardType Type = CardType::NONE;
    std::string Search;
    EditorSortingMode Sorting = EditorSortingMode::Rarity;

private:
    bool IsEditor() const { return IsAnyOf(Mode, EditorMode::DeckEditor, EditorMode::PoolEditor); }
    bool SuitsMode(const Card& card) const;
    bool ComesBefore(const Card& a, const Card& b) const;
    std::vector<CardOrigin> OriginChoices() const;
};

} // namespace Vesk
