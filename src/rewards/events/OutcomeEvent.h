// One reward screen: what it gives, and where the run goes from it.
#pragma once

#include "core/enums/TownEnums.h"
#include "core/events/AbstractScriptableEvent.h"
#include "core/profile/GlobalCombatAppliedEffect.h"
#include "rules/items/ItemEnums.h"

namespace Vesk {

class OutcomeEvent : public AbstractScriptableEvent {
public:
    OutcomeEvent() : AbstractScriptableEvent(ScreenType::Outcome) {}

    OutcomeCurrencyAmount MetaCurrencyReward = OutcomeCurrencyAmount::None; // gold and aether
    OutcomeCurrencyAmount MetaExperienceReward = OutcomeCurrencyAmount::None;
    OutcomeCurrencyAmount EnergyReward = OutcomeCurrencyAmount::None;
    GlobalCombatAppliedEffect AppliedEffect;
    MarketItem MarketItemReward = MarketItem::NONE;
    int CardUpgrades = 0;
    int CardRemoves = 0;
    int CardRewards = 0;
    int HPReward = 0;
    int MaxHPReward = 0;
    int MaxManaReward = 0;
    int DirectEnergyReward = 0;
    int DirectItemReward = 0; // an item's id
    int DirectCardReward = 0; // a card's id
    bool MapHorizontalReward = false;
    AbstractScriptableEvent* NextEvent = nullptr;

    // Card offers that only a run's starting reward has.
    int IdolCardRewards = 0;
    int ForceRareCardRewards = 0;
    int ForceEpicCardRewards = 0;

    RECORD_FIELDS(OutcomeEvent, MetaCurrencyReward, MetaExperienceReward, EnergyReward, AppliedEffect, MarketItemReward,
                  CardUpgrades, CardRemoves, CardRewards, HPReward, MaxHPReward, MaxManaReward, DirectEnergyReward,
                  DirectItemReward, DirectCardReward, MapHorizontalReward, NextEvent);
};

} // namespace Vesk
