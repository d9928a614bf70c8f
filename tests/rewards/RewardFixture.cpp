/*
 * Loads cards and trinkets, starts a run on them and opens reward screens for the tests built on
 * this fixture. The constructor loads the content first, then resets ResourcesManager, begins the
 * run and only then fills the pool. Reward turns a line of keys into an outcome row and shows it;
 * Choose taps on from there. Both let half a second of game time pass before they return.
 */
#include "rewards/RewardFixture.h"

#include "run/mapscreen/MapManager.h"

namespace Vesk {
namespace {

constexpr char MoreItems[] = R"(
    trinket = [
      { id = 9202, title = "Fang", icon = "vfx/slash", bonuses = { DamageBonus = 1 } },
      { id = 9203, title = "Bell", icon = "vfx/flame", bonuses = { Mana = 2 } },
    ])";

// The doubled braces in the text come out as a literal {0}, a place the card itself fills later,
// while {0} and {1} are filled here.
std::string CardWith(int id, std::string_view keys) {
    return fmt::format(
        "[[card]]\nid = {0}\ntitle = 'Card {0}'\ntext = 'Deal {{0}} damage.'\nart = 'vfx/slash'\n"
        "mode = 'Damage'\nvalue = [5, 7]\n{1}\n",
        id, keys);
}

} // namespace

RewardFixture::RewardFixture() {
    const std::pair<int, std::string> kinds[]{{Commons, "type = 'Strike'"},
                                              {Rares, "type = 'Spell'\nrarity = 'Rare'"},
                                              {Epics, "type = 'Skill'\nrarity = 'Epic'"},
                                              {CommonMana, "type = 'Mana'"},
                                              {RareMana, "type = 'Mana'\nrarity = 'Rare'"}};
    std::vector<int> pool;
    // These four are defined but stay out of the pool list.
    std::string cards = CardWith(Legendary, "type = 'Spell'\nflags = 'Legendary'") +
                        CardWith(MonsterCard, "type = 'Strike'\norigin = 'Monster'") +
                        CardWith(IdolCard, "type = 'Spell'\norigin = 'Shrine'") +
                        CardWith(WeatherCard, "type = 'Skill'\norigin = 'Weather'");
    for (const auto& [first, keys] : kinds) {
        // emplace_back returns the new element, so one call both notes the id and names the card:
        // Commons gives 9300 to 9305.
        for (int id = first; id < first + 6; ++id) cards += CardWith(pool.emplace_back(id), keys);
    }
    LoadContent(cards);
    LoadContent(MoreItems);
    ResourcesManager::Instance()->Reset();
    Profile().HasFinishedFirstRun = true;
    Begin();

    Inventory().Quickplay = false;
    // Cleared after Begin, so the pool ends up with just the thirty cards above, six of each of
    // five kinds.
    Inventory().CurrentPool.clear();
    for (const int id : pool) Inventory().CurrentPool.push_back(NewCard(id));
}

void RewardFixture::Wear(int trinketId, int slot) {
    Inventory().EquipTrinket(std::dynamic_pointer_cast<Trinket>(Item(trinketId)), slot);
}

void RewardFixture::Reward(std::string_view keys, const CombatEvent* fight) {
    LoadContent(fmt::format("reward = [{{ name = 'tested', {} }}]", keys));
    HideOffscreen(MapManager::Instance());
    ShowCenterScreen(Rewards());
    Rewards().StartOutcomeScreen(&Content().Get<OutcomeEvent>("tested"), fight);
    RunFor(0.5f);
}

void RewardFixture::Choose(const std::string& name) {
    Tap(name);
    RunFor(0.5f);
}

} // namespace Vesk
