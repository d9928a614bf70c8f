// What the rules assume of cards, monsters, heroes and items. A missing term or a placeholder without a value fails
// these through the log.
#include "content/ContentCheck.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/Equipment.h"
#include "rules/items/Trinket.h"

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

TEST_F(ContentCheck, EveryMonsterHasANameHealthAndMoves) {
    for (const EnemyStatBlock* monster : Content().All<EnemyStatBlock>()) {
        SCOPED_TRACE(monster->Origin);
        EXPECT_NE(monster->GetName(), "");
        EXPECT_GT(monster->StartingHealth, 0);
        EXPECT_FALSE(monster->GetCards(0, 1).empty());
    }
}

TEST_F(ContentCheck, EveryHeroHasItsTextsAndALegalStartingDeck) {
    for (const auto& [character, hero] : Catalogue().HeroData) {
        SCOPED_TRACE(hero->GetName());
        EXPECT_NE(hero->CharacterDescriptionLocalized(), "");
        EXPECT_NE(hero->CharacterPassive0Localized(), "");
        EXPECT_GE(std::ssize(hero->GetCards()), SavedCardSet::MinDeckSize);
    }
}

TEST_F(ContentCheck, EveryItemHasANameAndSaysWhatItDoes) {
    const auto check = [](const InventoryItem& item) {
        SCOPED_TRACE(item.GetItemData()->Origin);
        EXPECT_NE(item.GetItemName(), "");
        EXPECT_NE(item.GenerateItemStatsText(), "");
    };
    for (const auto& [id, data] : Catalogue().EquipmentData) check(Equipment(data));
    for (const auto& [id, data] : Catalogue().TrinketData) check(Trinket(data));
}
