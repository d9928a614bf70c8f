// One icon of a combatant's status row: the status's picture, its stacks, and a ring when part of it is permanent.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/enums/StatusEnums.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class AppliedEffect;
class UIEntity;

class UIAppliedEffectIcon : public TouchElement {
public:
    explicit UIAppliedEffectIcon(Ref<UIEntity> owner) : _UIEntity(owner) { IsPassiveInput = true; }

    bool Activated() const { return IsActive(); }
    // Pops in at that place of the row.
    void Activate(int index);
    void DeActivate();
    void SetValue(const AppliedEffect& effect);

    // A count that moves away from zero, either way, pops the icon in again.
    static bool FlashesAgain(int shown, int stacks);
    // A count reads as a size, without a sign.
    static std::string StackText(int stacks);

    void OnPointerEnter(Vec2 position) override;
    void OnPointerExit(Vec2 position) override;

protected:
    void BuildLayout() override;

private:
    Ref<UIEntity> _UIEntity;
    Wired<Image> _Icon;
    Wired<Image> _FrontCircle;
    Wired<Text> _Text;
    Wired<ClipPlayer> _FadeIn;
    AppliedEffectType _CurrentEffect = AppliedEffectType::NONE;
    int _CurrentValue = 0;
};

} // namespace Vesk
