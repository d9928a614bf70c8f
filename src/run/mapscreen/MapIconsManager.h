// What stands around the map: the run's rests, the objectives of its adventure, and the statuses of its coming fights.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class FloatingTip;
class NativeTouchButton;

class MapIconsManager : public Singleton<MapIconsManager> {
public:
    struct RestHealing {
        int Percent, Amount, MaxHealth;
    };

    static RestHealing HealthToRestoreOnRest();

    void NewMap();
    // Shows RemainingRests.
    void SetMapButtonCount();
    void DismissRest();
    void Refresh();

    int RemainingRests = 1;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    struct MapEffectIcon {
        Ref<Engine::Node> MainObject;
        Ref<Image> EffectImage;
        Ref<Text> EffectDuration;
        Ref<FloatingTip> Description;
    };

    void BuildRest();
    void BuildRestOffer();
    void BuildObjectives();
    void BuildEffectIcons();

    void ClickOnRest();
    void ConfirmRest();
    void HandleQuestObjectiveTapped();
    void AdviseRest(bool advises);
    void RefreshObjectives();
    void RefreshEffects();

    Wired<Engine::Node> _Footer; // the camp and the effects, which make way for the spyglass
    Wired<Text> RestCountText;
    Wired<Text> RestConfirmText;
    Wired<Engine::Node> RestConfirmContainer;
    Wired<Engine::Node> RestGlow;
    Wired<NativeTouchButton> RestMapButton;
    Wired<ClipPlayer> RestAnimation;
    Wired<Engine::Node> QuestHelperPanel;
    Wired<Engine::Node> QuestHelperPanelImage; // the part that slides
    Wired<Text> QuestTextList;
    std::vector<MapEffectIcon> MapEffectIcons;
};

} // namespace Vesk
