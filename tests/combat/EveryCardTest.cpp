// Plays the shipped cards and wears the shipped items in real fights. An error in the log or a fight that never comes
// back to the player fails the test.
#include "core/ResourcesManager.h"
#include "core/settings/WorldMapSettings.h"
#include "rewards/RunInventory.h"
#include "rules/items/Equipment.h"
#include "rules/items/Trinket.h"
#include "support/FightTest.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

constexpr int Shares = 8;
constexpr int MostPicksInAPlay = 20;
constexpr int AmpleMana = 20;
constexpr Vec2 InTheHand{0, -480};

// Three monsters that outlast any card and an ally, with a card of each type in each pile and most of the statuses
// that cards look for, so that conditional lines run too.
FightSetup BusyFight() {
    const std::vector<std::string> oneOfEach{
        "type = 'Strike', cost = 1, mode = 'Damage', value = [2, 3]", "type = 'Spell', cost = 1, mode = 'Damage'",
        "type = 'Skill', cost = 1, mode = 'Shield', value = 6", "type = 'Mana', mode = 'AddMana'",
        "type = 'Tool', mode = 'Summon', monster = 'grey-wolf'"};
    const std::string monster =
        "health = 900, moves = [{ mode = 'Damage', value = 8 }], opportunity = { mode = "
        "'Damage' }, statuses = { Burn = 2, Bleed = 1, Poison = 5, Curse = 1, Mighty = 1 }";
    return {.Hand = oneOfEach,
            .DrawPile = oneOfEach,
            .Monsters = {monster, monster, monster},
            .Stats = {{AttributeType::Health, 900}, {AttributeType::FatigueThreshold, 5}}};
}

bool IsInADeckOfTheWorld(const CardData* card) {
    const WorldMapSettings& world = *WorldMapSettings::Instance();
    const auto holds = [card](const auto& deck) { return std::ranges::count(deck, card) > 0; };
    return std::ranges::any_of(world.WeatherSettings, holds, &WeatherSettings::WeatherCardSet) ||
           std::ranges::any_of(world.IdolSettings, holds, &IdolSettings::IdolCardSet);
}

// The parameter is the share of the catalogue that a test takes, so that they can run side by side.
class Shipped : public FightTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int SummonCard = 4;

    static ResourcesManager& Catalogue() { return *ResourcesManager::Instance(); }

    template <class ById>
    static std::vector<int> ShareOf(const ById& definitions) {
        std::vector<int> ids;
        for (int index = 0; const auto& [id, definition] : definitions) {
            const bool isTheFixturesOwn = id >= FirstCardId && id < FirstCardId + 10;
            if (!isTheFixturesOwn && index++ % Shares == GetParam()) ids.push_back(id);
        }
        return ids;
    }

    // Takes the first card that may be taken, for as long as the fight asks.
    void AnswerPicks() {
        const UICardDiscarder& step = *Combat().CardDiscarder;
        for (int picks = 0; step.IsActive(); ++picks) {
            ASSERT_LT(picks, MostPicksInAPlay) << "The pick never ends";
            const auto views = CardDragger::Instance()->LiveCards();
            const auto pick = std::ranges::find_if(views, [&](const auto& view) {
                if (step.IsChoosingCards()) return view->IsChosenForDiscard;
                return !view->IsChosenForDiscard && !view->IsDarkened() && IsInHand(view->CurrentCard());
            });
            ASSERT_NE(pick, views.end()) << "There is nothing to pick";
            Aim((*pick)->CurrentCard(), {});
            if (step.IsChoosingCards()) MoveTo(InTheHand);
            Release();
            RunUntil([&] { return !step.IsActive() || (step.CardsLeftToDiscard() > 0 && !step.IsChoosingCards()); }, 5);
            Settle();
        }
    }

    static bool IsInHand(const CardPtr& card) { return std::ranges::count(Hero()->Hand, card) > 0; }

    CardPtr Deal(CardData* data, bool upgraded) {
        const CardPtr card = Card::Create(data, Hero());
        card->SetIsUpgraded(upgraded);
        card->IsInStasis = false;
        Combat().PlayedCardsStack.Append(Hero()->DrawCard(card, {}, false, false, true, false));
        Settle();
        AnswerPicks();
        return card;
    }

    void PlayFromHand(const CardPtr& card) {
        if (Combat().IsCombatOver) return;
        Combat().HasPlayedLegendaryCard = false;
        Hero()->SetMana(AmpleMana);
        if (!IsInHand(card) || !card->Castable()) return;

        const auto plays = [] {
            int count = 0;
            for (const auto& [id, times] : Combat().CardIdsPlayed) count += times;
            return count;
        };
        const int before = plays();
        Play(card, Monster(1));
        AnswerPicks();
        EXPECT_TRUE(plays() > before || Combat().IsCombatOver) << "It was not played";
    }

    void FinishTurn() {
        if (Combat().IsCombatOver || Hero()->IsDead()) return;
        EndTurn();
        AnswerPicks();
    }

    void TryCard(int id) {
        StartFight(BusyFight());
        CardData* data = Catalogue().FindCard(id);
        SCOPED_TRACE(data->GetName());
        Play(SummonCard);
        if (IsInADeckOfTheWorld(data)) {
            Combat().PlayedCardsStack.Append(
                Combat().UseCard(Card::Create(data), {}, false, UseCardMode::PlayNormally));
            return Settle();
        }
        Deal(data, false); // to be held through the plays and the end of the turn
        for (const bool upgraded : {false, true}) PlayFromHand(Deal(data, upgraded));
        FinishTurn();
    }

    void PlayTwoTurns() {
        BeginFight();
        AnswerPicks();
        for (int turn = 0; turn < 2; ++turn) {
            for (const CardPtr& card : std::vector(Hero()->Hand)) PlayFromHand(card);
            FinishTurn();
        }
    }
};

TEST_P(Shipped, CardsPlayPlainAndUpgraded) {
    StartFight({});
    for (const int id : ShareOf(Catalogue().CardData)) TryCard(id);
}

TEST_P(Shipped, ItemsLastThroughTwoTurns) {
    StartFight({});
    for (const int id : ShareOf(Catalogue().EquipmentData)) {
        SCOPED_TRACE(id);
        PrepareFight(BusyFight());
        const auto data = Catalogue().EquipmentData.at(id);
        // The types are numbered like their first slots.
        RunInventory::Instance()->EquipEquipment(MakeShared<Equipment>(data), ItemSlot(data->ItemType));
        PlayTwoTurns();
    }
    for (const int id : ShareOf(Catalogue().TrinketData)) {
        SCOPED_TRACE(id);
        PrepareFight(BusyFight());
        RunInventory::Instance()->EquipTrinket(MakeShared<Trinket>(Catalogue().TrinketData.at(id)), 0);
        PlayTwoTurns();
    }
}

INSTANTIATE_TEST_SUITE_P(Share, Shipped, testing::Range(0, Shares));

} // namespace
} // namespace Vesk
