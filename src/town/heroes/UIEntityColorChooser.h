// The picker of the three colours that a hero's current skin is dyed in. It begins parked.
#pragma once

#include <array>

#include "core/Singleton.h"
#include "rules/combatants/PlayerSpriteSet.h"

namespace Vesk {

class HeroFigure;
class PlayerStatBlock;

class UIEntityColorChooser : public Singleton<UIEntityColorChooser> {
public:
    // The figure tries on the colours as they are picked.
    explicit UIEntityColorChooser(Ref<HeroFigure> figure) : _Figure(figure) {}

    void OpenColorPicker(const PlayerStatBlock* hero);
    void OnChosenColorTapped(int index);
    // The index is into the palette.
    void ChooseColor(int index);
    void DefaultColors();
    void Done();
    void Cancel();

protected:
    void BuildLayout() override;

private:
    void ShowColors(const SkinColors& colors);
    void Close();

    Ref<HeroFigure> _Figure;
    std::array<Wired<Image>, 3> _ChosenColorImages, _ChosenColorFrames;
    SkinColors _ChosenColors;
    int _CurrentColorIndex = 0;
    const PlayerStatBlock* _CurrentEntity = nullptr;
};

} // namespace Vesk
