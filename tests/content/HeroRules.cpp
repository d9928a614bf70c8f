// What the deck editor, the draft and the packs assume of the heroes and of the cards that they can collect.
#include <map>

#include "content/ContentCheck.h"
#include "core/ExtensionMethods.h"
#include "core/settings/AttributeSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "rules/combatants/PlayerStatBlock.h"

using namespace Vesk;
using namespace testing;

namespace {

// Limit for one card in a starting deck. A pool is stricter and takes each card once.
constexpr int MostCopies = 2;
// Needed of each rarity that is checked, not of all together.
constexpr int ManaCardsInADraft = 6;

// A hero collects the generic cards and those of its own origin, and of both only what is meant
// for deckbuilding.
bool CanCollect(PlayableCharacter hero, const CardData& card) {
    return card.IncludeInDeckbuilding && IsAnyOf(card.CardOrigin, CardOrigin::Generic, ToOrigin(hero));
}

// Generic cards are owned from tier 0 and a hero's own from tier 1. A generic card of tier 1 is
// thus still locked at first, while a hero's card of tier 1 is not.
bool OwnsAtFirst(PlayableCharacter hero, const CardData& card) {
    return CanCollect(hero, card) && card.UnlockTier <= (card.CardOrigin == CardOrigin::Generic ? 0 : 1);
}

template <class Test>
int CountCards(Test test) {
    // Goes through all cards of the library, monsters' moves included, so the test has to narrow
    // them down itself.
    return std::ranges::count_if(Content().All<CardData>(), [&](const CardData* card) { return test(*card); });
}

} // namespace

TEST_F(ContentCheck, EveryHeroHasItsTextsStatsAndSkins) {
    for (const auto& [character, hero] : Catalogue().HeroData) {
        SCOPED_TRACE(hero->GetName());
        EXPECT_NE(hero->CharacterDescriptionLocalized(), "");
        // One description for each entry of BonusLevels, numbered from 0. A longer BonusLevels
        // asks for more terms from every hero.
        for (std::size_t passive = 0; passive < PlayerStatBlock::BonusLevels.size(); ++passive) {
            ExpectTerm(fmt::format("Characters/{}_Passive{}Description", NameOf(character), passive));
        }
        for (const AttributeType stat : MembersOf<AttributeType>()) {
            // Only base stats have to be listed among the starting attributes. The others may be
            // missing.
            if (!AttributeSettings::Instance()->IsBaseStat(stat)) continue;
            EXPECT_THAT(hero->StartingAttributes, Contains(Field(&BonusAttribute::AttributeType, stat)))
                << NameOf(stat);
        }
        EXPECT_TRUE(hero->Triggers.empty());
        // The limit on skins is 5, but 2 for this one hero.
        EXPECT_LE(std::ssize(hero->SpriteSets), character == PlayableCharacter::Zuzerir ? 2 : 5);
    }
}

TEST_F(ContentCheck, EveryStartingDeckAndPoolIsOneThatTheEditorAccepts) {
    const ProgressionSettings& limits = *ProgressionSettings::Instance();
    for (const auto& [character, hero] : Catalogue().HeroData) {
        SCOPED_TRACE(hero->GetName());
        const std::vector<CardData*> deck = hero->GetCards();
        // The size is held to the same constants that saved decks use, so a change to those limits
        // is checked against the starting decks too.
        EXPECT_THAT(std::ssize(deck), AllOf(Ge(SavedCardSet::MinDeckSize), Le(SavedCardSet::MaxDeckSize)));
        for (const CardData* card : deck) {
            EXPECT_TRUE(OwnsAtFirst(character, *card) && card->Rarity == Rarity::Common) << card->GetName();
            // Compares pointers: a second copy in the deck is the same card listed again, not
            // another object.
            EXPECT_LE(std::ranges::count(deck, card), MostCopies) << card->GetName();
        }

        const std::vector<CardData*>& pool = hero->CardPool;
        // The starting pool must match the first entry of PoolSize and of EpicCount exactly. One
        // card too many fails just like one too few.
        EXPECT_EQ(std::ssize(pool), limits.PoolSize.front());
        EXPECT_EQ(std::ranges::count(pool, Rarity::Epic, &CardData::Rarity), limits.EpicCount.front());
        for (const CardData* card : pool) {
            EXPECT_TRUE(OwnsAtFirst(character, *card) && std::ranges::count(pool, card) == 1) << card->GetName();
        }
    }
}

TEST_F(ContentCheck, EveryHeroHasManaCardsEnoughForADraft) {
    for (const auto& [character, hero] : Catalogue().HeroData) {
        // Each rarity has to reach the number by itself: 5 common and 7 rare cards fail, though
        // they make 12.
        for (const Rarity rarity : {Rarity::Common, Rarity::Rare}) {
            const int cards = CountCards([&](const CardData& card) {
                return OwnsAtFirst(character, card) && card.CardType == CardType::Mana && card.Rarity == rarity;
            });
            EXPECT_GE(cards, ManaCardsInADraft) << hero->GetName() << ", " << NameOf(rarity);
        }
    }
}

TEST_F(ContentCheck, NoTwoCardsOfAHerosCollectionShareANameOrAnIcon) {
    for (const auto& [character, hero] : Catalogue().HeroData) {
        // Remembers which card first claimed a name or a picture, anew for each hero, so two
        // heroes may use the same ones.
        std::map<std::string, int> holders;
        for (const auto& [id, card] : Catalogue().CardData) {
            if (!CanCollect(character, *card)) continue;
            const std::string picture = card->Art.Path(); // ends with its palette
            // The path is cut at its last hyphen, so that two palettes of one picture count as the
            // same icon: "a/flame-red" and "a/flame-blue" both become "a/flame". A path without a
            // hyphen stays whole, because rfind then gives npos.
            for (const std::string& mark : {card->GetName(), picture.substr(0, picture.rfind('-'))}) {
                // try_emplace leaves an existing entry alone and returns it. If card 12 holds the
                // mark and card 40 brings it again, the result is 12, which differs from 40 and
                // fails.
                EXPECT_EQ(holders.try_emplace(mark, id).first->second, id) << mark;
            }
        }
    }
}

// The profile's migration counts on the first number, and hands out the cards by id.
TEST_F(ContentCheck, TheGenericCollectionIsWhatOldProfilesExpect) {
    // An exact count: a new generic card of tier 0 fails here, which is the sign to look at the
    // migration.
    EXPECT_EQ(CountCards([](const CardData& card) { return card.IsUnlockableCard() && card.UnlockTier == 0; }), 75);
    for (const int id : {2,  13, 19, 20, 21, 28, 29,  34,  36,  37,  38,  39,  40,  41,  42,  52,  62,  66,
                         67, 79, 85, 89, 93, 95, 115, 132, 134, 135, 153, 154, 156, 167, 233, 259, 274, 311}) {
        // A missing id makes at() throw, so a card that was removed fails the test as well as one
        // that can no longer be unlocked.
        EXPECT_TRUE(Catalogue().CardData.at(id)->IsUnlockableCard()) << id;
    }
    const CardData& standIn = *Catalogue().CardData.at(52); // for the id 0 of old decks
    EXPECT_TRUE(standIn.Rarity == Rarity::Common && standIn.UnlockTier == 0);
}
