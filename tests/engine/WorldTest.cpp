/*
 * Checks the order in which components are called, the loading of scenes, event dispatch, and the
 * placement and hit testing of nodes. Most lifecycle cases log callbacks into one list held by the
 * fixture and compare it whole, so a missing, extra or misplaced call fails alike. Loads,
 * destruction and group layout are looked at after a Step, window changes and hit tests without
 * one.
 */
#include "support/SceneTest.h"

#include "engine/base/Time.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Lifecycles : public SceneTest {
protected:
    // Witnesses refer to Calls and may still write to it while the world is torn down. A
    // destructor's body runs before the members go, so the list is still there.
    ~Lifecycles() override { World::Reset(); }

    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;
};

class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& calls) : _Calls(calls) {}

    void Note(const std::string& call) { _Calls.push_back(Node().Name + "." + call); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

private:
    std::vector<std::string>& _Calls;
};

TEST_F(Lifecycles, ASceneWakesThenIsAnnouncedThenStarts) {
    World::RegisterScene("Test", [this](Node& root) {
        // StartLast puts both Start and Update behind those of a node made later, while Awake and
        // Enable keep the order of creation.
        Box(root, "last").Add<Witness>(Calls)->StartLast();
        Box(root, "a").Add<Witness>(Calls);
        // An inactive node gets no call until it is switched on below; then it wakes, is enabled
        // and starts before the updates of that step.
        Box(root, "asleep").With<Witness>(Calls).Inactive();
    });
    World::SceneChangedEvent().Add([this](auto&, auto& scene) { Calls.push_back(scene); });
    World::LoadSceneAsync("Test");
    Step();
    EXPECT_THAT(Take(), ElementsAre("last.Awake", "last.Enable", "a.Awake", "a.Enable", "Test", "a.Start", "last.Start",
                                    "a.Update", "last.Update"));

    World::SceneRoot().Find("last")->SetActive(false);
    World::SceneRoot().Find("asleep")->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("last.Disable", "asleep.Awake", "asleep.Enable", "asleep.Start", "a.Update",
                                    "asleep.Update"));
}

TEST_F(Lifecycles, DestructionWaitsForTheEndOfTheFrame) {
    const Ref<Witness> witness = Instantiate<Witness>(World::SceneRoot(), Calls);
    witness->Node().Name = "w";
    // Awake and Enable were logged before the node was named, so they are dropped here.
    Take();
    witness->Node().Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_THAT(Take(), ElementsAre("w.Start", "w.Update", "w.Disable", "w.Destroy"));
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Note("late"), std::logic_error);
}

TEST_F(Lifecycles, AHeldLoadWaitsAndSurvivorsSurviveIt) {
    World::RegisterScene("Next", [](Node&) {});
    const Ref<Node> doomed = Box(World::SceneRoot());
    const Ref<Node> survivor = Box(World::SceneRoot());
    World::KeepAcrossScenes(*survivor);

    const auto load = World::LoadSceneAsync("Next");
    load->AllowActivation = false;
    Step(5);
    EXPECT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(doomed);

    load->AllowActivation = true;
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(survivor);
}

TEST_F(Lifecycles, AReferenceLeftUnwiredIsReportedWhenBuilt) {
    struct Forgetful : Component {
        Wired<Engine::Node> Given, Forgotten;
        // Given is wired and Forgotten is not. References count from 1 in the order of
        // declaration, so the report names number 2.
        void BuildLayout() override { Given = Box(*this); }
    };
    ExpectError("reference number 2");
    Instantiate<Forgetful>(World::SceneRoot());
}

TEST_F(Lifecycles, ListenersMayLeaveDuringDispatch) {
    Event<> event;
    Object first;
    auto second = std::make_unique<Object>();
    Object third;
    // While the first listener runs, it takes itself and the third off the list and destroys the
    // owner of the second. Neither of those two may then be called, even in this same dispatch.
    event.Add(&first, [&] {
        Calls.emplace_back("first");
        event.Remove(&first);
        event.Remove(&third);
        second.reset();
    });
    event.Add(second.get(), [this] { Calls.emplace_back("second"); });
    event.Add(&third, [this] { Calls.emplace_back("third"); });
    event.Add([this] { Calls.emplace_back("always"); });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(Calls, ElementsAre("first", "always", "always"));
}

using Layout = SceneTest;

TEST_F(Layout, AnchorsFollowAWiderWindow) {
    const Ref<Node> corner = Box(World::SceneRoot()).Size(100, 50).Anchor(TopRight, -10, -20);
    const Ref<Node> bar = Box(World::SceneRoot()).Span(TopLeft, TopRight, {.Left = 30}).Height(90);
    Screen::SetPixelSize({2560, 1080});
    EXPECT_EQ(corner->WorldBounds(), (Rect{{1170, 470}, {1270, 520}}));
    EXPECT_EQ(bar->WorldBounds(), (Rect{{-1250, 450}, {1280, 540}}));
}

TEST_F(Layout, HitTestsFollowRotationMirroringAndMasks) {
    const auto window = Box(World::SceneRoot()).Size(200, 200).Masked();
    const Ref<Node> plank = Box(window).Size(400, 20).Pivot(Left).Rotate(90);
    EXPECT_TRUE(plank->ContainsWorldPoint({0, 90}));
    EXPECT_FALSE(plank->ContainsWorldPoint({90, 0}));
    // This point is on the plank, which reaches up to 400, but above the mask's edge at 100.
    EXPECT_FALSE(plank->ContainsWorldPoint({0, 110}));

    window->Scale.Y = -1;
    // The inset is taken before the mirroring: the top edge at 100 - 50 = 50 ends up at -50,
    // between the two points below.
    window->MaskInsets.Top = 50;
    EXPECT_TRUE(plank->ContainsWorldPoint({0, -40}));
    EXPECT_FALSE(plank->ContainsWorldPoint({0, -60}));
}

TEST_F(Layout, NestedGroupsFitTheirContentInOnePass) {
    const auto column = Box(World::SceneRoot()).Column(10, TopLeft).Padding(5).FitContent();
    const auto row = Box(column).Row(4).FitContent();
    Box(row).Size(50, 20);
    Box(row).Size(500, 500).Inactive();
    const Ref<Node> second = Box(row).Size(30, 40);
    const auto grid = Box(column).Width(50).Grid({20, 20}, {5, 5}).FitHeight();
    for (int i = 0; i < 3; ++i) Box(grid);
    Step();

    // Width: 50 + 4 + 30 for the row, plus 2 * 5 of padding. Height: the row's 40, a gap of 10 and
    // the grid's 20 + 5 + 20, plus the padding.
    EXPECT_EQ(column->Size(), (Vec2{94, 105}));
    EXPECT_EQ(second->WorldBounds(), (Rect{{12, 7.5f}, {42, 47.5f}}));
    EXPECT_EQ(grid->Child(2).WorldBounds().Min, (Vec2{-39.5f, -47.5f}));

    // With its layout off the row keeps its size and its children their places, so hiding the
    // first does not move the second.
    row.Layout().SetEnabled(false);
    row->Child(0).SetActive(false);
    Step();
    EXPECT_EQ(second->WorldBounds().Min, (Vec2{12, 7.5f}));
}

} // namespace
