// The last screen of a run. It turns the run into lasting progress: the hero's experience and levels, and what they
// unlock. The progress is credited as the recap opens and saved with it, so that a run ends once, whether or not the
// player ever reaches this screen; the screen then only shows it.
#pragma once

#include <vector>

#include "core/Singleton.h"

namespace Vesk {

class PlayerEntity;
class UIDraggableCard;
class UIEntitySpriteController;
class UITextNumberChanger;

class UIRunRewards : public Singleton<UIRunRewards> {
public:
    // Credits the finished run to the profile and ends the run there; the caller saves. Only the first call of a scene
    // counts.
    void Credit(bool victory);
    // Takes the hero out of the run and shows what it was credited with.
    void Open();
    void Continue();

    void BuildLayout() override;

private:
    Engine::Node& BuildHero();
    Engine::Node& BuildNotices();

    void CreditLevels();
    void RefreshLevels();
    Routine RefreshExpGained(float startingExp, float endExp, float maxExp);
    void ShowHeroLevel(int level);
    void ShowBar(float fill, std::string_view text);
    void LevelUp(int level);
    void RevealCards(int level);
    void ShowLevelUp();

    Wired<UIEntitySpriteController> _CharacterSprite;
    Wired<Image> _ExpBarFill;
    Wired<Text> _HeroText, _ExpBarText, _NewPassiveText, _EditingText, _NewLevelText, _AetherGains;
    Wired<ClipPlayer> _LevelUpAnimation;
    Wired<Engine::Node> _NewTrinketSlotText, _UICardsPlaceholder, _ContinueButton;
    std::vector<Ref<UIDraggableCard>> _UICards;
    std::vector<Ref<ParticleSystem>> _Confettis;
    Wired<UITextNumberChanger> _RewardGold, _RewardGems, _RewardExperience, _RewardAether;

    Shared<PlayerEntity> _Player;
    bool _IsCredited = false;
    int _ExperienceBefore = 0, _ExperienceAfter = 0; // the hero's totals
};

} // namespace Vesk
