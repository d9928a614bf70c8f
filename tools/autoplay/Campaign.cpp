/*
 * Plays run after run in a single Session, with errands in town before each. Campaign queues the
 * errands, the last of which picks a hero and sets out. Progress is read from the profile, except
 * for the used buildings, which the Campaign object remembers. PlayCampaign repeats this until
 * nothing is left, a run is faulty or a limit is reached.
 */
#include "autoplay/Campaign.h"

#include <fmt/ranges.h>

#include "autoplay/Session.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "town/heroes/UIEntitySelectionIcon.h"

namespace Vesk::Autoplay {
namespace {

constexpr int MostRuns = 150;
constexpr float PackOpeningSeconds = 6;
constexpr float GuildRewardSeconds = 5;

// The heroes whose level opens an adventure.
constexpr std::pair<PlayableCharacter, int> Apprentices[]{
    {PlayableCharacter::Silan, 3}, {PlayableCharacter::Inna, 3}, {PlayableCharacter::Zuzerir, 7}};

SaveData& Profile() { return SaveLoad::Data(); }

// Each of these is done inside its open building, and tells whether there was business to do.

bool UseGuild(Hands& hands) {
    const bool handedIn = hands.Tap("Complete");
    if (handedIn) {
        hands.RunFor(GuildRewardSeconds);
        hands.Tap("UI/Global_Continue");
    }
    // One is taken off for NONE, which is no adventure to complete.
    const bool hasMoreToDo = std::ssize(Profile().CompletedAdventures) < CountOf<AdventureType> - 1;
    // The tap has to come before handedIn, or a reward just handed in would keep the next
    // adventure from being begun.
    return (hasMoreToDo && hands.Tap("Begin")) || handedIn;
}

bool UseBoard(Hands& hands) {
    bool collected = false;
    while (hands.Tap("UI Town/Quests_Collect")) collected = true;
    // Rerolls only if there was nothing to collect.
    return collected || hands.Tap("UI Town/Quests_Reroll");
}

bool UsePacks(Hands& hands) {
    if (!hands.Tap("UI Town/Packs_Open")) return false;
    hands.RunFor(PackOpeningSeconds);
    return true;
}

bool BuyUpgrade(Hands& hands) { return hands.Tap("Upgrade"); }

// If nothing can be bought, an upgrade may change that, so buying is tried once more. An upgrade
// alone does not count as using the market.
bool UseMarket(Hands& hands) { return hands.Tap("Buy") || (BuyUpgrade(hands) && hands.Tap("Buy")); }

struct Building {
    std::string_view Name;
    bool (*Use)(Hands&);
    bool CostsGold; // which is being saved up for heroes, so one purchase is enough
};

// The name is both what gets tapped in town and the key in _Used. The errands keep references to
// these elements, which last as long as the program.
constexpr Building Buildings[]{{"Guild", UseGuild, false},  {"Board", UseBoard, false},  {"Packs", UsePacks, false},
                               {"Forge", BuyUpgrade, true}, {"Market", UseMarket, true}, {"Shrine", BuyUpgrade, true}};

class Campaign {
public:
    explicit Campaign(const Options& options) : _Session(options, options.Seed) {
        _Session.Player().WinsBySwitch = true;
    }

    RunReport PlayRun() {
        for (const Building& building : Buildings) {
            // A building that costs gold is visited before each run until one visit succeeds. The
            // free ones are visited every time.
            if (building.CostsGold && _Used.contains(building.Name)) continue;
            _Session.Player().AddErrand([this, &building] { Visit(building); });
        }
        // The guild and the quest board have a say in who can go.
        _Session.Player().AddErrand(
            [this] { _Session.Player().SetOut({.Hero = ChooseHero(), .Depth = DeepestDepth}); });
        // The plan is empty because the last errand gives the hero and the depth. It chooses the
        // hero only when it runs, after the purchases, so the gold it sees is what is left.
        return _Session.PlayRun({});
    }

    // Names the open adventures, locked heroes and unused buildings. _Used starts empty, so even a
    // finished profile gets at least one run.
    std::vector<std::string> WhatIsLeft() const {
        std::vector<std::string> left;
        for (const AdventureType adventure : MembersOf<AdventureType>()) {
            if (adventure != AdventureType::NONE && !Profile().HasCompleted(adventure))
                left.push_back(NameOf(adventure));
        }
        for (const auto& [hero, stats] : ResourcesManager::Instance()->HeroData) {
            if (!Profile().Character(hero).Unlocked) left.push_back(NameOf(hero));
        }
        for (const Building& building : Buildings) {
            if (!_Used.contains(building.Name)) left.emplace_back(building.Name);
        }
        return left;
    }

private:
    void Visit(const Building& building) {
        Hands& hands = _Session.Hands();
        // Counts as used only if the building opened and had business to do.
        if (hands.Tap(building.Name) && building.Use(hands)) _Used.insert(building.Name);
    }

    // Setting out with a hero who is for sale buys that hero.
    static PlayableCharacter ChooseHero() {
        const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
        // A hero whom the adventure demands goes without the checks below.
        if (adventure && adventure->ForceCharacter != PlayableCharacter::NONE) return adventure->ForceCharacter;

        const auto& heroes = ResourcesManager::Instance()->HeroData;
        const auto isOwned = [](PlayableCharacter hero) { return Profile().Character(hero).Unlocked; };
        const auto canGo = [&](PlayableCharacter hero) {
            if (adventure && adventure->PreventCharacter == hero) return false;
            // AdventureHero is never bought here and can go only once unlocked. For others, gold
            // equal to the price is enough.
            return isOwned(hero) || (hero != AdventureHero && heroes.at(hero)->GetUnlockCost() <= Profile().Gold());
        };
        // Buying comes before training: first the apprentices in their order, then any other hero
        // who can be paid for. After that an apprentice below the listed level goes. Silan goes at
        // level 2, but at level 3 the turn passes to Inna.
        for (const auto& [hero, level] : Apprentices) {
            if (!isOwned(hero) && canGo(hero)) return hero;
        }
        for (const auto& [hero, stats] : heroes) {
            if (!isOwned(hero) && canGo(hero)) return hero;
        }
        for (const auto& [hero, level] : Apprentices) {
            if (canGo(hero) && Profile().Character(hero).CurrentLevel() < level) return hero;
        }
        // With nobody to buy or train, Raodan goes, or Silan if Raodan is barred or can't be had.
        return canGo(PlayableCharacter::Raodan) ? PlayableCharacter::Raodan : PlayableCharacter::Silan;
    }

    Session _Session;
    std::set<std::string_view> _Used;
};

} // namespace

void PlayCampaign(const Options& options, const std::function<void(const RunReport&)>& onRunEnded) {
    Campaign campaign(options);
    for (int runs = 1; !campaign.WhatIsLeft().empty(); ++runs) {
        RunReport report = campaign.PlayRun();
        // Marks the report before it is handed on, so that the receiver sees the campaign as
        // stuck. Finishing in exactly MostRuns runs is not a fault.
        if (const auto left = campaign.WhatIsLeft(); runs == MostRuns && !left.empty()) {
            report.Result = RunResult::Stuck;
            report.Errors.push_back(fmt::format("The campaign does not get to {}", fmt::join(left, ", ")));
        }
        onRunEnded(report);
        // The run limit from the options ends the campaign without marking anything, even if
        // something is left.
        if (report.IsFaulty() || runs == options.Runs) return;
    }
}

} // namespace Vesk::Autoplay
