/*
 * Checks what the end of a run leaves in the profile, and that it is credited once however the
 * player goes on. Some cases jump straight to an end event with a chosen outcome; others play a
 * fight and abandon it through the menus at an awkward moment. Both lead to the recap and from
 * there to the rewards screen and the town. The parameterized cases snapshot the profile before
 * the end, work out the expected totals and compare them with memory and with the save file at
 * later stages.
 */
#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "combat/CombatManager.h"
#include "core/settings/ProgressionSettings.h"
#include "engine/audio/AudioSource.h"
#include "rewards/RewardFixture.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rewards/inventory/InventoryManager.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "town/quests/QuestManager.h"

using namespace Vesk;
using namespace testing;

namespace {

class EndOfRunTest : public RewardFixture {
protected:
    // Fetched anew at each call, so a load in between does not leave a test with an old record.
    static SavedCharacter& Record() { return Profile().Character(PlayableCharacter::Raodan); }
    static const ProgressionSettings& Progression() { return *ProgressionSettings::Instance(); }

    // Goes to the end of the run without a fight. A defeat names its killer, and a victory clears
    // the pointer. The event is a member of the fixture so that it outlives this call, since the
    // game is handed its address.
    void End(bool victory) {
        Ending.Victory = victory;
        Ending.LastCombat = &Content().Get<CombatEvent>("b0");
        Ending.KillingEntity = victory ? nullptr : &Content().Get<EnemyStatBlock>("dummy");
        GoTo(&Ending);
    }

    // As a player does: Options, Abandon Run, Confirm.
    void AbandonThroughTheOptions() {
        Tap("OptionsButton");
        Tap("UI/Options_Abandon");
        Tap("UI/Global_Confirm");
    }

    void LeaveRecap() {
        UIEndOfRunPanel::Instance()->Continue();
        RunFor(5);
    }

    EndOfRunEvent Ending;
};

// What the end of a run credits to the profile, and whether the run is still there to be continued.
struct Credited {
    std::int64_t Gold, Aether, Gems;
    int Experience, Streak, QuestProgress;
    size_t Idols, NewCards;
    bool HasRun;

    // Comparing all the fields at once means that a credit paid twice fails just as a missing one
    // does.
    bool operator==(const Credited&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Credited& c) {
        return out << fmt::format("gold {} aether {} gems {} experience {} streak {} quest {} idols {} new cards {}{}",
                                  c.Gold, c.Aether, c.Gems, c.Experience, c.Streak, c.QuestProgress, c.Idols,
                                  c.NewCards, c.HasRun ? ", run saved" : "");
    }
};

// Won or lost, a run ends once: from the recap on, whatever the player does next.
class EndingOnce : public EndOfRunTest, public WithParamInterface<bool> {
protected:
    // The id of the card defined in EndTheRun; the two must agree.
    static constexpr int NewCard = 9400;
    static constexpr int QuestProgress = 7;

    // Reads the profile in memory. The new card is counted rather than looked for, so that adding
    // it twice shows up as 2.
    static Credited Now() {
        SaveData& profile = Profile();
        return {profile.Gold(),
                profile.Aether(),
                profile.Gems(),
                Record().TotalExperience,
                profile.ConsecutiveD4Wins,
                profile.CurrentQuests.at(0).CurrentProgress,
                profile.ActivatedIdols.size(),
                static_cast<size_t>(std::ranges::count(profile.NewCardIdsList, NewCard)),
                profile.OngoingRun.has_value()};
    }
    // Loading replaces the profile in memory, so changes that were not saved are gone for the rest
    // of the test too.
    static Credited FromFile() {
        SaveLoad::Load();
        return Now();
    }

