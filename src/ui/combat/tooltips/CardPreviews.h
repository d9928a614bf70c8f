// The cards that a card creates, summons or turns into, which the tooltip shows beside it one after another.
#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vesk {

class CardData;

struct PreviewData {
    CardData* Data = nullptr;
    bool IsSummon = false; // a move of a summoned combatant
    bool ShouldUpgrade = false;
    CardPtr OriginalCard; // set where the hovered card itself is shown upgraded

    CardPtr MakeCard() const;
};

class CardPreviews {
public:
    // Also follows what the previewed cards create in their turn.
    explicit CardPreviews(CardPtr hovered);

    std::vector<PreviewData> Entries;
    bool CreatesAstralCards = false;

private:
    void AddCardsToPreview(CardData& data);
    void AddAstralCards(const Entity& owner);
    void AddCreated(CardData* data, bool upgraded);
    void AddOther(CardData* data, bool upgraded);
    bool Lists(const CardData& data) const;

    CardPtr _Hovered;
};

} // namespace Vesk
