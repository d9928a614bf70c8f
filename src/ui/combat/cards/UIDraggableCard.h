// The one on-screen card, used by every screen: `Make<UIDraggableCard>(parent, DraggableCardMode::RewardCard)`.
// It shows one card at a time, and nothing without one. Each group of operations names the file that holds it.
//
// Its own node is what layouts place and the pointer hits; the model inside it zooms, tilts and lifts. While it is
// activated, a view of a mode that does not zoom glides to `DesiredPosition`, at first the middle of its parent.
// The zooming modes (editor, reward, decklist) activate themselves while they zoom: just give those a card.
#pragma once

#include <optional>

#include "core/IHideableElement.h"
#include "core/enums/StatusEnums.h"
#include "engine/assets/Sprite.h"
#include "ui/combat/cards/DraggableCardMode.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class CombatManager;
class NativeTouchButton;
class UIEntity;

class UIDraggableCard : public TouchElement, public IHideableElement {
public:
    static constexpr Vec2 CardSize{240, 336};
    // How far the buttons of an editor or decklist card hang below it.
    static constexpr float ButtonsHeight = 60;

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
    void SetAlpha(float alpha) { _Model->Alpha = alpha; }
    void Refresh(bool stopAnimation);
    void RefreshCost(bool forceBaseValue);
    void RefreshRarityAndType();
    void RefreshDescription(bool highlightUpgrade);
    void RefreshButtons(EditorMode mode, bool canBeAdded);
    void RefreshAlternateArt(AppliedEffectType type);
    void LoadSprite();
    void UnloadSprite();
    void OnShown() override;
    void OnHidden() override;

    // ---- The glow (CardGlow.cpp)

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

    void OnPointerDown(Vec2 position, PointerButton button) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;
    void OnPointerEnter(Vec2 position) override { OnPointerEnter(position, false); }
    // Forced, it answers even while the view is fading or has only just appeared.
    void OnPointerEnter(Vec2 position, bool force);
    void OnPointerExit(Vec2 position) override;
    TouchStatus GetTouchStatus() const override;
    void CancelDrag();
    void MarkAsSeen() const;
    bool IsWithinTargetingWindow(Vec2 position) const;

    Engine::Node& RectTrans() const { return Node(); }
    Engine::Node& Model() const { return *_Model; }
    // Only editor and decklist cards have it.
    Ref<Text> PlusAndMinusText() const { return _PlusAndMinusText; }
    // Its clips are "DrawCard", "UsedCard", "RemoveCard", "UpgradeCard" and "ZoomInOut".
    Ref<ClipPlayer> CardAnimation() const { return _Animation; }
    Ref<AudioSource> CardAudio() const { return _Audio; }
    bool IsFading() const { return _Fading; }
    bool IsLeaving() const { return IsDiscarded || _Fading; }
    bool IsHovered() const { return _IsHovered; }
    bool IsPointerDown() const { return _IsPointerDown; }
    bool IsDarkened() const { return _IsDarkened; }
    // Whether a fan may lay this view out.
    bool PositionAutomatically() const { return IsActivated && !IsLeaving() && !IsHeldStill(); }
    float GetZoomedInSize() const;

    int CurrentIndex = 0; // its place in a fan
    Vec2 DesiredPosition;
    int DeckEditorPosition = 0;
    bool IsActivated = false;
    bool IsDiscarded = false;         // it has left the hand for a pile
    bool IsBeingDiscarded = false;    // it holds still until it is sent to a pile
    bool IsChosenForDiscard = false;  // it lies in a pick frame
    bool IsBeingChosen = false;       // an offer that is lifted out of its frame
    bool WaitingForTransform = false; // it outlasts its leaving clip, to show what its card turns into

protected:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float FadeInDuration = 0.15f;

    // The fight's controller, or null.
    static CombatManager* Fight();
    bool IsPlayable() const;
    bool IsZooming() const;
    // A preview or weather card: the mouse only hovers it.
    bool IsOnDisplay() const;
    bool IsHeldStill() const { return IsBeingDiscarded || IsChosenForDiscard; }

    void Unpark();
    void StopAnimation();
    void ResetModel();
    void SetDarkened(bool darkened);
    Sprite LoadArt() const;
    void OnAddTapped();
    void OnRemoveTapped();
    void OnAddCardTapped();
    void OnRemoveCardTapped();

    // UIDraggableCardLayout.cpp
    void BuildFront(Engine::Node& body);
    void BuildButtons();
    void DefineClips(Ref<Engine::Node> body);

    // CardMotion.cpp
    void CountDownTimers();
    void GlideModel();
    void GlideView();
    bool InvitesDiscard() const;
    float GetCardSizeChangeSpeed() const;
    void UpdateScale();
    void SettleModel();
    void ExplainOnArrival(Vec2 distanceLeft);
    void RefreshKeywordPanel(bool forceRefresh);

    // CardInput.cpp
    bool TakesPresses() const;
    bool IsHandLocked() const;
    void PickUp(Vec2 position, bool zooms);
    void DragInsideWindow(Vec2 position);
    void DragOutsideWindow();
    void Drop(Vec2 position);
    void TryToPlay();
    void AbandonPress();
    void UpdatePressed();
    Ref<UIEntity> Taunter() const;
    Vec2 GetCardDetailsPosition() const;
    void RaiseOverSiblings();
    void ReturnAmongSiblings();

    // CardPileMoves.cpp
    void BeginFade();
    bool LeaveHand(bool wasJustCreated);
    void FlyTo(Vec2 position);
    void UpgradeForNow(bool& upgradeFlag);
    void OnFlipAnimation();
    void OnUsedAnimationEnded();
    void OnUpgradeAnimationTrigger();
    void PlayTearSound();

    const DraggableCardMode _CardMode;
    CardPtr _CurrentCard;

    Wired<Engine::Node> _Model;
    Wired<Engine::Node> _CardFront;
    Wired<Engine::Node> _Surface; // the art and the frame, which are faint on a temporary card
    Wired<Engine::Node> _CardBackImage;
    Wired<Image> _CardImage, _TypeFrameImage, _CostIcon, _RarityImage, _CardGlow;
    Wired<Image> _FrozenCardImage, _CharredCardImage, _StasisCardImage, _TemporaryHighlightImage;
    Wired<Image> _DarkenerCard, _DarkenerCost;
    Wired<Text> _CardName, _CostText, _CardTypeText, _DescriptionText;
    Wired<ClipPlayer> _Animation;
    Wired<AudioSource> _Audio;
    Ref<NativeTouchButton> _AddBox, _RemoveBox;
    Ref<Engine::Node> _PlusAndMinusBox, _NewCardBox;
    Ref<Text> _PlusAndMinusText;

    Vec2 _PositionBeforeParking;
    std::optional<int> _OriginalIndex; // among its siblings, while it is raised over them
    Vec2 _CurrentSpeed;
    Vec2 _HoverMoveSpeed;
    float _HoverZoomSpeed = 0;
    float _FadeInTimer = 0;
    float _NoZoomTimer = 0;
    float _PopTimer = 0;
    bool _IsPointerDown = false;
    bool _IsBeingDragged = false; // it follows the pointer
    bool _IsWithinTargetingWindow = false;
    bool _Fading = false;
    bool _WasJustUpgraded = false;
    bool _IsDarkened = false;
    bool _IsHidden = false;
    bool _HasRefreshedKeyword = false;
};

} // namespace Vesk
