/*
 * Turns a FightSetup into content definitions and a scene, then plays the fight through the
 * pointer. PrepareFight builds the scene, the run and the cards, and BeginFight starts the
 * encounter from the stored setup, which is why it can be called again for a rematch. Cards and
 * monsters are remembered in the order of the setup, so tests can refer to them by index after
 * they have moved. Actions end in Settle, which runs frames until the fight waits for the player.
 */
#include "support/FightTest.h"

#include <fmt/ranges.h>

#include "app/scenes/Scenes.h"
#include "autoplay/sight/Sight.h"
#include "core/ResourcesManager.h"
#include "core/content/ContentLibrary.h"
#include "core/events/CombatEvent.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/RunInventory.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {
namespace {

constexpr char SceneName[] = "FightTest";
constexpr char EncounterName[] = "test-encounter";
// How long the fight must go on waiting before it counts as settled, so that a short pause between
// two effects is not taken for the end.
constexpr float CalmSeconds = 0.5f;

// An inline table of the keys, and of each default whose key is not among them.
std::string Table(std::string keys, std::initializer_list<std::string> defaults) {
    // A TOML inline table has to stay on one line, while tests may write their keys over several.
    std::ranges::replace(keys, '\n', ' ');
    // Collects only the text outside nested braces, so that a key inside a move does not hide a
    // default of the same name. The leading space lets the first key match like the others. From
    // "moves = [{ value = 2 }], health = 20" it keeps " moves = [}], health = 20".
    std::string outermost = " ";
    for (int depth = 0; const char c : keys) {
        depth += (c == '{') - (c == '}');
        if (depth == 0) outermost += c;
    }
    for (const std::string& entry : defaults) {
        // Looks for the key with a space before it and " =" after it, so "health = 50" is left out
        // if " health =" occurs. Keys must therefore be written with one space before the equals
        // sign.
        const bool isGiven = outermost.find(" " + entry.substr(0, entry.find('=') + 1)) != std::string::npos;
        if (!isGiven) keys += (keys.empty() ? "" : ", ") + entry;
    }
    return "{ " + keys + " }";
}

std::string HeroStats(const FightSetup& setup) {
    using enum AttributeType;
    std::map<AttributeType, int> stats{{Health, 50},    {Recovery, 50},    {Mana, 10},
                                       {ManaRegen, 10}, {MaxHandSize, 10}, {CardsPerTurn, int(setup.Hand.size())}};
    // The test's own numbers replace the defaults, including the cards per turn, which otherwise
    // equal the size of the hand.
    for (const auto& [stat, value] : setup.Stats) stats[stat] = value;
    std::vector<std::string> entries;
    for (const auto& [stat, value] : stats) entries.push_back(fmt::format("{} = {}", NameOf(stat), value));
    return fmt::format("stats = {{ {} }}", fmt::join(entries, ", "));
}

} // namespace

void FightTest::LoadContent(std::string_view toml) {
    for (const std::string& problem : Content().LoadText(toml)) ADD_FAILURE() << problem << "\n" << toml;
}

void FightTest::DefineContent(const FightSetup& setup) {
    std::vector<std::string> cards;
    for (const auto* pile : {&setup.Hand, &setup.DrawPile}) {
        for (const std::string& keys : *pile) {
            // The count runs on through both piles: two cards in hand and one to draw get 9000,
            // 9001 and 9002. PrepareFight finds them by the same arithmetic, so a card must not
            // bring an id of its own.
            cards.push_back(Table(keys, {fmt::format("id = {}", FirstCardId + cards.size()), "title = 'Card'",
                                         "text = 'A card.'", "type = 'Skill'", "art = 'icons/broadsword-red'"}));
        }
    }
    std::vector<std::string> monsters;
    for (const std::string& keys : setup.Monsters) {
        monsters.push_back(Table(keys, {fmt::format("id = {}", 900 + monsters.size()), "title = 'Monster'",
                                        "health = 50", "sprite = 'monsters/capling'", "moves = [{ effects = [] }]"}));
    }
    const std::string hero = Table(setup.HeroKeys, {fmt::format("id = '{}'", NameOf(setup.Hero)), HeroStats(setup),
                                                    "skins = [{ colors = ['#d9434e', '#5a8ae6', '#e9c46a'], "
                                                    "poses = ['heroes/raodan/ready', 'heroes/raodan/raised'] }]"});
    // Pads the row to its full number of slots with empty names. Monsters beyond that number would
    // be cut off.
    monsters.resize(CombatEvent::EnemySlots, "''");
    const std::string encounter = Table(
        setup.EncounterKeys,
        {fmt::format("name = '{}'", EncounterName), fmt::format("NormalEnemies = [{}]", fmt::join(monsters, ", "))});
    LoadContent(fmt::format("card = [{}]\nhero = [{}]\nencounter = [{}]", fmt::join(cards, ",\n"), hero, encounter));
}