    // A hero one level short of the next, on a deepest run under two idols, one win into the streak, with quest
    // progress of the last fight still unsaved. Returns what ending the run should leave in the profile.
    Credited EndTheRun() {
        LoadContent(
            "card = [{ id = 9400, title = 'Secret', text = '{0}', type = 'Spell', art = 'vfx/star', origin = 'Raodan', "
            "tier = 2, mode = 'Damage' }]");
        ResourcesManager::Instance()->Reset();
        // The run's 6 points pass 5 and stay far below 100000, so the hero gains one level and its
        // aether once.
        ProgressionSettings::Instance()->CharacterExpRequirements = {0, 5, 100000};
        Profile().ActivatedIdols = {IdolType::Hunger, IdolType::Hunt};
        Profile().CurrentDepth = 4;
        Profile().ConsecutiveD4Wins = 1;
        Inventory().Experience() = 6;
        // Set in the manager after the run was saved, so the file has it only if the end of the
        // run saves it.
        QuestManager::Instance()->CurrentQuests.at(0).CurrentProgress = QuestProgress;
        EXPECT_TRUE(Profile().OngoingRun) << "the run was saved at the map";

        const Credited before = Now();
        const auto run = Inventory().Currencies;
        End(GetParam());
        Screenshot(GetParam() ? "victory" : "defeat");

        // Whatever the boss paid went to the run and to the profile alike.
        const auto bonus = [&](Currency c) { return Inventory().Currencies[c] - run[c]; };
        // The streak goes from 1 to 2 on a win and back to 0 on a loss. Either way the idols are
        // used up, the card turns up once, and no run remains.
        return {before.Gold + bonus(Currency::Gold),
                before.Aether + bonus(Currency::AetherMat) + Progression().AetherGainPerLevelUp,
                before.Gems + bonus(Currency::Gems),
                before.Experience + Saturate(Inventory().Experience()),
                GetParam() ? 2 : 0,
                QuestProgress,
                0,
                1,
                false};
    }
};

using InventoryTest = RewardFixture;

} // namespace

TEST_P(EndingOnce, TheRecapCreditsTheRunAndTheRewardsScreenOnlyShowsIt) {
    const Credited credited = EndTheRun();
    EXPECT_EQ(FromFile(), credited) << "as saved at the recap, should the game be closed there";

    // From here on nothing more may be added: the rewards screen leaves the same totals, and so
    // does the file once the town is reached.
    LeaveRecap();
    Screenshot("rewards");
    EXPECT_EQ(Record().CurrentLevel(), 2);
    EXPECT_EQ(Now(), credited);
    Tap("UI/Global_Continue");
    AwaitScene(Scenes::Town);
    EXPECT_EQ(FromFile(), credited);
}

TEST_P(EndingOnce, ARunQuitOnItsRecapIsOverAndKeepsWhatItEarned) {
    const Credited credited = EndTheRun();
    Restart();
    StartAtTitle();
    EXPECT_EQ(Now(), credited);
    EXPECT_FALSE(IsShowing("UI/Title_Continue")) << "there is no run to continue";
}

INSTANTIATE_TEST_SUITE_P(, EndingOnce, Values(true, false),
                         [](const TestParamInfo<bool>& won) { return won.param ? "Won" : "Lost"; });

TEST_F(EndOfRunTest, AVictoryPaysItsBonusLengthensTheStreakAndLevelsTheHeroUp) {
    Profile().ActivatedIdols = {IdolType::Hunger, IdolType::Hunt, IdolType::Cruelty};
    Profile().CurrentDepth = 4;
    Profile().ConsecutiveD4Wins = 2;
    Coordinator().Restarts = 3;
    // Level 3 starts at 10 points and level 4 at 100000, so the win must lift the hero by two
    // levels and pay the level's aether twice.
    ProgressionSettings::Instance()->CharacterExpRequirements = {0, 5, 10, 100000};
    Inventory().CurrentDeck.push_back(NewCard(Commons));
    Wear(Fang, 0);
    // With 100 in the profile and 30 in the run this is 70. If the boss pays 20 to each, the check
    // below expects 70 + 50 and the aether of the level-ups.
    const auto aether = Profile().Aether() - Inventory().Aether(); // the boss pays the run and the profile alike
    End(true);
    Screenshot("victory");
    EXPECT_THAT(ShownText(Find("DeckList")), StartsWith("x1 Card 9300\nx12 Jab\n"));
    EXPECT_NE(Profile().DefeatedAreas & Coordinator().CurrentArea, AreaType::None);
    EXPECT_GT(Profile().Gold(), 0);
    EXPECT_EQ(Record().CurrentLevel(), 3);
    EXPECT_EQ(Profile().Aether(), aether + Inventory().Aether() + 2 * Progression().AetherGainPerLevelUp);
    EXPECT_EQ(Profile().ConsecutiveD4Wins, 3);
    EXPECT_THAT(Profile().ActivatedIdols, IsEmpty());

    LeaveRecap();
    Screenshot("level-up");
    EXPECT_THAT(ShownText(), HasSubstr("Level 3"));
    Tap("UI/Global_Continue");
    EXPECT_TRUE(SceneCoordinator::Instance()->IsChangingScene());
}

