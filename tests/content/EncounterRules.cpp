// What the map generator and the fight assume of areas, encounters and monsters.
#include "content/ContentCheck.h"
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/settings/AreaEventSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "rewards/events/OutcomeEvent.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "run/MapEvent.h"

using namespace Vesk;

namespace {

// The most that the CombatWidth of all monsters in one encounter may add up to.
constexpr int RowWidth = 4;
constexpr std::array OrdinaryAreas{AreaType::MushroomForest, AreaType::MonsterPrairie, AreaType::FetidMarsh,
                                   AreaType::BatteredRamparts, AreaType::CrystalValley};

// Dereferences the setting unchecked, so call it only for areas that have one.
const AreaEventSettings& SettingsOf(AreaType area) { return *GameplayEventSettings::Instance()->GetAreaSetting(area); }

// Those open from the first depth: a rush, or an adventure that borrows an area's fights, may ask that early.
auto CountOpen(const std::vector<CombatEvent*>& pool, MapType kind) {
    return std::ranges::count_if(pool, [kind](const CombatEvent* fight) {
        // Bosses are counted whatever their placement. Other fights must belong to the first half,
        // because those of a later half could not fill the early layers.
        const bool isBoss = IsAnyOf(kind, MapType::MiddleBoss, MapType::End);
        return fight->EncounterType == kind && fight->MinDepth <= 1 &&
               (isBoss || fight->CombatPlacement == CombatPlacement::FirstHalf);
    });
}

// Follows a chain of rewards down to the event behind the last one. A null event gives false,
// since a dynamic_cast of null is null and both casts then miss. The chain must come to an end, as
// nothing here remembers the rewards already passed.
bool LeadsToTheNextArea(const AbstractScriptableEvent* event) {
    if (const auto* reward = dynamic_cast<const OutcomeEvent*>(event)) return LeadsToTheNextArea(reward->NextEvent);
    const auto* map = dynamic_cast<const MapEvent*>(event);
    return map && map->NextArea;
}

// Joins the moves of the card sets, their opportunity attacks and the cards that triggers play. A
// missing opportunity attack is left out, so callers may dereference what they get. A move that is
// listed in several places appears several times.
std::vector<const CardData*> EveryMoveOf(const EnemyStatBlock& monster) {
    std::vector<const CardData*> moves;
    for (const EnemyCardSet& set : monster.CardSets) {
        moves.insert(moves.end(), set.CardData.begin(), set.CardData.end());
        if (set.OpportunityAttack) moves.push_back(set.OpportunityAttack);
    }
    for (const EntityTrigger& trigger : monster.Triggers) {
        moves.insert(moves.end(), trigger.CardsToUse.begin(), trigger.CardsToUse.end());
    }
    return moves;
}

// A monster can have a status from the start, or get it from a move that targets itself or the
// monsters' side. Moves aimed at anyone else do not count, even if they apply the same status.
bool GivesItself(const EnemyStatBlock& monster, AppliedEffectType status) {
    const auto applies = [status](const CardEffect& line) {
        return line.AppliedEffect == status &&
               IsAnyOf(line.Targeting, EffectTargeting::Self, EffectTargeting::Monsters);
    };
    return std::ranges::count(monster.PermanentEffects, status, &StartingAppliedEffect::EffectType) > 0 ||
           std::ranges::any_of(EveryMoveOf(monster),
                               [&](const CardData* move) { return std::ranges::any_of(move->Effects, applies); });
}

// A health threshold of zero or less is how a trigger on death is told from one that fires at some
// remaining health.
bool SummonsOnDeath(const EntityTrigger& trigger) {
    const auto summons = [](const CardData* move) { return std::ranges::any_of(move->Effects, &CardEffect::IsSummon); };
    return trigger.Condition == TriggerCondition::HealthThreshold && trigger.ConditionValue <= 0 &&
           std::ranges::any_of(trigger.CardsToUse, summons);
}

} // namespace

TEST_F(ContentCheck, EveryOrdinaryAreaCanFillAnyMapWithFights) {
    for (const AreaType type : OrdinaryAreas) {
        SCOPED_TRACE(NameOf(type));
        const AreaEventSettings& area = SettingsOf(type);
        EXPECT_GE(CountOpen(area.CommonEncounters, MapType::FightNormal), 1);
        EXPECT_GE(CountOpen(area.EliteEncounters, MapType::FightElite), 1);
        // Both kinds of boss share one pool and are told apart by their EncounterType, so the same
        // list is counted twice, with a different minimum for each kind.
        EXPECT_GE(CountOpen(area.BossEncounters, MapType::MiddleBoss), 2);
        EXPECT_GE(CountOpen(area.BossEncounters, MapType::End), 1);
        for (const auto* pool : {&area.CommonEncounters, &area.EliteEncounters, &area.BossEncounters}) {
            for (const CombatEvent* fight : *pool) {
                EXPECT_NE(fight->CombatPlacement, CombatPlacement::Anywhere) << fight->Origin;
                // Works both ways: the final boss must lead to the next area, and no other fight
                // may, or the run would skip the rest of its map.
                EXPECT_EQ(LeadsToTheNextArea(fight->NextEvent), fight->EncounterType == MapType::End) << fight->Origin;
            }
        }
    }
}

