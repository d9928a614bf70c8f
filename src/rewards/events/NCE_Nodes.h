// The nodes of a narrative event: a dialogue offers choices, a choice rolls one of its outcomes, and an outcome leads
// to another dialogue or out of the event.
#pragma once

#include <string>
#include <vector>

#include "core/enums/CardEnums.h"
#include "core/events/AbstractScriptableEvent.h"
#include "core/profile/GlobalCombatAppliedEffect.h"
#include "rewards/outcome/IdolRewards.h"
#include "rules/items/ItemEnums.h"

namespace Vesk {

// A choice's one special condition, cost, effect or filter.
NAMED_ENUM(NCESpecialChoiceType, None = 0, HasATrinketToLose = 1, HasRestSupplies = 2, Lose5HP = 20, Lose50Gold = 21,
           RestMaxMana = 30, RestMaxHP = 31, UpgradeStrikesOnly = 50, UpgradeSpellsOnly = 51, UpgradeSkillsOnly = 52,
           UpgradeManaOnly = 53, UpgradeCommonOnly = 55, CompleteCurrentAdventure = 60, ShowChoiceIDOnce = 101,
           ShowOnly3ChoicesFromMany = 102);

struct NCE_NodeDialogue;

// Each GetErrorMessage tells the first thing that is wrong with how its node is written; it is empty if nothing is.

struct NCE_NodeOutcome {
    std::string GetErrorMessage() const;

    float Chance = 10; // its weight among the outcomes of its choice
    AbstractScriptableEvent* NextEvent = nullptr;
    const Vesk::NCE_NodeDialogue* NCE_NodeDialogue = nullptr;
};

struct NCE_NodeChoice {
    static constexpr int HealthPrice = 5;
    static constexpr int GoldPrice = 50;

    std::string ChoiceMessage() const;
    float GetCumulativeChances() const;
    // Whether some heroes or runs are not offered it.
    bool IsPurple() const;
    bool OpensBrowser() const;
    std::string GetErrorMessage() const;

    std::string NCEChoiceLocalizationId; // names its term, and is what ShowChoiceIDOnce remembers
    NCEChoiceIcon ChoiceIcon = NCEChoiceIcon::Chance;

    // Any one of these four is enough.
    bool ConditionCardTagIsUsed = false;
    CardTag ConditionCardTag = CardTag::None;
    CardType ConditionCardType = CardType::NONE;
    PlayableCharacter ConditionCharacter = PlayableCharacter::NONE;
    int ConditionItemId = 0;
    bool LoseConditionItem = false;
    NCESpecialChoiceType ConditionSpecial = NCESpecialChoiceType::None;

    int InterruptAwardItem = 0;
    int InterruptAwardCard = 0;
    int InterruptAwardEnergy = 0;
    OutcomeCurrencyAmount CurrencyAmount = OutcomeCurrencyAmount::None;
    GlobalCombatAppliedEffect EffectToApply;
    IdolRewardType IdolReward = IdolRewardType::NONE;

    std::vector<NCE_NodeOutcome> NCE_NodeOutcomes;
};

struct NCE_NodeDialogue {
    std::string EventMessage() const;
    std::string GetErrorMessage(bool isFirst) const;

    std::string NCELocalizationId; // names its term
    Sprite EventImage;             // without one, the picture before it stays
    std::vector<NCE_NodeChoice> NCE_NodeChoices;
};

// Where the graph begins, and when a map may draw it.
struct NCE_NodeStart {
    std::string GetErrorMessage() const;

    std::string NCEName; // unique; the run remembers those that it has used
    CombatPlacement Placement = CombatPlacement::Anywhere;
    AreaType Area = AreaType::None;
    bool StartingEvent = false; // takes part in the draw at all
    int MinDepth = 0;
    const Vesk::NCE_NodeDialogue* NCE_NodeDialogue = nullptr;
};

// The term of a dialogue's or a choice's text.
inline std::string EventTerm(const std::string& localizationId) { return "NCE/" + localizationId; }

} // namespace Vesk