TEST_F(EndOfRunTest, AFirstRunIsWorthOneLevelEvenIfLostAndIsSavedWithItsQuests) {
    LoadContent(
        "card = [{ id = 9400, title = 'Secret', text = '{0}', type = 'Spell', art = 'vfx/star', origin = 'Raodan', "
        "tier = 2, mode = 'Damage' }]");
    ResourcesManager::Instance()->Reset();
    Profile().HasFinishedFirstRun = false;
    // Changed in the manager, to see that the quests reach the file when the run ends.
    QuestManager::Instance()->CurrentQuests.at(0).Reward = 1234;
    End(false);
    Screenshot("defeat");
    EXPECT_THAT(ShownText(), HasSubstr("DUMMY"));
    LeaveRecap();
    Screenshot("first-level");

    SaveLoad::Load();
    EXPECT_FALSE(Profile().OngoingRun);
    EXPECT_EQ(Profile().Gold(), 0);
    // A first run, though lost, ends exactly on the first threshold above zero. That is one
    // level's aether, and the price of two packs comes on top.
    EXPECT_EQ(Record().TotalExperience, Progression().CharacterExpRequirements[1]);
    EXPECT_EQ(Profile().Aether(), 2 * Progression().AetherCostPerPack + Progression().AetherGainPerLevelUp);
    EXPECT_THAT(Profile().NewCardIdsList, testing::Contains(9400));
    EXPECT_EQ(Profile().CurrentQuests.at(0).Reward, 1234);
}

TEST_F(EndOfRunTest, AHeroOfTheTopLevelGainsNothingButCanLeave) {
    // The last threshold is the cap: the 500 points of the run must not move the total.
    const int top = Record().TotalExperience = Progression().CharacterExpRequirements.back();
    Inventory().Experience() = 500;
    Profile().MaxUnlockedDepth = 2;
    Ending.NewDepthUnlocked = true;
    GoTo(&Ending);
    Screenshot("new-depth");
    EXPECT_EQ(Profile().CurrentDepth, 2);
    Choose("Close");
    Screenshot("abandoned");
    LeaveRecap();
    Screenshot("top-level");
    EXPECT_EQ(Record().TotalExperience, top);
    Tap("UI/Global_Continue");
}

// The run lets its hero go as the rewards screen opens, and the move that was cut short still had hits to land.
TEST_F(EndOfRunTest, ARunAbandonedInTheMidstOfAMonstersMoveEndsItsFightFirst) {
    LoadContent(
        "[[monster]]\nname = 'flurry'\nid = 991\ntitle = 'Flurry'\nhealth = 50\nsprite = 'monsters/capling'\n"
        "moves = [{ mode = 'Damage', value = 1, hits = 20 }]");
    constexpr int Ring = 30037; // the item strip watches whether the hero has cast a spell this turn
    Inventory().EquipEquipment(std::dynamic_pointer_cast<Equipment>(Item(Ring)), ItemSlot::Accessory1);
    MapNode& fight = *OpenNodes().front();
    fight.Encounter().NormalEnemies = {&Content().Get<EnemyStatBlock>("flurry")};
    Enter(fight);
    ASSERT_TRUE(RunUntil([] { return CombatManager::Instance()->PlayerTurn(); }));
    Tap("UI/Combat_UI_EndTurn");
    const int health = Hero().CurrentHealth;
    // The first of twenty hits has landed, so the move is under way with most of its damage still
    // to come.
    ASSERT_TRUE(RunUntil([&] { return Hero().CurrentHealth < health; }));

    AbandonThroughTheOptions();
    // Read after the taps, since hits may still land until the abandon is confirmed.
    const int left = Hero().CurrentHealth;
    ASSERT_TRUE(RunUntil([] { return IsShown(UIEndOfRunPanel::Instance()); }));
    LeaveRecap();
    // The fight's own player is asked here, because the run has let go of its hero by now.
    EXPECT_EQ(CombatManager::Instance()->Player->CurrentHealth, left) << "the move went on";
    Tap("UI/Global_Continue");
    AwaitScene(Scenes::Town);
}

