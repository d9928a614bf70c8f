// A number or a few words that pop up over a combatant, or stand there as the preview of an aimed card.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/enums/CombatantEnums.h"

namespace Vesk {

class CardEffect;

class UIDamageNumber : public Component {
public:
    // Gains of mana in quick succession add up to one number.
    void DamageTaken(int value, DamageNumberType type);
    void EffectAdded(int value, DamageNumberType type, std::string textValue);
    // `position` counts the previews that stand above this one.
    void SetPreviewValue(int value, int count, DamageNumberType type, const CardEffect* effect, int position,
                         std::string forceText);
    void Begin();
    void Reset();
    // Hides the number, which frees it for the next change.
    void OnAnimationEnded();

    const CardEffect* PreviewEffect = nullptr;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    void RefreshText(bool preview);
    std::string Wording(bool preview) const;
    void SetFontScale(float scale);

    Wired<ClipPlayer> _Animation;
    Wired<Text> _Text;
    DamageNumberType _CurrentType = DamageNumberType::Hit;
    int _NumberValue = 0;
    int _Count = 1;
    bool _Random = false;
    std::string _TextValue;
    float _LifetimeTimer = 0;
    float _Sideways = 0;
};

} // namespace Vesk
