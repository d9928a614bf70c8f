// What a card view does each frame: it fades in, glides to its place, and zooms or settles.
#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "engine/ui/Image.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

using enum DraggableCardMode;

struct Glide {
    float SmoothTime;
    float MaxSpeed;

    // The velocity is carried from frame to frame by the caller, so each motion needs its own
    // variable that outlives the call.
    template <class T>
    T Step(T from, T to, T& velocity) const {
        return SmoothDamp(from, to, velocity, SmoothTime, MaxSpeed, Time::Delta());
    }
};

constexpr float MoveSpeed = 60000 * Time::FixedDelta;
constexpr Glide ViewGlide{0.25f, MoveSpeed * 5};
constexpr Glide ModelGlide{0.08f, MoveSpeed * 15};
constexpr Glide Sinking{0.25f, Infinity};
constexpr Glide Shrinking{0.1f, Infinity};
constexpr Glide ShrinkingAfterUpgrade{0.33f, Infinity};

constexpr float ArrivedWithinSquared = 0.1f;
constexpr float RestingScaleMargin = 0.001f;
constexpr float SmallestZoom = 1.2f;
constexpr float InvitationLift = 50;
constexpr float DepthInHand = 1.1f;
constexpr float DepthOnDisplay = 5.1f;
constexpr float DepthPerCard = 0.1f;

} // namespace

// Moves first and reads the pointer afterwards, so UpdatePressed measures its distance and places
// the arrow from this frame's position. A view that is neither pressed nor hovered settles back to
// normal size. Zooming modes move the model; the others move the whole view.
void UIDraggableCard::Update() {
    if (_IsHidden || !_CurrentCard) return;
    // The sprite is fetched only once the view is drawn, so views outside the screen cost no
    // loading.
    if (!_CardImage->Sprite && Node().Drawn) LoadSprite();
    CountDownTimers();

    if (IsActivated && !IsZooming()) GlideView();
    const bool zooms = IsActivated && IsZooming();
    if (zooms && Utils::IsMobile()) GlideModel();
    if (_IsPointerDown || (zooms && !Utils::IsMobile())) UpdateScale();

    if (_IsPointerDown) {
        UpdatePressed();
    } else if (!_IsHovered) {
        SettleModel();
    }
}

void UIDraggableCard::CountDownTimers() {
    _PopTimer -= Time::Delta();
    _NoZoomTimer -= Time::Delta();
    if (_FadeInTimer <= 0) return;
    _FadeInTimer -= Time::Delta();
    // Alpha rises as the timer runs out: with half of FadeInDuration left it is 0.5. The last step
    // can take the timer below zero, and the clamp then holds alpha at 1.
    SetAlpha(Clamp01(1 - _FadeInTimer / FadeInDuration));
}

// On a phone a pressed card leaves its slot, so that the finger does not cover it. Its target is in world space.
void UIDraggableCard::GlideModel() {
    _Model->SetPosition(ModelGlide.Step(_Model->Position(), DesiredPosition, _CurrentSpeed));
    ExplainOnArrival(DesiredPosition - _Model->Position());
}

void UIDraggableCard::GlideView() {
    // A view on display keeps gliding even when held. A hand or trinket card stops, because the
    // pointer or another rule is placing it.
    if (!IsOnDisplay() && (_IsBeingDragged || IsHeldStill())) return;
    const Vec2 target = DesiredPosition + Vec2{0, InvitesDiscard() ? InvitationLift : 0};
    Vec2& position = Node().AnchoredPosition;
    // _CurrentSpeed is shared with GlideModel. That works because IsZooming lets only one of the
    // two run for a given mode.
    position = ViewGlide.Step(position, target, _CurrentSpeed);
    // Later cards get a larger depth: index 2 in the hand gives 1.1 + 0.2 = 1.3, and on display
    // 5.3.
    Node().Z = (IsOnDisplay() ? DepthOnDisplay : DepthInHand) + DepthPerCard * float(CurrentIndex);

    if (_CardMode == MapMonsterPreviewCard && _IsPointerDown) ExplainOnArrival(target - position);
}

