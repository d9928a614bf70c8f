// One reward screen: what it gives, and where the run goes afterwards.
#pragma once

#include "core/enums/TownEnums.h"
#include "core/events/AbstractScriptableEvent.h"
#include "core/profile/GlobalCombatAppliedEffect.h"
#include "rules/items/ItemEnums.h"

namespace Vesk {

class OutcomeEvent : public AbstractScriptableEvent {
public:
    OutcomeEvent() : AbstractScriptableEvent(ScreenType::Outcome) {}

    void ReadContent(ContentTable& table);

    OutcomeCurrencyAmount MetaCurrencyReward = OutcomeCurrencyAmount::None; // gold and aether
    OutcomeCurrencyAmount MetaExperienceReward = OutcomeCurrencyAmount::None;
    OutcomeCurrencyAmount EnergyReward = OutcomeCurrencyAmount::None;
    GlobalCombatAppliedEffect AppliedEffect;
    MarketItem MarketItemReward = MarketItem::NONE;
    int CardUpgrades = 0;
    int CardRemoves = 0;
    int CardRewards = 0; // offers, of which one card each is taken
    int HPReward = 0;
    int MaxHPReward = 0;
    int MaxManaReward = 0;
    int DirectEnergyReward = 0;       // on top of EnergyReward
    int DirectItemReward = 0;         // an item's id
    int DirectCardReward = 0;         // a card's id
    bool MapHorizontalReward = false; // one sideways move on the map
    AbstractScriptableEvent* NextEvent = nullptr;

    // Further offers, from the charred, rare and epic pools. Only a run's starting reward has them.
    int IdolCardRewards = 0;
    int ForceRareCardRewards = 0;
    int ForceEpicCardRewards = 0;
};

} // namespace Vesk
