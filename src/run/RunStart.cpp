// How a run begins: the hero, what the town has given it, the first map and the starting reward.
#include "app/SceneCoordinator.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/PlayerEntity.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"

namespace Vesk {

namespace {

struct Tonic {
    MarketItem Item;
    AttributeType Attribute;
    int Bonus;
};

// GrantAttributes walks this table, so a new tonic with a flat bonus needs only a row. HealthTonic
// is left out because its bonus is first summed with the forge's share of health.
constexpr Tonic Tonics[]{
    {MarketItem::ManaTonic, AttributeType::Mana, 5},
    {MarketItem::RecoveryTonic, AttributeType::Recovery, 8},
    {MarketItem::ShieldTonic, AttributeType::BaseShield, 5},
    {MarketItem::MindTonic, AttributeType::MaxHandSize, 2},
    {MarketItem::ElementalTonic, AttributeType::MaxStatusBonus, 2},
    {MarketItem::SturdyPlate, AttributeType::ShieldGainedBonus, 2},
    {MarketItem::EnergyGem, AttributeType::AllyDamageAndStatus, 3},
};
constexpr int HealthTonicBonus = 25;
constexpr int DeveloperRerollers = 1000;
constexpr int RushRerollers = 2;

void GrantRests() {
    MapIconsManager::Instance()->RemainingRests += ProgressionSettings::Instance()->BonusRestSupplies() +
                                                   (SaveLoad::Data().HasBought(MarketItem::RestSupplies) ? 1 : 0);
}

void GrantAttributes(RunInventory& inventory) {
    const ProgressionSettings& forge = *ProgressionSettings::Instance();
    PlayerEntity& hero = *inventory.CurrentPlayer;
    // The forge's share is worked out before the bonuses below are added, so they do not enlarge
    // it. At a share of 0.1 and 80 health it is 8, and a bought HealthTonic makes that 33.
    const int health = RoundToInt(forge.MaxHealthBonus() * float(hero.GetAttributeValue(AttributeType::Health))) +
                       (SaveLoad::Data().HasBought(MarketItem::HealthTonic) ? HealthTonicBonus : 0);
    for (const Tonic& tonic : Tonics) {
        if (SaveLoad::Data().HasBought(tonic.Item)) inventory.AddAttributeBonus(tonic.Attribute, tonic.Bonus);
    }
    inventory.AddAttributeBonus(AttributeType::Recovery, forge.RecoveryBonus());
    inventory.AddAttributeBonus(AttributeType::Health, health);
    // Comes last, because the bonuses above can raise the maximum and a new hero starts at full
    // health.
    hero.CurrentHealth = hero.MaxHealth();
}

void GrantItems(RunInventory& inventory) {
    for (const MarketItem item : {MarketItem::TimeRock, MarketItem::Converter, MarketItem::Reroller}) {
        if (SaveLoad::Data().HasBought(item)) inventory.MarketBonusItemsCount[item] = 1;
    }
    // This refers to the stored count, so the lines below change the inventory itself. Their order
    // matters: the developer count replaces a bought reroller, and the rush ones come on top. That
    // gives 1000 + 2 with both modes on, and 1 + 2 for a bought one in rush mode alone.
    int& rerollers = inventory.MarketBonusItemsCount[MarketItem::Reroller];
    if (SceneCoordinator::Instance()->DEBUGMODE) rerollers = DeveloperRerollers;
    if (SaveLoad::Data().RushMode) rerollers += RushRerollers;

    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    // An id of 0 or less means no starting item; an unknown one makes at() throw.
    if (adventure && adventure->StartingItemId > 0) {
        const auto* trinket = ResourcesManager::Instance()->TrinketData.at(adventure->StartingItemId);
        inventory.EquipTrinket(MakeShared<Trinket>(trinket), 0);
    }
}

// Half the activated idols, rounded up: 0 gives 0, 1 and 2 give 1, 3 gives 2.
int UpgradesForIdols() { return (int(SaveLoad::Data().ActivatedIdols.size()) + 1) / 2; }

// Quick play makes up for a deck that the player did not build.
void AddQuickplayRewards(OutcomeEvent& reward) {
    const bool drafts = SaveLoad::Data().DraftMode;
    reward.CardRemoves += drafts ? 3 : 2;
    reward.CardRewards += drafts ? 12 : 2;
    reward.ForceRareCardRewards += drafts ? 3 : 0;
    reward.CardUpgrades += UpgradesForIdols();
}

// Rush mode makes up for the fights that it skips.
void AddRushRewards(OutcomeEvent& reward, int depth) {
    const int extra = depth == DeepestDepth ? 1 : 0;
    // These lines add to what is there, as a bought StartingCard or quick play may have come
    // first. With that card and no quick play, the deepest depth gives 1 + 5 + 1 = 7 rare cards.
    reward.ForceRareCardRewards += 5 + extra;
    reward.ForceEpicCardRewards += 3 + extra;
    reward.CardUpgrades += 2 + extra * UpgradesForIdols();
    reward.CardRemoves += 2 + extra;
    reward.DirectEnergyReward += 100;
}

OutcomeEvent StartingReward(int depth) {
    const SaveData& profile = SaveLoad::Data();
    OutcomeEvent reward;
    reward.DirectEnergyReward = ProgressionSettings::Instance()->StartingEnergy();
    if (profile.IsIdolActivated(IdolType::Whiteflame)) reward.IdolCardRewards = 2;
    if (SaveLoad::Data().HasBought(MarketItem::StartingCard)) reward.ForceRareCardRewards = 1;
    if (SaveLoad::Data().HasBought(MarketItem::StartingTrinket))
        reward.DirectItemReward = profile.MarketTrinketOptionId;
    if (profile.Quickplay) AddQuickplayRewards(reward);
    if (profile.RushMode) AddRushRewards(reward, depth);
    return reward;
}

// Each kind of reward that StartingReward can set is listed here. A kind left out would be lost
// whenever it came alone, since StartNewRun would go straight to the map.
bool GivesAnything(const OutcomeEvent& reward) {
    return std::max({reward.DirectEnergyReward, reward.DirectItemReward, reward.CardRewards, reward.IdolCardRewards,
                     reward.CardRemoves, reward.CardUpgrades, reward.ForceEpicCardRewards,
                     reward.ForceRareCardRewards}) > 0;
}

} // namespace

void GameplayCoordinator::StartNewRun() {
    SaveData& profile = SaveLoad::Data();
    // Comes before ChooseCharacter, which sets up the map and starts the area's music.
    CurrentArea = profile.PortalMapData.value_or(PortalMap{}).ChosenFirstArea;
    // A finished step keeps its progress until it is handed in at the guild.
    if (profile.CurrentAdventureProgress < 1) profile.CurrentAdventureProgress = 0;
    ChooseCharacter(SceneCoordinator::Instance()->ChosenCharacterId, FreshSeed, true);

    _StartingEnergyEvent = StartingReward(MaxDepth);
    // Links the reward to the map, so the run has somewhere to go once it is taken. Both events
    // are members because GoTo is given their addresses.
    _StartingEnergyEvent.NextEvent = &_MapEvent;
    if (GivesAnything(_StartingEnergyEvent)) {
        GoTo(&_StartingEnergyEvent);
    } else {
        GoTo(&_MapEvent);
    }
}

// New and resumed runs both come through here. With newMap false the town's gifts are skipped,
// since LoadOngoingRun restores an inventory that already holds them. The inventory must be reset
// and given its hero before anything is granted, as GrantAttributes works on that hero.
void GameplayCoordinator::ChooseCharacter(int id, int seed, bool newMap) {
    RunInventory& inventory = *RunInventory::Instance();
    inventory.Initialize();
    const PlayerStatBlock* hero = ResourcesManager::Instance()->HeroData.at(PlayableCharacter(id));
    inventory.SetCurrentPlayer(MakeShared<PlayerEntity>(hero), newMap);
    inventory.RefreshCardback();
    if (newMap) {
        GrantRests();
        GrantAttributes(inventory);
        GrantItems(inventory);
    }
    MapManager::Instance()->InitializeMap(seed);
    NavManager::Instance()->RefreshMarketItems();
    PlayAreaTrack(MapTrack);
}

} // namespace Vesk
