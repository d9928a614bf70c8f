// The fixture of fights. It runs the real fight screen, and plays it with the pointer:
//
//     StartFight({.Hand = {"mode = 'Damage', value = 5"}, .Monsters = {"health = 20"}});
//     Play(0);
//     EXPECT_EQ(Monster(0)->CurrentHealth, 15);
//
// Cards and monsters are written with the keys of docs/content.md, as the inside of an inline table. No run is under
// way: a test that lets the victory or the defeat play to its end must give the fight somewhere to go.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "support/GameTest.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {

struct FightSetup {
    // The hero draws this many cards a turn. Cards get the ids from FirstCardId up, the draw pile's after the hand's.
    std::vector<std::string> Hand;
    std::vector<std::string> DrawPile; // top card first
    // From left to right. Without `moves`, a monster does nothing.
    std::vector<std::string> Monsters{"health = 50"};
    // Over 50 Health, 10 mana that is full each turn, room for 10 cards, and no shield or chance of any kind.
    std::vector<std::pair<AttributeType, int>> Stats;
    PlayableCharacter Hero = PlayableCharacter::Raodan;
    std::string HeroKeys;      // such as "altTrigger = 'Stance'"
    std::string EncounterKeys; // such as "StartingHealth = 0.5"
    AreaType Area = AreaType::MushroomForest;
    int Depth = 1; // of the run
    WeatherType Weather = WeatherType::None;
    std::vector<IdolType> Idols;
    int Seed = 1; // of the four streams, and of the unseeded generator
};

class FightTest : public GameTest {
protected:
    using Stat = AttributeType;
    using Status = AppliedEffectType;

    static constexpr int FirstCardId = 9000;

    explicit FightTest(const HostOptions& options = {}) : GameTest(options) {}

    // Further definitions for the fight to refer to: created cards, summons, weathers.
    void LoadContent(std::string_view toml);
    // Sets the fight up in a new scene, and settles.
    void StartFight(const FightSetup& setup);
    // The same in two steps, for a test that equips the hero in between. BeginFight also starts a rematch.
    void PrepareFight(const FightSetup& setup);
    void BeginFight();

    static CombatManager& Combat() { return *CombatManager::Instance(); }
    static CombatEvent& Encounter();
    static const Shared<PlayerEntity>& Hero() { return Combat().Player; }
    // By their place in the setup, wherever they are now.
    const EntityPtr& Monster(int index) const { return _Monsters.at(index); }
    const CardPtr& CardAt(int index) const { return _Cards.at(index); }

    // Each of these settles afterwards. Play also serves to pick a card while an effect asks for one.
    void Play(int card, int monster = 0) { Play(CardAt(card), Monster(monster)); }
    void Play(const CardPtr& card, const EntityPtr& target = {});
    void EndTurn();
    // Presses "Continue" on whatever the weather or the shrine is showing.
    void Acknowledge();
    // Runs until the fight waits for the player, or is decided.
    void Settle();

    // Holds the card over the target without letting go.
    void Aim(const CardPtr& card, const EntityPtr& target);
    // A point of the card that no other covers.
    static Vec2 GripOf(const CardPtr& card);

private:
    void DefineContent(const FightSetup& setup);

    FightSetup _Setup;
    std::vector<CardPtr> _Cards;
    std::vector<EntityPtr> _Monsters;
};

} // namespace Vesk
