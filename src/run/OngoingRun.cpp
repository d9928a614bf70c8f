// The run's checkpoint in the profile: written at each arrival at the map, checked, and read back by a resumed run.
#include "app/SceneCoordinator.h"
#include "app/options/SettingsManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplayEventSettings.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/map/MapCreator.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "town/market/UIMarketPanel.h"
#include "town/quests/QuestManager.h"

namespace Vesk {

namespace {

int DrawSeed() { return Random::Range(0, std::numeric_limits<int>::max()); }
// A negative seed stands for none given; 0 and above are kept, which lets a resumed run hold on to
// its seeds.
int OrFresh(int seed) { return seed < 0 ? DrawSeed() : seed; }

// This is a reference to the area's own list, so StoreMap can copy from it and RestoreMap can
// write to it. It belongs to the current area, which must be set before.
std::vector<std::string>& UsedEvents() {
    return GameplayEventSettings::Instance()->CurrentAreaSettings()->AlreadyUsedNCE;
}

// ---- Writing

SavedCardSet CardSetOf(const RunInventory& inventory) {
    SavedCardSet cards;
    for (const CardPtr& card : inventory.CurrentDeck) {
        cards.DeckListIDs.push_back(card->ID());
        // An upgraded card is in both lists. RestoreCards pairs them up by id, one entry for each
        // copy.
        if (card->IsUpgraded()) cards.UpgradedIDs.push_back(card->ID());
    }
    for (const CardPtr& card : inventory.CurrentPool) cards.PoolListIDs.push_back(card->ID());
    return cards;
}

// Empty slots leave no trace, so slot numbers are not kept: trinkets in slots 0 and 2 come back in
// 0 and 1.
std::vector<int> IdsOfItems(const auto& slots) {
    std::vector<int> ids;
    for (const auto& item : slots) {
        if (item) ids.push_back(item->ItemId());
    }
    return ids;
}

void StoreInventory(const RunInventory& inventory, SavedRun& saved) {
    const PlayerEntity& hero = *inventory.CurrentPlayer;
    saved.CurrentCharacter = hero.Character();
    saved.PlayerHealth = hero.CurrentHealth;
    saved.RecoverableHealth = hero.RecoverableHealth;
    saved.CardSet = CardSetOf(inventory);
    saved.EquipmentIds = IdsOfItems(inventory.Equipments);
    saved.TrinketIds = IdsOfItems(inventory.Trinkets);
    saved.Energy = inventory.Energy;
    saved.HasRested = inventory.HasRested;
    saved.QuestsCompletedThisRun = inventory.QuestsCompletedThisRun;
    saved.GlobalCombatAppliedEffects = inventory.GlobalCombatAppliedEffects;
    std::ranges::copy(inventory.Currencies, saved.Currencies.begin());
    std::ranges::copy(inventory.MarketBonusItemsCount, saved.MarketItems.begin());
    // Types and values go into two lists in step; FindFault refuses a run whose lists differ in
    // length.
    for (const auto& [type, value] : inventory.AttributeBonuses) {
        saved.BonusAttributeTypes.push_back(type);
        saved.BonusAttributeValues.push_back(value);
    }
}

void StoreMap(SavedRun& saved) {
    saved.MapSeed = MapCreator::RandomSeed;
    // The map itself is not stored. Its seed builds it again, and RestoreMap lays these states
    // over it by LinearId, so the order of the nodes must match those ids.
    for (const MapNode& node : MapCreatorData::MapNodes) saved.MapNodeStates.push_back(node.CurrentState);
    saved.SeenNCEs = UsedEvents();
    saved.RestRemaining = MapIconsManager::Instance()->RemainingRests;
}

// ---- Checking

// Generates the run's map to see whether the stored states fit it.
std::optional<std::string> FindMapFault(const SavedRun& saved) {
    if (saved.MapSeed < 1) return "its map has no seed";
    try {
        // This replaces the shared MapNodes, so it must not run once the states are restored.
        // LoadOngoingRun has the map set up again from the same seed through ChooseCharacter.
        MapCreator::MapCreation(MapManager::GetMapConfig(), saved.MapSeed);
    } catch (const std::exception& error) {
        return fmt::format("its map cannot be made ({})", error.what());
    }
    if (saved.MapNodeStates.size() != MapCreatorData::MapNodes.size()) return "its node states do not fit its map";
    return {};
}

// Why the run cannot be resumed, if it cannot.
std::optional<std::string> FindFault(const SavedRun& saved) {
    // The first fault found is the one reported. The hero is checked before the profile is asked
    // for that hero's decks. Ids of equipment and trinkets are not looked up, as RestoreItems
    // skips unknown ones with a log line.
    const ResourcesManager& catalogue = *ResourcesManager::Instance();
    const SaveData& profile = SaveLoad::Data();
    if (!catalogue.HeroData.contains(saved.CurrentCharacter)) return "its hero is unknown";
    if (!GameplayEventSettings::Instance()->GetAreaSetting(saved.CurrentArea)) return "its area is unknown";
    const auto decks = std::ssize(profile.Character(saved.CurrentCharacter).CardSets);
    if (!profile.Quickplay && (saved.ChosenDeckId < 0 || saved.ChosenDeckId >= decks)) return "its deck is unknown";
    for (const auto* ids : {&saved.CardSet.DeckListIDs, &saved.CardSet.PoolListIDs}) {
        for (const int id : *ids) {
            if (!catalogue.FindCard(id)) return fmt::format("its card {} is unknown", id);
        }
    }
    if (saved.BonusAttributeTypes.size() != saved.BonusAttributeValues.size()) return "its bonuses do not pair up";
    // RestoreItems gives the trinkets consecutive slots from 0, so more ids than slots would run
    // past the last one.
    if (std::ssize(saved.TrinketIds) > RunInventory::TrinketSlots) return "it has too many trinkets";
    return FindMapFault(saved);
}

// ---- Reading

void RestoreCards(SavedCardSet cards, RunInventory& inventory) {
    const ResourcesManager& catalogue = *ResourcesManager::Instance();
    inventory.CurrentDeck.clear();
    for (const int id : cards.DeckListIDs) {
        const CardPtr card = Card::Create(catalogue.FindCard(id), inventory.CurrentPlayer);
        // Each upgrade is used up by the first copy it fits. A deck of 7, 7 with one upgraded 7
        // gets one upgraded card, not two; hence the erase, and the list taken by value.
        if (const auto upgrade = std::ranges::find(cards.UpgradedIDs, id); upgrade != cards.UpgradedIDs.end()) {
            card->SetIsUpgraded(true);
            cards.UpgradedIDs.erase(upgrade);
        }
        inventory.CurrentDeck.push_back(card);
    }
    inventory.CurrentPool.clear();
    for (const int id : cards.PoolListIDs) inventory.CurrentPool.push_back(Card::Create(catalogue.FindCard(id)));
}

// Takes the item off the run's pile, so that no reward offers it again. Items that are never dealt are only in `all`.
template <class Item>
Shared<Item> TakeItem(int id, std::vector<Shared<Item>>& pile, const std::vector<Shared<Item>>& all) {
    const auto isWanted = [id](const Shared<Item>& item) { return item->ItemId() == id; };
    if (const auto found = std::ranges::find_if(pile, isWanted); found != pile.end()) {
        Shared<Item> item = std::move(*found);
        pile.erase(found);
        return item;
    }
    // An item found here stays in the full list and is shared with it. If neither list holds the
    // id, the caller gets null.
    const auto found = std::ranges::find_if(all, isWanted);
    return found != all.end() ? *found : nullptr;
}

// Its first slot while that is free, and else its last.
ItemSlot SlotFor(const Equipment& item, const RunInventory& inventory) {
    const std::vector<ItemSlot> slots = RunInventory::SlotsFor(item.EquipmentItemData->ItemType);
    // An item with one possible slot gets that slot either way. With two, the first item fills the
    // first slot and the next goes to the last.
    return inventory.Equipments[slots.at(0)] ? slots.back() : slots.front();
}

void RestoreItems(const SavedRun& saved, RunInventory& inventory) {
    MetaInventory& items = *MetaInventory::Instance();
    for (const int id : saved.EquipmentIds) {
        if (const auto item = TakeItem(id, items.ShuffledEquipmentsForARun, items.AllEquipments)) {
            inventory.EquipEquipment(item, SlotFor(*item, inventory));
        } else {
            Log::Error("Equipment with id {0} not found.", id);
        }
    }
    // The slot moves on only when a trinket was found, so an unknown id leaves no gap.
    for (int slot = 0; const int id : saved.TrinketIds) {
        if (const auto item = TakeItem(id, items.ShuffledTrinketsForARun, items.AllTrinkets)) {
            inventory.EquipTrinket(item, slot++);
        } else {
            Log::Error("Trinket with id {0} not found.", id);
        }
    }
}

void RestoreInventory(const SavedRun& saved, RunInventory& inventory) {
    inventory.GlobalCombatAppliedEffects = saved.GlobalCombatAppliedEffects;
    // Not through AddAttributeBonus: a loss of health that only an item makes up for would kill the hero.
    for (std::size_t i = 0; i < saved.BonusAttributeTypes.size(); ++i) {
        inventory.AttributeBonuses[saved.BonusAttributeTypes[i]] += saved.BonusAttributeValues[i];
    }
    inventory.Energy = saved.Energy;
    inventory.QuestsCompletedThisRun = saved.QuestsCompletedThisRun;
    inventory.HasRested = saved.HasRested;
    // The run knows only today's currencies and market items; a snapshot may hold more.
    std::ranges::copy_n(saved.Currencies.begin(), inventory.Currencies.size(), inventory.Currencies.begin());
    std::ranges::copy_n(saved.MarketItems.begin(), inventory.MarketBonusItemsCount.size(),
                        inventory.MarketBonusItemsCount.begin());
    RestoreCards(saved.CardSet, inventory);
    RestoreItems(saved, inventory);

    // Health is set last, so that whatever equipping the items did to it is overwritten by the
    // saved values.
    PlayerEntity& hero = *inventory.CurrentPlayer;
    hero.RecoverableHealth = saved.RecoverableHealth;
    hero.SetCurrentHealthDirectly(saved.PlayerHealth);
}

// A node that has opened its layer to a sideways move is no longer Current, though the hero still stands on it.
const MapNode& FindHerosNode() {
    // This stays at the first node if none was visited. Otherwise the last visited node in list
    // order wins, which is the deepest as long as the list runs along the map's depth.
    const MapNode* deepest = &MapCreatorData::MapNodes.front();
    for (const MapNode& node : MapCreatorData::MapNodes) {
        if (!node.Script) continue;
        if (node.CurrentState == MapNodeState::Current) return node;
        if (node.WasVisited()) deepest = &node;
    }
    return *deepest;
}

void RestoreMap(const SavedRun& saved) {
    for (MapNode& node : MapCreatorData::MapNodes) {
        node.CurrentState = saved.MapNodeStates.at(node.LinearId);
        if (node.Script) node.Script->WasLoaded = true;
    }
    // Needs the states restored above, as FindHerosNode searches by them.
    MapNodeScript::CurrentNode = FindHerosNode().Script;
    UsedEvents() = saved.SeenNCEs;
    MapIconsManager::Instance()->RemainingRests = saved.RestRemaining;
    MapIconsManager::Instance()->SetMapButtonCount();
}

} // namespace

// ReturnToMap calls this once the map has settled. The whole snapshot is built before the profile
// is touched; then the quests are stored and the profile is written in one Save.
void GameplayCoordinator::SaveOngoingRun(FightSeeds seeds) {
    SavedRun saved;
    saved.CombatSeed = OrFresh(seeds.Combat);
    saved.CombatMonsterSeed = OrFresh(seeds.Monster);
    saved.CombatWeatherSeed = OrFresh(seeds.Weather);
    saved.CombatCreationSeed = OrFresh(seeds.Creation);
    saved.CurrentArea = CurrentArea;
    saved.CurrentDepth = CurrentDepth();
    saved.Restarts = Restarts;
    saved.ChosenDeckId = SceneCoordinator::Instance()->ChosenDeckId;
    StoreInventory(*RunInventory::Instance(), saved);
    StoreMap(saved);

    SaveData& profile = SaveLoad::Data();
    // What was bought at the market is spent only once there is a saved run that holds it.
    if (!profile.OngoingRun) {
        profile.PurchasedMarketBonuses.clear();
        UIMarketPanel::RerollMarketItems();
    }
    profile.OngoingRun = std::move(saved);
    QuestManager::Instance()->SaveQuests();
    SaveLoad::Save();
}

void GameplayCoordinator::LoadOngoingRun() {
    // A copy, because dropping the run clears the original and the checkpoint written at the map
    // replaces it.
    const SavedRun saved = *SaveLoad::Data().OngoingRun;
    CurrentArea = saved.CurrentArea;
    if (auto fault = FindFault(saved)) {
        // The saved area may be the unknown one, so the run falls back to a named one.
        CurrentArea = AreaType::MushroomForest;
        StartRoutine(DropOngoingRun(std::move(*fault)));
        return;
    }
    Restarts = saved.Restarts;
    SettingsManager::Instance()->ShowOptionsButton();
    SceneCoordinator::Instance()->ChosenDeckId = saved.ChosenDeckId;
    // The order counts: ChooseCharacter resets the inventory and sets up the map from its seed,
    // and the two restores then fill them in. The market icons are redrawn afterwards because
    // ChooseCharacter drew them before the counts were back.
    ChooseCharacter(int(saved.CurrentCharacter), saved.MapSeed, false);
    RestoreInventory(saved, *RunInventory::Instance());
    RestoreMap(saved);
    NavManager::Instance()->RefreshMarketItems();
    // The stored seeds are passed on, so the checkpoint written on arrival keeps them and the next
    // fight starts from the same ones as before the break.
    StartRoutine(Transition(&_MapEvent, saved.CombatSeed, saved.CombatMonsterSeed, saved.CombatWeatherSeed,
                            saved.CombatCreationSeed));
}

// The reason is taken by value so that it lives in the coroutine, past the end of LoadOngoingRun.
Routine GameplayCoordinator::DropOngoingRun(std::string reason) {
    Log::Error("The saved run was dropped, because {}.", reason);
    SaveLoad::Data().OngoingRun.reset();
    SaveLoad::Save();
    // The scene change that led here may still be running; the town is loaded only after it has
    // ended.
    co_await WaitUntil([] { return !SceneCoordinator::Instance()->IsChangingScene(); });
    SceneCoordinator::Instance()->LoadTownScene(true, 0);
}

// EnterFight calls this when one fight leads to another, as the second would otherwise start from
// the first one's seeds. Only the profile in memory changes here, and value() throws without a
// saved run.
void GameplayCoordinator::RerollSeeds() {
    SavedRun& saved = SaveLoad::Data().OngoingRun.value();
    for (int* seed :
         {&saved.CombatSeed, &saved.CombatCreationSeed, &saved.CombatMonsterSeed, &saved.CombatWeatherSeed}) {
        *seed = DrawSeed();
    }
}

} // namespace Vesk
