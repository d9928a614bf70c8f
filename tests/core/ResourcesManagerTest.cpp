/*
 * Tests the card catalogue and the pictures that go with it: duplicate ids, starting decks, names
 * by language, and how long art is kept. Most tests load a few cards from TOML and then ask the
 * catalogue or the resource manager about them. Card art is shared by its users, so the last tests
 * follow it from loading to the final release.
 */
#include "core/DynamicImageLoader.h"
#include "core/settings/WeatherSettings.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Image.h"
#include "rules/cards/CardData.h"
#include "support/CoreFixture.h"

using namespace Vesk;
using namespace testing;
using ResourcesManagerTest = CoreFixture;

TEST_F(ResourcesManagerTest, KeepsTheFirstOfTwoCardsWithOneId) {
    // Announced before the load, because the load is what reports the duplicate.
    ExpectError("Duplicate Card ID found:9012");
    LoadContent("card = [{ id = 9012, cost = 1 }, { id = 9012, cost = 2 }]");
    EXPECT_EQ(Catalogue().FindCard(9012)->Cost, 1);
}

TEST_F(ResourcesManagerTest, GivesAHeroWithoutADeckExactlyOneAndSavesIt) {
    Profile().Character(PlayableCharacter::Inna).CardSets.clear();
    LoadContent(R"(
        card = [{ id = 9001 }, { id = 9002 }]
        [[hero]]
        id = "Inna"
        deckIcon = 9002
        deck = [[9002, 3], 9001]
        pool = [9001])");
    // Resets the catalogue and reads the profile back, so the deck below must come out once:
    // neither lost nor handed out a second time.
    Catalogue().Reset();
    SaveLoad::Load();

    const auto& decks = Profile().Character(PlayableCharacter::Inna).CardSets;
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(decks[0].SpriteId, 9002);
    // The pair [9002, 3] stands for three copies, and the bare 9001 for one.
    EXPECT_THAT(decks[0].DeckListIDs, ElementsAre(9002, 9002, 9002, 9001));
    EXPECT_THAT(decks[0].PoolListIDs, ElementsAre(9001));
}

TEST_F(ResourcesManagerTest, CardTextsFollowTheLanguage) {
    LoadContent("card = [{ id = 9001 }]");
    const CardData& card = *Catalogue().FindCard(9001);
    Localization::SetTerm("Cards/Card_9001_Name", "Ice Spear");
    EXPECT_EQ(card.GetName(), "Ice Spear");

    Localization::SetTerm("Cards/Card_9001_Name", "Lance de glace");
    // The name has already been read once, so a text kept from that call has to give way when this
    // event fires.
    Localization::LanguageChangedEvent().Invoke();
    EXPECT_EQ(card.GetName(), "Lance de glace");
}

TEST_F(ResourcesManagerTest, AWeathersCardsShareThePictureOfTheFirst) {
    LoadContent(R"(card = [{ id = 5020, art = "card/frozen" }, { id = 5025, art = "card/stasis" }])");
    // No card 5024 is loaded, yet it gets the art of 5020, the first of its group. The next group
    // begins at 5025.
    EXPECT_EQ(WeatherSettings::GetWeatherCardSprite(5024), Sprite("card/frozen"));
    EXPECT_EQ(WeatherSettings::GetWeatherCardSprite(5025), Sprite("card/stasis"));
}

TEST_F(ResourcesManagerTest, CardArtIsReleasedByItsLastUserWhicheverCardThatIs) {
    LoadContent(R"(card = [{ id = 9001, art = "card/frozen" }, { id = 9002, art = "card/frozen" }])");
    const Sprite art = ResourcesManager::LoadCardSprite(9001);
    // A second hold on the same art through another card. The two releases below pass only the
    // sprite, so it does not matter which card lets go first.
    ResourcesManager::LoadCardSprite(9002);
    // Gives the picture a place in a texture, which it loses only when its pixels are dropped and
    // read again.
    Atlas().Place(*SpritePictures::Find(art, 1));
    // Pixels that had to be read again have no place in a texture yet.
    const auto survivesARelease = [&] {
        SpritePictures::BeginFrame();
        ResourcesManager::UnloadCardSprite(art);
        return SpritePictures::Find(art, 1)->Home() != nullptr;
    };
    // Two loads need two releases: the first leaves one user and the picture stays, the second
    // leaves none.
    EXPECT_TRUE(survivesARelease());
    EXPECT_FALSE(survivesARelease());
}

TEST_F(ResourcesManagerTest, ADynamicImageHoldsItsPictureOnlyWhileShown) {
    Node& node = Instantiate(World::SceneRoot(), [](Node& it) {
        it.Add<Image>();
        it.Add<DynamicImageLoader>("card/frozen");
    });
    const auto image = node.Get<Image>();
    const auto loader = node.Get<DynamicImageLoader>();

    loader->OnHidden();
    // The picture is checked a step after OnHidden, while OnShown and switching the node off must
    // take effect at once.
    Step();
    EXPECT_FALSE(image->Sprite);
    loader->OnShown();
    EXPECT_EQ(image->Sprite, Sprite("card/frozen"));
    node.SetActive(false);
    EXPECT_FALSE(image->Sprite);
}
