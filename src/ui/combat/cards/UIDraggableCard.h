// The one on-screen card, used by every screen: `Make<UIDraggableCard>(parent, DraggableCardMode::RewardCard)`.
// It is bound to one card at a time. Each group of operations names the file that holds it.
#pragma once

#include "core/Prelude.h"
#include "core/enums/StatusEnums.h"
#include "ui/combat/cards/DraggableCardMode.h"

namespace Vesk {

class UIDraggableCard : public Component {
public:
    static constexpr Vec2 CardSize{240, 336};

    explicit UIDraggableCard(DraggableCardMode mode) : _CardMode(mode) {}

    // ---- Binding and drawing (UIDraggableCard.cpp)

    DraggableCardMode CardMode() const { return _CardMode; }
    const CardPtr& CurrentCard() const { return _CurrentCard; }
    // No card releases the view to its pool.
    void SetCurrentCard(CardPtr card);
    void Activate(bool flipCard = false, bool playAudio = false);
    void DeActivate();
    void ShowBack();
    void ShowFront();
    void SetAlpha(float alpha);
    void Refresh(bool stopAnimation);
    void RefreshCost(bool forceBaseValue);
    void RefreshRarityAndType();
    void RefreshButtons(EditorMode mode, bool canBeAdded);
    void RefreshAlternateArt(AppliedEffectType type);
    void LoadSprite();
    void UnloadSprite();

    // ---- Rules text and glow (CardRulesText.cpp, CardGlow.cpp)

    void RefreshDescription(bool highlightUpgrade);
    void RefreshGlow();
    void ForceGlow(Color color);
    void DisableGlow();
    void DarkenCard();
    void UnDarkenCard();

    // ---- Leaving and changing (CardPileMoves.cpp). Positions are points of the view's parent.

    void FadeoutCard(bool playSound);
    void PlayRemovedAnimation(bool wasPlayed, bool moveUp);
    void Discard(Vec2 position, bool wasJustCreated);
    void ShuffleToDeck(Vec2 position, bool putOnTop, bool wasJustCreated);
    void PutOnTopOfDeck(Vec2 position);
    void UpgradeCardThisCombat();
    void UpgradeCardThisTurn();
    void PlayPopAnimation();
    Routine PlayTransformAnimation(bool fadeIn);
    void StopFade();

    // ---- Input (CardInput.cpp). Positions are screen points.

    void CancelDrag();
    bool IsWithinTargetingWindow(Vec2 position) const;
    void AddToReader();
    void RemoveFromReader();

    Engine::Node& RectTrans() const { return Node(); }
    Engine::Node& Model() const { return *_Model; }
    Ref<Text> PlusAndMinusText() const { return _PlusAndMinusText; }
    Ref<ClipPlayer> CardAnimation() const { return _Animation; }
    Ref<AudioSource> CardAudio() const { return _Audio; }
    bool IsFading() const { return _Fading; }
    bool IsHovered() const { return _IsHovered; }
    bool IsPointerDown() const { return _IsPointerDown; }
    // Whether a fan may lay this view out.
    bool PositionAutomatically() const;

    int CurrentIndex = 0; // its place in a fan
    Vec2 DesiredPosition;
    int DeckEditorPosition = 0;
    bool IsActivated = false;
    bool IsDiscarded = false;         // it has left the hand for a pile
    bool IsBeingDiscarded = false;    // it holds still until it is sent to a pile
    bool IsChosenForDiscard = false;  // it lies in a pick frame
    bool IsBeingChosen = false;       // an offer that is lifted out of its frame
    bool WaitingForTransform = false; // it outlasts its leaving clip, to show what its card turns into

private:
    DraggableCardMode _CardMode;
    CardPtr _CurrentCard;
    Wired<Engine::Node> _Model;
    Wired<Text> _PlusAndMinusText;
    Wired<ClipPlayer> _Animation;
    Wired<AudioSource> _Audio;
    bool _Fading = false;
    bool _IsHovered = false;
    bool _IsPointerDown = false;
};

} // namespace Vesk
