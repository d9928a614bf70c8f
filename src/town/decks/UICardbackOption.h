// One tile of the card back chooser.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

struct CardbackData;

class UICardbackOption : public Component {
public:
    void Activate(const CardbackData& cardback, bool isSelected);

protected:
    void BuildLayout() override;

private:
    void HandleIconTapped() const;
    void HandleBuyTapped() const;
    void HandleLockedTapped() const;

    Wired<Image> _Image, _Frame;
    Wired<Engine::Node> _BuyButton, _LockedButton, _Tick;
    // The card back from the last Activate, and the id that the tap handlers report. It is
    // meaningful only once Activate has run.
    int _ID = 0;
};

} // namespace Vesk
