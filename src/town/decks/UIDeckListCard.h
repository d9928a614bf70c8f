// One row of the deck editor's list: a card's cost, name and number of copies, in the colours of its type and rarity.
#pragma once

#include "core/Prelude.h"
#include "ui/combat/cards/DraggableCardMode.h"

namespace Vesk {

class CardData;
struct DecklistCardData;

class UIDeckListCard : public Component {
public:
    CardData* Data() const { return _Data; }
    void Refresh(const DecklistCardData& deckCard, EditorMode mode);

protected:
    void BuildLayout() override;

private:
    Wired<Image> _CostIcon, _NameBackground, _TypeImage;
    Wired<Text> _CardName, _CostText, _CountText;
    Wired<Engine::Node> _CountBox;
    CardData* _Data = nullptr;
};

} // namespace Vesk
