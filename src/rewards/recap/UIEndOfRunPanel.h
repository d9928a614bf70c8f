// The recap of a finished run: how it ended, against whom, and with what. Here the run ends in the profile: a victory's
// bonus is paid and the whole run credited, once, and saved.
#pragma once

#include <vector>

#include "core/Singleton.h"

namespace Vesk {

class EndOfRunEvent;
class EnemyStatBlock;
class UIEntityEquipmentDisplayer;

class UIEndOfRunPanel : public Singleton<UIEndOfRunPanel> {
public:
    // Fills the screen; the first time, ends the run in the profile and saves it.
    void Refresh(const EndOfRunEvent* endOfRunEvent);
    void RefreshDeckList();
    void Continue();
    void HideNewDepthPanel();

    void BuildLayout() override;

private:
    static constexpr Vec2 EnemySize{620, 520};

    void BuildEnemy();
    void BuildHeroPanel();
    void BuildDeckPanel();
    void BuildNewDepthNotice();

    void ShowRun();
    void ShowIdols();
    void ShowEnemy(const EnemyStatBlock* enemy);
    void ShowNewDepth();
    void EndRun();

    Wired<UIEntityEquipmentDisplayer> _EquipmentDisplayer;
    Wired<Text> _HeroName, _TitleText, _SubtitleText, _DeckName, _DeckList1, _RestartText, _NewDepthTitle;
    Wired<Image> _HeroPortrait;
    Wired<Image> _EnemySprite, _EnemyDetails, _EnemyOutline, _EnemyShadow;
    Wired<Engine::Node> _EnemyLight, _NewDepthPanel, _VictoryLight, _NoEnemy;
    std::vector<Ref<Image>> _ShrineIcons;
    bool _Victory = false;
    bool _HasEndedRun = false;
};

} // namespace Vesk
