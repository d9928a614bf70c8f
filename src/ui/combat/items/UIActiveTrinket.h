// The icon of a trinket that carries a card, which can be dragged out of it and played once a fight.
#pragma once

#include "rules/items/Trinket.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class UIDraggableCard;

class UIActiveTrinket : public TouchElement {
public:
    void Refresh(TrinketPtr trinket);
    const CardPtr& Card() const { return _Card; }

    // The card's view takes no touches of its own: these pass them on.
    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;
    void OnPointerDown(Vec2 position, PointerButton button) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;

protected:
    void BuildLayout() override;

private:
    void Spend();

    Wired<UIDraggableCard> _DraggableCard;
    Wired<Image> _Image;
    CardPtr _Card;
};

} // namespace Vesk
