// What the rules assume of cards and monsters. A missing term or a placeholder without a value fails
// these through the log.
#include "combat/CardIds.h"
#include "content/ContentCheck.h"
#include "core/settings/GameplaySettings.h"
#include "rules/combatants/EnemyStatBlock.h"

using namespace Vesk;

namespace {

bool ReadsConditionStatus(EffectModifiers modifier) {
    return NameOf(modifier).find("Effect") != std::string::npos &&
           !IsAnyOf(modifier, EffectModifiers::TriggerOnEffectTrigger, EffectModifiers::ScaleWithMaxFrostIfEffect);
}

bool NeedsItsCard(const CardEffect& line) {
    using enum EffectMode;
    return line.Modifiers == EffectModifiers::ScalePerIdPlayed ||
           IsAnyOf(line.Mode, DrawID, UpgradeID, TransformID, TransformThis, TransformThisAndStay, TransformCard,
                   TransformCardKeepFlags);
}

// Whether the line runs while its card lies in the hand, when nobody aims it and no line runs before it.
bool IsTriggered(const CardEffect& line) { return NameOf(line.Modifiers).starts_with("TriggerOn"); }

bool HasLineTargeting(const CardData& card, EffectTargeting targeting) {
    return std::ranges::count(card.Effects, targeting, &CardEffect::Targeting) > 0;
}

// A card with such a flag is drawn from the deck or the discard pile when something happens in the fight. Each can
// happen in a monster's turn: a shield broken, an evasion, a death, the mana drained as a turn ends, a Frozen or
// Shocked foe that struck a barrier, and a critical hit, a big hit or a Bleed by a card that plays itself as it is
// drawn.
bool IsDrawTrigger(CardModifiers flag) { return NameOf(flag).starts_with("DrawOn"); }

bool HasDrawTrigger(const CardData& card) {
    return std::ranges::any_of(MembersOf<CardModifiers>(),
                               [&](CardModifiers flag) { return IsDrawTrigger(flag) && card.Has(flag); });
}

// Whether the line runs without the hero playing its card, and so in a monster's turn too.
bool RunsUnplayed(const CardData& card, const CardEffect& line) {
    return IsTriggered(line) || line.Modifiers == EffectModifiers::WhenDrawn || card.Has(CardModifiers::PlayWhenDrawn);
}

bool BringsItsCardToTheHand(const CardEffect& line) {
    return line.PrefabCard && (line.Mode == EffectMode::DrawID || NameOf(line.Mode).starts_with("CreateAndDraw"));
}

bool ActsWhenDrawn(const CardData& card) {
    return card.Has(CardModifiers::PlayWhenDrawn) ||
           std::ranges::count(card.Effects, EffectModifiers::WhenDrawn, &CardEffect::Modifiers) > 0;
}

std::vector<int> TreasuresAndCaches() {
    std::vector<int> ids;
    for (const CardIds::Hoard& hoard : {CardIds::Treasures, CardIds::Caches}) {
        ids.insert(ids.end(), hoard.Common.begin(), hoard.Common.end());
        ids.push_back(hoard.Rare);
    }
    return ids;
}

} // namespace

TEST_F(ContentCheck, EveryCardHasANameAndATextThatItsLinesCanFill) {
    for (const auto& [id, card] : Catalogue().CardData) {
        SCOPED_TRACE(card->Origin);
        ExpectTerm(CardData::TermOf(id, "Name"));
        for (const bool upgraded : {false, true}) {
            EXPECT_THAT(card->GetDescription(nullptr, upgraded), testing::Not(testing::HasSubstr("{")));
        }
        EXPECT_TRUE(card->LinkedCardID == CardData::NoCard || Catalogue().FindCard(card->LinkedCardID));
    }
}

TEST_F(ContentCheck, EveryLineNamesWhatItsModeAndModifierRead) {
    for (const CardData* card : Content().All<CardData>()) {
        SCOPED_TRACE(card->Origin);
        for (const CardEffect& line : card->Effects) {
            EXPECT_NE(card->GetEffectiveTargeting(line, nullptr), EffectTargeting::NONE);
            EXPECT_TRUE(!NeedsItsCard(line) || line.PrefabCard) << "`card` is missing";
            EXPECT_TRUE(!ReadsConditionStatus(line.Modifiers) || line.ConditionEffect != AppliedEffectType::NONE)
                << "`of` is missing";
        }
    }
}

TEST_F(ContentCheck, EveryLineCanFindItsTargets) {
    using enum EffectTargeting;
    for (const CardData* card : Content().All<CardData>()) {
        SCOPED_TRACE(card->Origin);
        EXPECT_TRUE(card->Effects.empty() || card->Effects.front().Targeting != Previous);
        EXPECT_FALSE(HasLineTargeting(*card, Ranged) && HasLineTargeting(*card, AnyAlly)) << "a card is aimed once";
        for (const CardEffect& line : card->Effects) {
            EXPECT_FALSE(IsTriggered(line) && IsAnyOf(line.Targeting, Ranged, AnyAlly, Previous));
            EXPECT_TRUE(line.Mode == EffectMode::Damage || !IsAnyOf(line.Targeting, MonstersDivide, AlliesDivide))
                << "only damage can be divided";
        }
    }
}

