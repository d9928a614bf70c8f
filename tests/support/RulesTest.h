// A fight with fixed tuning, so that no rebalancing moves a test's numbers, and a short notation for combatants.
//
// A state is a list of names with numbers, such as "hp 40 wounds 5 shield 3 Frost 4 Weak 2 CriticalChance 100": health,
// recoverable health, shield, mana, bars, statuses and stats.
#pragma once

#include <map>
#include <span>

#include "support/FightTest.h"

namespace Vesk {

// The hero plays one card at the first of two idle monsters. Everyone starts with 50 health and bars of 10.
struct PlayCase {
    struct States {
        std::string Hero, First, Second;
    };

    std::string Card;
    States Given;
    States Changed; // whatever is not named must stay as it was; wounds are not compared
};

class RulesTest : public FightTest {
protected:
    // Defined for every test: a card to create that costs 3, a monster and an ally with 7 health that hit for 2.
    static constexpr int Token = 9100;
    static constexpr int Imp = 950;
    static constexpr int Wisp = 951;

    RulesTest();

    // The keys of a card with these lines.
    static std::string Lines(std::initializer_list<std::string_view> lines);
    // Defines cards that do nothing and cost 3.
    void DefineBlanks(std::initializer_list<int> ids, std::string_view keys = "type = 'Skill'");
    // The weather, and each of the idols Hunt and Endurance, has one card with these keys.
    void DefineWeather(WeatherType weather, std::string_view cardKeys);
    void DefineIdols(std::string_view cardKeys);

    static void Set(const EntityPtr& combatant, const std::string& state);
    void Check(std::span<const PlayCase> cases);
    // The hero first, then everyone else in their order, each as "Name health".
    static std::string Lineup();
    // The cards that a choice offers, and taking one of them.
    static std::vector<CardPtr> Offers();
    void Choose(const CardPtr& offer);
};

} // namespace Vesk
