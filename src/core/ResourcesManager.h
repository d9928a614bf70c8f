// The content catalogue: turns stored ids back into definitions, and lends out pictures and effect templates.
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "core/enums/CombatantEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class CardData;
struct EquipmentItemData;
class PlayerStatBlock;
struct SavedCardSet;
struct TrinketItemData;
class UICardVFX;

class ResourcesManager : public Singleton<ResourcesManager> {
public:
    // Indexes the game's content anew, and gives a first deck to each hero who has none.
    void Reset();
    bool IsInit() const { return _IsInit; }

    // Null for an unknown id.
    Vesk::CardData* FindCard(int id) const;

    static SavedCardSet StartingDeckOf(const PlayerStatBlock& hero);
    // Both are due whenever the profile has been replaced.
    void CreateFirstDecks() const;
    void RefreshUnlocked();

    void ResetCardText();

    // Card art is counted: it is released when its last user has unloaded it.
    static Sprite LoadCardSprite(int id, bool altArt = false);
    static void UnloadCardSprite(const Sprite& sprite);

    // Monster sprites are kept until they are all released at once.
    static Sprite LoadEntitySprite(const std::string& filename);
    static void UnloadAllEntitySprites();
    static Sprite LoadPlayerSprite(const std::string& filename);

    // Counted, like card art.
    static Sprite LoadDynamicSprite(const std::string& path);
    static void UnloadDynamicSprite(const std::string& path);

    // Null for an id without a template.
    static const UICardVFX* LoadCardVFX(int id);
    static void UnloadAllCardsVFX();

    std::map<int, const EquipmentItemData*> EquipmentData;
    std::map<int, const TrinketItemData*> TrinketData;
    std::map<int, Vesk::CardData*> CardData;
    std::map<PlayableCharacter, const PlayerStatBlock*> HeroData;

protected:
    void Awake() override;

private:
    void Initialize();

    bool _IsInit = false;
};

} // namespace Vesk
