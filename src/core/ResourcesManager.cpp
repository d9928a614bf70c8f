/*
 * Indexes content definitions by id and tracks the pictures and effect templates in use. Reset
 * rebuilds the index and then refreshes the unlocks and first decks that depend on it. Card art
 * and dynamic sprites are counted by path, so each load must be matched by one unload. Entity
 * sprites stay cached until they are dropped together. The caches are shared by the whole file,
 * not held by the manager, which lets the static loaders work without an instance.
 */
#include "core/ResourcesManager.h"

#include "core/content/ContentLibrary.h"
#include "core/profile/SaveLoad.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/InventoryItemData.h"
#include "ui/combat/cards/UICardVFX.h"

namespace Vesk {
namespace {

// Counts the users of each picture, and releases a picture with its last user.
class LentSprites {
public:
    // An empty sprite is passed through uncounted, and Return ignores it likewise.
    Sprite Lend(Sprite sprite) {
        if (sprite != Sprite()) ++_Users[sprite.Path()];
        return sprite;
    }

    void Return(const Sprite& sprite) {
        if (sprite == Sprite()) return;
        const auto users = _Users.find(sprite.Path());
        // After two loans the first return lowers the count from 2 to 1 and stops; the second
        // reaches 0 and unloads. A path with no open loan is ignored.
        if (users == _Users.end() || --users->second > 0) return;
        _Users.erase(users);
        sprite.Unload();
    }

private:
    std::map<std::string, int> _Users;
};

struct Caches {
    LentSprites UsedCardsSpritesCount;
    LentSprites DynamicSprites;
    std::map<std::string, Sprite> UsedEnemySprites;
    std::map<int, const UICardVFX*> CardVFXData;
} caches;

const ResetWithWorld resetCaches([] { caches = {}; });

// Of two definitions with one id, the first is kept.
template <class T, class Dictionary, class Id>
void IndexAll(Dictionary& dictionary, Id idOf, std::string_view kind) {
    dictionary.clear();
    for (T* definition : Content().All<T>()) {
        const auto id = std::invoke(idOf, *definition);
        if (static_cast<int>(id) == CardData::NoCard) continue; // A monster's move, known only to its monster.
        // emplace does not overwrite, so the later duplicate is only logged.
        if (!dictionary.emplace(id, definition).second) Log::Error("Duplicate {} ID found:{}", kind, id);
    }
}

} // namespace

void ResourcesManager::Awake() {
    Localization::LanguageChangedEvent().Add(this, [this] { ResetCardText(); });
}

void ResourcesManager::Reset() {
    _IsInit = false;
    caches.UsedCardsSpritesCount = {};
    UnloadAllCardsVFX();
    Initialize();
}

// The indexes must come first: RefreshUnlocked walks CardData and CreateFirstDecks walks HeroData.
void ResourcesManager::Initialize() {
    IndexAll<EquipmentItemData>(EquipmentData, &EquipmentItemData::ItemId, "Equipment");
    IndexAll<TrinketItemData>(TrinketData, &TrinketItemData::ItemId, "Trinket");
    IndexAll<Vesk::CardData>(CardData, &Vesk::CardData::CardID, "Card");
    IndexAll<PlayerStatBlock>(HeroData, &PlayerStatBlock::Character, "Hero");
    RefreshUnlocked();
    CreateFirstDecks();
    _IsInit = true;
}

SavedCardSet ResourcesManager::StartingDeckOf(const PlayerStatBlock& hero) {
    SavedCardSet deck{.SpriteId = hero.DefaultDeckIconId, .DeckName = Translate("Editor/Editor_DefaultDeck")};
    for (const DecklistCardData& row : hero.StartingCardsList) {
        // The deck lists one id per copy, so a row with Count 3 adds its id three times. Rows
        // without a card are skipped.
        if (row.Data) deck.DeckListIDs.insert(deck.DeckListIDs.end(), row.Count, row.Data->CardID);
    }
    for (const Vesk::CardData* card : hero.CardPool) {
        if (card) deck.PoolListIDs.push_back(card->CardID);
    }
    return deck;
}

void ResourcesManager::CreateFirstDecks() const {
    bool anyCreated = false;
    for (const auto& [character, hero] : HeroData) {
        auto& decks = SaveLoad::Data().Character(character).CardSets;
        // A hero with any deck is left alone, so repeated calls add nothing.
        if (!decks.empty()) continue;
        decks.push_back(StartingDeckOf(*hero));
        anyCreated = true;
    }
    // Saves once after the loop, and only if a deck was added.
    if (anyCreated) SaveLoad::Save();
}

CardData* ResourcesManager::FindCard(int id) const {
    const auto card = CardData.find(id);
    return card != CardData.end() ? card->second : nullptr;
}

void ResourcesManager::RefreshUnlocked() {
    for (const auto& [id, card] : CardData) card->RefreshUnlocked();
}

// The texts are cached again as they are next asked for.
void ResourcesManager::ResetCardText() {
    for (const auto& [id, card] : CardData) card->ResetText();
}

// Searches the content directly, not the CardData index. An unknown id gives an empty sprite that
// opens no loan.
Sprite ResourcesManager::LoadCardSprite(int id, bool altArt) {
    const auto* card = Content().Find<Vesk::CardData>(id);
    return card ? caches.UsedCardsSpritesCount.Lend(altArt ? card->AltArt : card->Art) : Sprite();
}

void ResourcesManager::UnloadCardSprite(const Sprite& sprite) { caches.UsedCardsSpritesCount.Return(sprite); }

Sprite ResourcesManager::LoadEntitySprite(const std::string& filename) {
    // Builds the sprite on the first request for a filename; later requests get the stored one.
    return caches.UsedEnemySprites.try_emplace(filename, filename).first->second;
}

void ResourcesManager::UnloadAllEntitySprites() {
    for (const auto& [path, sprite] : caches.UsedEnemySprites) sprite.Unload();
    caches.UsedEnemySprites.clear();
}

// Neither counted nor cached, so UnloadAllEntitySprites does not reach it.
Sprite ResourcesManager::LoadPlayerSprite(const std::string& filename) { return Sprite(filename); }

Sprite ResourcesManager::LoadDynamicSprite(const std::string& path) { return caches.DynamicSprites.Lend(Sprite(path)); }

// A new Sprite will do, because loans are found by path.
void ResourcesManager::UnloadDynamicSprite(const std::string& path) { caches.DynamicSprites.Return(Sprite(path)); }

const UICardVFX* ResourcesManager::LoadCardVFX(int id) {
    const auto [cached, isNew] = caches.CardVFXData.try_emplace(id);
    // A null result is stored too, so an id without a template is searched for only once until the
    // cache is cleared.
    if (isNew) cached->second = UICardVFX::FindTemplate(id);
    return cached->second;
}

void ResourcesManager::UnloadAllCardsVFX() { caches.CardVFXData.clear(); }

} // namespace Vesk
