// The step in which an effect has the player pick cards from the hand, or choose one of several new cards.
// `Make<UICardDiscarder>(parent)` covers its parent; make it before the hand, so that cards lie over it.
#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/EffectEnums.h"

namespace Vesk {

class CardEffect;
class UIDraggableCard;

class UICardDiscarder : public Component {
public:
    using Views = std::vector<Ref<UIDraggableCard>>;
    // Hears whether a card that is not temporary was discarded.
    using Callback = std::function<void(bool)>;

    // Whether the step is open. The node itself is always active.
    bool IsActive() const { return _IsActive; }
    int CardsLeftToDiscard() const { return _CardsToDiscard - int(_DiscardedCards.size()); }
    EffectMode CurrentEffectMode() const { return _EffectMode; }
    bool IsChoosingCards() const;

    // Applies a line to cards of the hand, asking which when there is a choice. Without a line, the count and the
    // mode are the forced ones.
    Routine Activate(const CardEffect* effect, CardPtr castingCard, Callback callback = {}, int forceCount = 0,
                     EffectMode forceMode = EffectMode::NONE);
    Routine ActivateChoice(Views cardsToShow, EffectMode mode);
    void DeActivate();

    // The card views report the player's moves through these.
    Routine AddCardToDiscard(Ref<UIDraggableCard> view);
    void AddCardToChoice(Ref<UIDraggableCard> view);
    void RemoveCard(UIDraggableCard& view);
    void OnCardChosen(UIDraggableCard& view);

protected:
    void BuildLayout() override;
    void Awake() override { DeActivate(); }

private:
    using Cards = std::vector<CardPtr>;

    int CountToPick(int forceCount) const;
    void ShowPrompt(int count);
    void ShowPrompt(const std::string& text, std::string_view hintTerm);
    void ClearPrompt();
    bool MayBePicked(const Card& card) const;
    bool IsImproving() const;
    Cards DarkenAllButCandidates() const;
    void Open(int frames);
    void ShowFrames(int count);
    Routine ShowDiscardFrames(int count);
    Routine ShowChooseFrames(Views offers);
    std::size_t TakeSlot(Ref<UIDraggableCard> view);
    void MoveToFrame(UIDraggableCard& view, std::size_t frame) const;

    // What each mode does (PickEffects.cpp)
    Routine ApplyWithoutAsking(Cards candidates, int count);
    Routine ApplyToPicks();
    Routine ApplyToPick(Ref<UIDraggableCard> view);
    Routine DiscardAtRandom(Cards hand, int count);
    Routine SendWholeHandAway();
    Routine Copy(CardPtr card) const;
    Routine Transform(CardPtr card) const;
    void Improve(Card& card) const;
    void PutInStasis(const CardPtr& card) const;
    void SetConditionFulfilled(bool fulfilled) const;
    void CountCostOf(const Card& card) const;
    void ReportStasisCards() const;

    Wired<Engine::Node> _Background;
    Wired<Engine::Node> _PromptStage;
    Wired<Text> _Text;
    Wired<Text> _Hint;
    Wired<Engine::Node> _FrameRow;
    std::vector<Ref<Engine::Node>> _DiscardFrames;

    Views _DiscardedCards; // the picks, or the offers, by frame; a lifted offer leaves its slot empty
    int _CardsToDiscard = 0;
    const CardEffect* _CurrentEffect = nullptr;
    CardPtr _CastingCard; // none for the discard at the start of a turn
    EffectMode _EffectMode = EffectMode::NONE;
    bool _IsActive = false;
    bool _HasDiscardedNonTemporaryCards = false;
};

} // namespace Vesk
