// The narrative event screen. It plays one event at a time, with a random stream of that event's own, so that the same
// seed and the same picks give the same story.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Vesk {

class IAbstractEvent;
class InventoryItem;
class NativeTouchButton;
class TextVertexAlphaAppearEffect;
struct NCE_NodeChoice;
struct NCE_NodeDialogue;
struct NCE_NodeOutcome;

struct NCEChoiceListItem {
    Ref<Engine::Node> ChoiceContainer;
    Ref<Text> ChoiceText;
    Ref<NativeTouchButton> ChoiceButton;
};

struct ChoiceConditions {
    bool IsConditional = false;
    bool IsAvailable = false; // matters only if it is conditional
    std::string Text;         // why it is offered, or what it costs
};

class NCEManager : public Singleton<NCEManager> {
public:
    static constexpr int ChoiceRows = 5;

    // Takes a NonCombatEventCanvas or a bare NCE_Canvas.
    void StartNCE(const IAbstractEvent* nce, int seed);
    void ShowMainData();
    // May draw from the event's stream.
    ChoiceConditions GetChoiceConditions(const NCE_NodeChoice& choice);

    void ChoiceSelected(int choiceIndex);
    // Brings the screen back and carries on with the choice. The card browser and the reward screen call it when done.
    void NCEChoiceContinue();

    void ClickIntercept() { ClickAnywhereInterruptAnimations(); }
    // True when the press was spent on hurrying the panel in.
    bool ClickAnywhereInterruptAnimations();

    const NCE_NodeDialogue* CurrentDialogue() const { return _CurrentNCEData; }
    // In the order of their rows.
    const std::vector<const NCE_NodeChoice*>& CurrentChoices() const { return _NCECurrentChoiceList; }

    Wired<Text> TextEvent;
    Wired<Image> ImageEvent;
    std::vector<NCEChoiceListItem> SpecialChoiceList; // the same rows, in the colour of conditional choices
    std::vector<NCEChoiceListItem> ChoiceList;

    void BuildLayout() override;

private:
    static constexpr auto FadeInClip = "NCEFadeIn";

    void KeepThreeChoices();
    void ShowChoices();
    void TestSpecialCondition(const NCE_NodeChoice& choice, ChoiceConditions& conditions);

    // ---- Carrying out a choice (ChoiceResolution.cpp)
    Routine ChoiceHandler(int choiceIndex);
    Routine LetPlayerPickCard(const NCE_NodeChoice* choice);
    void PayFor(const NCE_NodeChoice& choice);
    Routine GiveAwards(const NCE_NodeChoice* choice);
    void ApplyAfterEffects(const NCE_NodeChoice& choice);
    const NCE_NodeOutcome& RollOutcome(const NCE_NodeChoice& choice);
    void Follow(const NCE_NodeChoice& choice, const NCE_NodeOutcome& outcome);

    Wired<TextVertexAlphaAppearEffect> _TextEffect;
    Wired<ClipPlayer> _NCEStuffAppearAnimation;

    const NCE_NodeDialogue* _CurrentNCEData = nullptr;
    Shared<InventoryItem> _CurrentTargetItem; // the trinket drawn as a price
    std::string _DisabledChoiceID;
    SeededRandom _NCERandom{0};
    std::vector<const NCE_NodeChoice*> _NCECurrentChoiceList;
    std::shared_ptr<Routine> _CurrentChoiceHandler;
    bool _IsStepping = false;
    bool _IsResumeDue = false; // a screen handed back before the choice had paused for it
};

} // namespace Vesk
