// Sells packs of new cards for aether, and turns their cards over one by one.
#pragma once

#include "core/IHideableElement.h"
#include "core/Singleton.h"
#include "engine/ui/Widget.h"

namespace Vesk {

class CardData;
class NativeTouchButton;
class UIDraggableCard;

class UIPackOpeningPanel : public Singleton<UIPackOpeningPanel>, public IHideableElement {
public:
    bool IsShown = false;

    bool AnimationPlaying() const;
    bool HasCardsToUnlock() const { return !_UnlockableCards.empty(); }
    // There is a card left to find, and aether enough.
    bool CanOpenPack() const;

    void OpenPanel();
    void ClosePanel();
    void OpenPack();

    void OnShown() override;
    void OnHidden() override { IsShown = false; }

protected:
    void BuildLayout() override;
    void Start() override;

private:
    // Where one card of a pack lands. They are in the order in which they turn, left to right.
    struct Place {
        Ref<Engine::Node> Back;
        Ref<UIDraggableCard> View;
        Ref<ParticleSystem> Confetti;
    };

    void BuildPack(Parent stage);
    void BuildPlace(Parent stage, int index);
    void BuildBottomPanel(Parent parent);

    void Refresh();
    // The opened card that the place turns over, or null.
    CardData* OpenedCardAt(std::size_t place) const;
    void FlipCard(std::size_t index);
    void ShowCard(std::size_t index);
    void PlayConfettis();

    Wired<ClipPlayer> _Animation;
    std::vector<Place> _Places;
    Wired<NativeTouchButton> _OpenPackButton;
    Wired<Text> _CostText;
    Wired<Engine::Node> _CannotUnlockCardsObject;
    Wired<Text> _CardsUnlockedText;
    Wired<Image> _UnlockedBar;
    std::vector<CardData*> _OpenedCards;
    std::vector<CardData*> _UnlockableCards;
    int _MaxCardsCount = 0;
};

} // namespace Vesk