// Cards that gain from being discarded stand out while a discard is asked for.
bool UIDraggableCard::InvitesDiscard() const {
    const CombatManager* combat = Fight();
    if (_CardMode != PlayableCard || !_CurrentCard->HasDiscardInteractions || !combat) return false;
    if (combat->CardDiscarder->CardsLeftToDiscard() <= 0 || combat->Player->IsFrozen()) return false;
    const EffectMode mode = combat->CardDiscarder->CurrentEffectMode();
    return mode == EffectMode::Discard ||
           (mode == EffectMode::DiscardTool && _CurrentCard->CardType() == CardType::Tool);
}

float UIDraggableCard::GetZoomedInSize() const {
    if (!Utils::IsMobile()) return 1.25f;
    switch (_CardMode) {
        case DeckEditorCard: return 2.7f;
        case DecklistCard: return 2.5f;
        default: return 2;
    }
}

float UIDraggableCard::GetCardSizeChangeSpeed() const { return IsPlayable() ? 8 : 5; }

// A card is large while it is being read, and small while it is over the battlefield.
void UIDraggableCard::UpdateScale() {
    // While cards are being chosen in an effect mode that is not a choosing mode, large and small
    // change places. The comparison below covers both: a normal card grows outside the window, a
    // reversed one grows inside it.
    const bool isReversed =
        IsBeingChosen && Fight() && !Utils::GetIsChoosingMode(Fight()->CardDiscarder->CurrentEffectMode());
    const bool grows = isReversed == _IsWithinTargetingWindow;
    const float scale = _Model->Scale.X;
    // Evens out the view's own scale: a zoom of 2 on a view scaled 0.9 becomes 2.1. A zoom of 1.25
    // on a view scaled 1.1 would be 1.15, so the lower limit of 1.2 applies.
    const float zoomed = std::max(SmallestZoom, GetZoomedInSize() - (Node().Scale.X - 1));
    // The max keeps a growing card from shrinking if it is already larger, and the min keeps a
    // shrinking one from growing if it is already below 1.
    const float target = grows ? std::max(scale, zoomed) : std::min(scale, 1.0f);

    const float step = Time::FixedDelta * GetCardSizeChangeSpeed();
    _Model->SetScale(SaveLoad::Data().GetIsHighPerformance() ? target : MoveTowards(scale, target, step));
}

void UIDraggableCard::SettleModel() {
    // Smoothing only creeps towards 1, so within the margin the scale is set to exactly 1. The
    // upgrade flag is cleared there too, and the slower shrink thus lasts for a single return.
    if (const float scale = _Model->Scale.X; scale > 1 + RestingScaleMargin) {
        _Model->SetScale((_WasJustUpgraded ? ShrinkingAfterUpgrade : Shrinking).Step(scale, 1.0f, _HoverZoomSpeed));
    } else {
        _Model->SetScale(1);
        _WasJustUpgraded = false;
    }
    if (Vec2& lift = _Model->AnchoredPosition; _CardMode == PlayableCard && lift.Y > 0) {
        lift = Sinking.Step(lift, Vec2{}, _HoverMoveSpeed);
    }
}

void UIDraggableCard::ExplainOnArrival(Vec2 distanceLeft) {
    const bool hasArrived = distanceLeft.SquaredLength() <= ArrivedWithinSquared;
    // Forces a refresh on the first frame after arriving, so the panel switches to this card.
    // Later frames only move it, and leaving the place arms the forced refresh again.
    if (hasArrived) RefreshKeywordPanel(!_HasRefreshedKeyword);
    _HasRefreshedKeyword = hasArrived;
}

void UIDraggableCard::RefreshKeywordPanel(bool forceRefresh) {
    const auto panel = UIKeywordDescriptionPanel::Instance();
    if (!panel || !_CurrentCard) return;
    // A visible panel keeps its text unless forced, but it follows the model either way.
    if (panel->IsHidden || forceRefresh) panel->Refresh(_CurrentCard, panel->IsHidden, false);
    panel->Node().SetPosition(_Model->Position());
}

} // namespace Vesk
