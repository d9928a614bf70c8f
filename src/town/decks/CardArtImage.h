// Shows a card's art in a thin frame, as the icon of a deck. It borrows the art only while it is enabled.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class CardArtImage : public Component {
public:
    static constexpr int NoCard = -1;

    int Card() const { return _Id; }
    void SetCard(int id);

protected:
    void BuildLayout() override;
    void OnEnable() override { Borrow(); }
    void OnDisable() override { GiveBack(); }

private:
    void Borrow();
    void GiveBack();

    Wired<Image> _Image;
    int _Id = NoCard;
};

} // namespace Vesk
