#include "core/profile/SaveData.h"

#include "core/ExtensionMethods.h"
#include "core/Utils.h"

namespace Vesk {
namespace {

void RepairSkins(SavedCharacter& hero) {
    constexpr int Skins = SavedCharacter::SkinCount;
    if (hero.CharacterColorArrays.size() != Skins) hero.CharacterColorArrays.assign(Skins, FakeColorArray());
    if (hero.CurrentSkin < 0 || hero.CurrentSkin >= Skins) hero.CurrentSkin = 0;
}

} // namespace

SaveData::SaveData() : UseMobileUI(Utils::IsMobile()) {}

// The other arrays and the lists need no repair: reading keeps every entry that a file holds, and where an array holds
// fewer than when fresh, the fresh ones after them. The hero list is read as long as the file has it, so a short one
// gets fresh heroes, and records beyond the last hero stay.
void SaveData::VerifyInitialization() {
    if (SavedCharacters.size() < HeroSlots) SavedCharacters.resize(HeroSlots);
    Character(FirstHero).Unlocked = true;
    for (SavedCharacter& hero : SavedCharacters) RepairSkins(hero);
    if (Utils::IsMobile()) {
        for (float* volume : {&MusicVolume, &SoundVolume}) {
            if (*volume == DefaultVolume) *volume = MaxVolume;
        }
    }
    MaxUnlockedDepth = std::max(MaxUnlockedDepth, 1);
}

bool SaveData::IsIdolActivated(IdolType idol) const { return Contains(ActivatedIdols, idol); }

bool SaveData::HasBought(MarketItem item) const { return Contains(PurchasedMarketBonuses, item); }

bool SaveData::HasCompleted(AdventureType adventure) const { return Contains(CompletedAdventures, adventure); }

bool SaveData::GetIsHighPerformance() const { return HighPerformanceMode && Utils::IsMobile(); }

} // namespace Vesk
