// A building of the town. It opens its panel, is grey while locked, and sparkles when something waits inside.
#pragma once

#include "core/IHideableElement.h"
#include "core/Prelude.h"
#include "core/enums/Enum.h"

namespace Vesk {

class NativeTouchButton;

NAMED_ENUM(Building, NONE = 0, GuildHall = 1, Forge = 2, Board = 3, Market = 4, Shrine = 5);

class UITownBuildingButton : public Component, public IHideableElement {
public:
    explicit UITownBuildingButton(Building type) : _BuildingType(type) {}

    void OnShown() override;
    void OnHidden() override;

protected:
    void BuildLayout() override;
    void Start() override;

private:
    void Refresh();
    void HandleClicked();

    Building _BuildingType;
    Wired<Image> _Image;
    Wired<NativeTouchButton> _Button;
    Wired<ParticleSystem> _Particles;
    Wired<Engine::Node> _CompletedMark;
    Wired<Engine::Node> _Lock;
};

} // namespace Vesk
