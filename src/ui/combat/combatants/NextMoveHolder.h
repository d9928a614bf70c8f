// A row of intent icons over a monster, led by the marker of the status that goes with the row.
#pragma once

#include <array>
#include <vector>

#include "ui/combat/combatants/Intents.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {

class NextMoveHolder : public Component {
public:
    NextMoveHolder(Ref<UIEntity> owner, AppliedEffectType marker) : _Owner(owner), _Marker(marker) {}

    // No intents leave the row empty.
    void Show(const std::vector<Intent>& intents, bool withMarker);

    // A plate behind the row keeps it readable in front of a figure.
    void SetBacked(bool isBacked) { _Plate->Drawn = isBacked; }

    std::array<NextMove, UIEntity::IntentSlots> NextMoves{};
    std::array<AppliedEffectType, UIEntity::IntentSlots> NextMoveEffects{};

protected:
    void BuildLayout() override;

private:
    struct Slot {
        Wired<NativeTouchButton> Button;
        Wired<Image> Icon;
        Wired<Image> ScalingIcon;
        Wired<Text> Value;
    };

    Ref<NativeTouchButton> AddHoverTarget(std::string name, Action explain);
    void Draw(Slot& slot, const Intent& intent);
    void HandleNextMoveHoverEnter(int index) const;

    Ref<UIEntity> _Owner;
    AppliedEffectType _Marker;
    std::array<Slot, UIEntity::IntentSlots> _Slots;
    Wired<NativeTouchButton> _NextMoveSpecialIcon;
    Wired<Engine::Node> _Plate;
};

} // namespace Vesk