void FightTest::StartFight(const FightSetup& setup) {
    PrepareFight(setup);
    BeginFight();
}

void FightTest::PrepareFight(const FightSetup& setup) {
    _Setup = setup;
    World::RegisterScene(SceneName, [](Node& scene) {
        BuildGameplayScene(scene);
        // The coordinator answers questions about the run, but starts none.
        scene.GetInChildren<GameplayCoordinator>()->SetEnabled(false);
    });
    // The scene comes first, because the run inventory used below is reached through its instance.
    JumpTo(SceneName);
    DefineContent(setup);
    const auto& catalogue = ResourcesManager::Instance();
    // Has to follow DefineContent, so that the hero and the cards looked up below are the ones
    // just defined.
    catalogue->Reset();

    RunInventory& run = *RunInventory::Instance();
    run.Initialize();
    run.SetCurrentPlayer(MakeShared<PlayerEntity>(catalogue->HeroData.at(setup.Hero)), false);
    _Cards.clear();
    for (std::size_t i = 0; i < setup.Hand.size() + setup.DrawPile.size(); ++i) {
        _Cards.push_back(Card::Create(catalogue->FindCard(FirstCardId + int(i)), run.CurrentPlayer));
    }
    // Only the hand goes into the deck. The draw pile waits in _Cards until BeginFight adds it.
    run.CurrentDeck.assign(_Cards.begin(), _Cards.begin() + std::ssize(setup.Hand));
}

CombatEvent& FightTest::Encounter() { return Content().Get<CombatEvent>(EncounterName); }

void FightTest::BeginFight() {
    CombatEvent& encounter = Encounter();
    const WorldMapSettings& world = *WorldMapSettings::Instance();
    encounter.WeatherData = world.FindWeather(_Setup.Weather);
    // Without this, a rematch would carry every idol twice.
    encounter.IdolData.clear();
    for (const IdolType idol : _Setup.Idols) encounter.IdolData.push_back(world.FindIdol(idol));

    const int seed = _Setup.Seed;
    Random::Seed(seed);
    GameplayCoordinator::Instance()->CurrentArea = _Setup.Area;
    GameplayCoordinator::Instance()->MaxDepth = _Setup.Depth;
    ShowCenterScreen(Combat());
    Combat().Initialize(&encounter, seed, seed + 1, seed + 2, seed + 3);

    _Monsters.clear();
    const auto combatants = Combat().BattlefieldPositions->IterateNotPlayer().Entities();
    for (const auto& [stats, position] : encounter.IterateEnemies()) {
        // Finds each monster by the address of its definition. One that was not placed leaves a
        // null entry, so the indices of the others still match the setup.
        const auto placed = std::ranges::find(combatants, static_cast<const void*>(stats), &Entity::Stats);
        _Monsters.push_back(placed == combatants.end() ? nullptr : *placed);
    }

    // Laid under the hand once that has been shuffled and given its share of Mana, so that the test knows its draws.
    RunUntil([&] { return _Setup.Hand.empty() || Hero()->IsDrawingCards() || Sight::FightWaitsForPlayer(); });
    Hero()->Deck.insert(Hero()->Deck.end(), _Cards.begin() + std::ssize(_Setup.Hand), _Cards.end());
    Settle();
}

Vec2 FightTest::GripOf(const CardPtr& card) {
    if (const auto grip = Sight::GripOf(*card->UICard)) return *grip;
    throw std::runtime_error("No press reaches the card " + card->CardName());
}

void FightTest::Aim(const CardPtr& card, const EntityPtr& target) {
    // A hovered card grows over its neighbours.
    Hover(Sight::OpenSky);
    Press(GripOf(card));
    // Without a target, or with one that has no view, the card is held over the open battlefield.
    MoveTo(target && target->UIEntity ? target->UIEntity->Node().WorldPoint(Center) : Sight::Battlefield);
}

void FightTest::Play(const CardPtr& card, const EntityPtr& target) {
    Aim(card, target);
    Release();
    Settle();
}

void FightTest::EndTurn() {
    Tap("UI/Combat_UI_EndTurn");
    Settle();
}

void FightTest::Acknowledge() {
    // A failed assertion leaves only this function, and the test itself goes on.
    ASSERT_TRUE(Sight::AcknowledgeButton()) << "Neither the weather nor the shrine is waiting";
    Click(*Sight::AcknowledgeButton());
    Settle();
}

void FightTest::Settle() {
    float calm = 0;
    const auto hasSettled = [&calm] {
        // Adds up game time, so at double speed half as many frames are enough. A single frame in
        // which the fight is busy starts the count again from zero.
        return (calm = Sight::FightWaitsForPlayer() ? calm + FrameSeconds * Time::Scale() : 0) >= CalmSeconds;
    };
    ASSERT_TRUE(RunUntil(hasSettled, 120)) << "The fight never came back to the player";
}

} // namespace Vesk
