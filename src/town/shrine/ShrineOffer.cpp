// Which idols the shrine has on offer.
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "town/shrine/UIShrinePanel.h"

namespace Vesk {

void UIShrinePanel::RerollIdols() {
    SaveData& profile = SaveLoad::Data();
    if (profile.LockIdols) return;
    std::vector<IdolType> idols;
    for (const IdolType idol : MembersOf<IdolType>()) {
        if (idol != IdolType::NONE) idols.push_back(idol);
    }

    // Only the first `level` entries are visible to the player, so only they are compared, and in
    // order: the same idols in other places count as a change.
    const int level = profile.ShrineUpgrades;
    const int maxLevel = ProgressionSettings::Instance()->GetMaxShrineLevel(true);
    const auto looksUnchanged = [&] {
        const auto& offered = profile.CurrentShrineOptions;
        return offered && std::ranges::equal(*offered | std::views::take(level), idols | std::views::take(level));
    };
    // With no niche open, or with all of them, a draw would make no difference to the choice, so
    // the idols keep the order of the enum.
    if (level > 0 && level < maxLevel) {
        do Shuffle(idols);
        while (looksUnchanged());
    }

    // Entries past the highest level become `NONE`, which a niche shows as locked.
    std::ranges::fill(idols | std::views::drop(maxLevel), IdolType::NONE);
    profile.CurrentShrineOptions.emplace().assign(idols.begin(), idols.end());
}

} // namespace Vesk
