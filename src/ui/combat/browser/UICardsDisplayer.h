// The card browser: a paged grid that filters, searches and sorts its own copy of a list of cards.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/enums/CardEnums.h"
#include "ui/combat/cards/DraggableCardMode.h"

namespace Vesk {

class UIDraggableCard;

class UICardsDisplayer : public Component {
public:
    void Open(EditorMode mode, CardOrigin origin, const std::vector<CardPtr>& availableCards, bool refreshFilters,
              bool goBackToNCE, bool showExportButton);
    // Closes the browser, unless an upgrade or a removal is being shown.
    void ClosePanel();
    void Deactivate();

    void OnUpgradeCardTapped(Ref<UIDraggableCard> uiCard);
    void OnRemoveCardTapped(Ref<UIDraggableCard> uiCard);
    // In world space.
    Vec2 GetCardDetailsScreenPosition() const;
};

} // namespace Vesk
