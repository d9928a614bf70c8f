// An animated bar that follows one value of a combatant, such as its health, mana or frost.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UIHealthBar : public Component {
public:
    EntityPtr Entity() const { return _Entity; }
    void SetEntity(EntityPtr entity);

    void SetCurrentValue(int value, bool immediate);
    void ResetValue();
    void SetPreviewValue(int value);
    void ResetPreviewValue();
    void ForceShow();
    void TryHide();

    bool ShouldShow = false; // keeps a status bar visible while it is empty

private:
    EntityPtr _Entity;
};

} // namespace Vesk
