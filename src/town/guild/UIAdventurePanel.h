// One adventure's tile in the guild's list.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

struct AdventureData;
class NativeTouchButton;

class UIAdventurePanel : public Component {
public:
    void Initialize(const AdventureData& step);
    void RefreshBackgroundPanel();
    void HandleClicked();

protected:
    void BuildLayout() override;

private:
    Wired<Text> _AdventureName;
    Wired<Text> _Standing;
    Wired<Image> _AdventureImage;
    Wired<Image> _Background;
    // Active while this tile's step is the one selected in the guild panel.
    Wired<Engine::Node> _Selection;
    Wired<NativeTouchButton> _Button;
    // Not owned. It is null until Initialize, which must come before RefreshBackgroundPanel.
    const AdventureData* _CurrentAdventure = nullptr;
};

} // namespace Vesk
