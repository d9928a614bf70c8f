// A tile of the hero select screen: one hero, or one skin of the chosen hero. A skin's index is the tile's place among
// its siblings.
#pragma once

#include "core/Prelude.h"
#include "core/enums/CombatantEnums.h"

namespace Vesk {

class PlayerStatBlock;

// A guild adventure frees this hero; gold does not.
inline constexpr PlayableCharacter AdventureHero = PlayableCharacter::Caitan;

class UIEntitySelectionIcon : public Component {
public:
    explicit UIEntitySelectionIcon(bool isSkinSelection) : _IsSkinSelection(isSkinSelection) {}

    static inline Event<const PlayerStatBlock*> OnEntityChosen;
    static inline Event<PlayableCharacter, int> OnSkinChosen;

    const PlayerStatBlock* Entity() const { return _CurrentEntity; }
    void SetCharacter(const PlayerStatBlock* hero);
    // Whether the running adventure, if any, lets this hero take part.
    bool AllowCharacter() const;
    // Allowed and unlocked.
    bool IsUsable() const;
    void Refresh();
    void HandleTapped();

protected:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int SkinIndex() const { return Node().SiblingIndex(); }
    void RefreshHero(const PlayerStatBlock* chosenHero);
    void RefreshSkin();
    void ShowPriceTag(std::optional<int> price);
    void HandleSkinSelected(PlayableCharacter hero);
    void HandleEntitySelected(const PlayerStatBlock* hero);

    const bool _IsSkinSelection;
    const PlayerStatBlock* _CurrentEntity = nullptr;
    Wired<Image> _CharacterImage, _FrameImage, _BackgroundImage;
    Wired<Engine::Node> _CostObject, _ChosenGlow, _Padlock;
    Wired<Text> _CostText;
};

} // namespace Vesk
