/*
 * Adds a card flagged as new to the saved list of ids to dismiss, at most once per id.
 */
#include "ui/combat/cards/NewCards.h"

#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "rules/cards/CardData.h"

namespace Vesk {

void NoteAsSeen(const CardData& card) {
    std::vector<int>& seen = SaveLoad::Data().NewCardIdsToDismissList;
    if (card.NewCard && !Contains(seen, card.CardID)) seen.push_back(card.CardID);
}

} // namespace Vesk
