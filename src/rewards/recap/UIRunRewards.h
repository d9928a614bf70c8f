// The last screen of a run. It turns the run into lasting progress: the hero's experience and levels, and what they
// unlock.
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
    // Takes the hero out of the run, ends the run in the profile, and saves.
    void Open(bool victory);
    void Continue();

    void BuildLayout() override;

private:
    Engine::Node& BuildHero();
    Engine::Node& BuildNotices();

    void RefreshLevels(int expGained);
    Routine RefreshExpGained(float startingExp, float endExp, float maxExp);
    void ShowHeroLevel();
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
};

} // namespace Vesk
