// A run that has reached its first map, with a pool and items enough for every kind of reward.
#pragma once

#include "core/ResourcesManager.h"
#include "core/content/ContentLibrary.h"
#include "core/events/CombatEvent.h"
#include "engine/ui/Text.h"
#include "rewards/MetaInventory.h"
#include "rewards/events/OutcomeEvent.h"
#include "rewards/outcome/OutcomeManager.h"
#include "rules/cards/Card.h"
#include "support/RunFixture.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {

class RewardFixture : public RunFixture {
protected:
    // The pool has six cards of each kind, with the ids from these up.
    static constexpr int Commons = 9300, Rares = 9310, Epics = 9320, CommonMana = 9330, RareMana = 9340;
    static constexpr int Legendary = 9350, MonsterCard = 9351, IdolCard = 9352, WeatherCard = 9353;
    static constexpr int Coat = 9101, Charm = 9201, Fang = 9202, Bell = 9203;

    RewardFixture();

    static OutcomeManager& Rewards() { return *OutcomeManager::Instance(); }
    static ItemPtr Item(int id) { return MetaInventory::Instance()->FindItem(id); }
    static int& Held(MarketItem item) { return Inventory().MarketBonusItemsCount[item]; }
    static CardPtr NewCard(int id) { return Card::Create(ResourcesManager::Instance()->FindCard(id)); }
    static void Wear(int trinketId, int slot);

    // Opens the reward screen on a reward with those keys.
    void Reward(std::string_view keys, const CombatEvent* fight = nullptr);
    // Taps, and lets the next page come in.
    void Choose(const std::string& name);
};

} // namespace Vesk