// An abandon overtakes the victory that is being shown: the run ends as abandoned, at once, and the victory hands the
// run on to nothing more.
TEST_F(EndOfRunTest, ARunAbandonedWhileAVictoryPlaysEndsAtOnceAndTheVictoryGoesNowhere) {
    Enter(*OpenNodes().front());
    ASSERT_TRUE(RunUntil([] { return CombatManager::Instance()->PlayerTurn(); }));
    for (const EntityPtr& foe : Arena::Side(Faction::Monster)) foe->ModifyHealth(-999, HitResult::Hit);
    ASSERT_TRUE(RunUntil([] { return IsShowing("Victory"); }));

    AbandonThroughTheOptions();
    EXPECT_FALSE(IsShowing("Victory")) << "as the screen fades";
    ASSERT_TRUE(RunUntil([] { return IsShown(UIEndOfRunPanel::Instance()); }, 2));
    // The wait gives a victory that was still running the time to show itself by a next event, the
    // rewards or its music.
    RunFor(5);
    Screenshot("abandoned-in-victory");
    EXPECT_TRUE(dynamic_cast<EndOfRunEvent*>(Coordinator().CurrentEvent())) << "the victory handed the run on";
    EXPECT_FALSE(IsShown(Rewards()));
    EXPECT_FALSE(SceneCoordinator::Instance()->WasLastGameVictory);
    EXPECT_NEAR(AudioManager::Instance()->SoundtrackLoop->Volume, 0, 0.01f) << "the victory's music came up";
    LeaveRecap();
    Tap("UI/Global_Continue");
    AwaitScene(Scenes::Town);
}

// A fallen hero's run ends in its own defeat, which names the one who felled the hero.
TEST_F(EndOfRunTest, AnAbandonWhileTheHerosDefeatPlaysLeavesTheRunToThatDefeat) {
    LoadContent(
        "[[monster]]\nname = 'brute'\nid = 992\ntitle = 'Brute'\nhealth = 50\nsprite = 'monsters/capling'\n"
        "moves = [{ mode = 'Damage', value = 999 }]");
    MapNode& fight = *OpenNodes().front();
    fight.Encounter().NormalEnemies = {&Content().Get<EnemyStatBlock>("brute")};
    Enter(fight);
    ASSERT_TRUE(RunUntil([] { return CombatManager::Instance()->PlayerTurn(); }));
    Tap("UI/Combat_UI_EndTurn");
    // One hit of 999 fells the hero, so the defeat is already on show when the abandon comes.
    ASSERT_TRUE(RunUntil([] { return IsShowing("Defeat"); }));

    AbandonThroughTheOptions();
    ASSERT_TRUE(RunUntil([] { return IsShown(UIEndOfRunPanel::Instance()); }));
    RunFor(1);
    // The name of the monster on the recap shows that the defeat, and not the abandon, ended the
    // run.
    EXPECT_THAT(ShownText(), HasSubstr("BRUTE"));
    LeaveRecap();
    Tap("UI/Global_Continue");
    AwaitScene(Scenes::Town);
}

TEST_F(InventoryTest, ListsChangedStatsAndTogglesAnItemsDescription) {
    InventoryManager& screen = *InventoryManager::Instance();
    Wear(Fang, 0);
    screen.Activate();
    RunFor(0.5f);
    EXPECT_EQ(std::ranges::count(screen.CharacterStats->Value(), '\n'), 9) << "the base stats and the fang's";

    // Choosing the other slot leaves the description open; the second choice of the first slot
    // closes it.
    for (const auto& [slot, isShown] : {std::pair{"Trinket0", true}, {"Trinket1", true}, {"Trinket0", false}}) {
        Choose(slot);
        EXPECT_EQ(screen.UIItemBoxContainer->IsActive(), isShown) << slot;
        if (isShown) Screenshot("inventory");
    }
}