// Each pool is compared with its own count of open fights, so one fight of the wrong kind or with
// too high a MinDepth fails it. The fixed sizes come on top, because a map that picks by index
// needs exactly these many entries.
TEST_F(ContentCheck, TheVortexHasTheFightsThatItsMapPicksByIndex) {
    const AreaEventSettings& vortex = SettingsOf(AreaType::TheVortex);
    EXPECT_THAT(vortex.EliteEncounters, testing::SizeIs(CountOpen(vortex.EliteEncounters, MapType::MiddleBoss)));
    EXPECT_THAT(vortex.EliteEncounters, testing::SizeIs(5));
    EXPECT_THAT(vortex.BossEncounters, testing::SizeIs(CountOpen(vortex.BossEncounters, MapType::End)));
    EXPECT_THAT(vortex.BossEncounters, testing::SizeIs(4));
}

TEST_F(ContentCheck, EveryEncounterHasAPortraitFitsTheRowAndLeadsOn) {
    for (const CombatEvent* fight : Content().All<CombatEvent>()) {
        SCOPED_TRACE(fight->Origin);
        EXPECT_TRUE(fight->MainEnemy());
        EXPECT_TRUE(fight->NextEvent);
        // Widths are added over the whole encounter. Monsters of 2, 1 and 1 just fill the row, and
        // 2, 2 and 1 make 5 and fail.
        int width = 0;
        for (const auto& [monster, position] : fight->IterateEnemies()) width += monster->CombatWidth;
        EXPECT_LE(width, RowWidth);
        for (const CardData* reward : fight->CardRewards) EXPECT_EQ(reward->CardOrigin, CardOrigin::Monster);
    }
}

TEST_F(ContentCheck, EveryMoveIsFreeAndOnlyASummonsAreInTheCatalogue) {
    for (const EnemyStatBlock* monster : Content().All<EnemyStatBlock>()) {
        SCOPED_TRACE(monster->Origin);
        for (const CardData* move : EveryMoveOf(*monster)) {
            EXPECT_EQ(move->Cost + move->CostUpgraded, 0);
            EXPECT_FALSE(move->Has(CardModifiers::Legendary));
            // Only the moves of summoned monsters may carry a card id. For all others the id has
            // to be NoCard.
            EXPECT_TRUE(monster->IsSummon || move->CardID == CardData::NoCard);
        }
        for (const EnemyCardSet& set : monster->CardSets) {
            // A set needs at least one move that stays after use. An empty set fails as well,
            // because all_of is true of an empty range.
            EXPECT_FALSE(std::ranges::all_of(set.CardData, [](auto* move) {
                return move->Has(CardModifiers::Removed);
            })) << "it would run out of moves";
            EXPECT_TRUE(set.OpportunityAttack);
        }
    }
}

// Starts from the cards that summon, so a monster is held to this only if some effect line brings
// it in. The call to at(0) throws if there is no first move, which fails the test too. The id that
// is looked up here is the one that the moves of summons, alone among monsters, may have.
TEST_F(ContentCheck, WhateverIsSummonedHasAFirstMoveToPreview) {
    for (const CardData* card : Content().All<CardData>()) {
        for (const CardEffect& line : card->Effects) {
            if (!line.IsSummon()) continue;
            SCOPED_TRACE(line.PrefabMonster->Origin);
            EXPECT_TRUE(line.PrefabMonster->IsSummon);
            EXPECT_TRUE(Catalogue().FindCard(line.PrefabMonster->GetCards(0, 1).at(0)->CardID));
        }
    }
}

TEST_F(ContentCheck, NoMonsterHasWhatItsSideCannotUse) {
    for (const EnemyStatBlock* monster : Content().All<EnemyStatBlock>()) {
        SCOPED_TRACE(monster->Origin);
        // Rebirth is allowed only to a monster that names what it is reborn as. One that never
        // gives itself the status passes without.
        EXPECT_TRUE(monster->RebornEntity || !GivesItself(*monster, AppliedEffectType::Rebirth));
        // The two sides have different limits: an ally may not summon when it dies, and any other
        // monster may not give itself Counterattack.
        if (monster->Faction == Faction::Ally) {
            EXPECT_FALSE(std::ranges::any_of(monster->Triggers, SummonsOnDeath));
        } else {
            EXPECT_FALSE(GivesItself(*monster, AppliedEffectType::Counterattack)) << "the hero would get the card";
        }
    }
}