TEST_F(ContentCheck, NoPoisonLineIsDoubled) {
    using enum EffectModifiers;
    for (const CardData* card : Content().All<CardData>()) {
        for (const CardEffect& line : card->Effects) {
            EXPECT_FALSE(line.AppliedEffect == AppliedEffectType::Poison &&
                         IsAnyOf(line.Modifiers, EffectDoubleDamage, DoubleDamageEffectTarget))
                << card->Origin << ": it would be doubled once as a status and again as damage";
        }
    }
}

TEST_F(ContentCheck, UpgradingACardOfTheCollectionShows) {
    for (const auto& [id, card] : Catalogue().CardData) {
        if (!card->IncludeInDeckbuilding || card->NoUpgrade()) continue;
        EXPECT_TRUE(card->Cost != card->CostUpgraded || card->GetDescription() != card->GetDescription(nullptr, true))
            << card->Origin;
    }
}

TEST_F(ContentCheck, TheCardsThatTheRulesNameExist) {
    using namespace CardIds;
    std::vector<int> ids = TreasuresAndCaches();
    ids.insert(ids.end(), ShufflePotions.begin(), ShufflePotions.end());
    ids.insert(ids.end(), {Exhaustion, Treasure, Counterattack, DiscardReward, TurnMelee});
    for (const int id : ids) EXPECT_TRUE(Catalogue().FindCard(id)) << id;

    const GameplaySettings& settings = *GameplaySettings::Instance();
    EXPECT_THAT(settings.ToolsCardData, testing::SizeIs(20));
    for (const CardData* tool : settings.ToolsCardData) EXPECT_EQ(tool->CardType, CardType::Tool) << tool->Origin;
    EXPECT_THAT(settings.CharredCardData, testing::SizeIs(testing::Ge(6)));
    for (const CardData* card : settings.CharredCardData) EXPECT_TRUE(card->Has(CardModifiers::Charred));
    for (const EnemyStatBlock* ally : {settings.AngrySpirit, settings.VoidSprite}) {
        EXPECT_TRUE(ally && ally->Faction == Faction::Ally);
    }
}

TEST_F(ContentCheck, EveryStatThatCreatesAHerosCardFindsIt) {
    using enum AttributeType;
    const std::map<AttributeType, int> cards{
        {CreateBloodBurst, CardIds::BloodBurst}, {CreateSmokeBombOnFirstTurn, CardIds::SmokeBomb},
        {CreateCannonCard, CardIds::Cannon},     {CannonCreatedOnBlock, CardIds::Cannon},
        {EnergyGainedOnBlock, CardIds::Energy},  {EnergyGainedAt0Mana, CardIds::Energy},
    };
    for (const BonusAttribute& bonus : EveryBonus()) {
        const auto card = cards.find(bonus.AttributeType);
        EXPECT_TRUE(card == cards.end() || Catalogue().FindCard(card->second)) << NameOf(bonus.AttributeType);
    }
}

// The hero's hand is discarded at the end of every turn, the monsters' too: a card that reaches it in their turn is of
// use only if it stays. The rules make some on a block, a wound, a kill, a reshuffle or an empty mana pool; the rest
// come by a draw trigger, or by a line that runs unplayed.
TEST_F(ContentCheck, EveryCardThatComesOutOfTurnIsRetained) {
    using namespace CardIds;
    std::vector<const CardData*> cards;
    for (const int id : {BloodBurst, Cannon, Counterattack, Energy, Treasure})
        cards.push_back(Catalogue().FindCard(id));
    for (const int id : ShufflePotions) cards.push_back(Catalogue().FindCard(id));
    for (const CardData* card : Content().All<CardData>()) {
        if (HasDrawTrigger(*card)) cards.push_back(card);
        for (const CardEffect& line : card->Effects) {
            if (RunsUnplayed(*card, line) && BringsItsCardToTheHand(line)) cards.push_back(line.PrefabCard);
        }
    }
    for (const CardData* card : cards) {
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->Has(CardModifiers::Retained)) << card->Origin;
    }
}

TEST_F(ContentCheck, NoAstralCardOffersAnother) {
    for (const int id : {1815, 1816, 1817, 1818, 1819, 1820, 1822, 1823, 1824}) {
        const CardData* card = Catalogue().FindCard(id);
        EXPECT_TRUE(!card || std::ranges::count(card->Effects, EffectMode::CreateAstral, &CardEffect::Mode) == 0) << id;
    }
}

// An offer draws all its cards to show them, also those that the player then refuses.
TEST_F(ContentCheck, NoOfferedCardActsWhenDrawn) {
    using enum EffectMode;
    std::vector<const CardData*> offered;
    for (const int id : TreasuresAndCaches()) offered.push_back(Catalogue().CardData.at(id));
    for (const CardData* card : Content().All<CardData>()) {
        for (const CardEffect& line : card->Effects) {
            if (IsAnyOf(line.Mode, CreateAndChoose, CreateAndChooseFree, CreateAndChooseFreeNoUpgrade)) {
                offered.push_back(line.PrefabCard);
            }
        }
    }
    for (const CardData* card : offered) EXPECT_FALSE(ActsWhenDrawn(*card)) << card->Origin;
}

TEST_F(ContentCheck, EveryMonsterHasANameHealthAndMoves) {
    for (const EnemyStatBlock* monster : Content().All<EnemyStatBlock>()) {
        SCOPED_TRACE(monster->Origin);
        EXPECT_NE(monster->GetName(), "");
        EXPECT_GT(monster->StartingHealth, 0);
        EXPECT_FALSE(monster->GetCards(0, 1).empty());
    }
}
