/*
 * Keeps one tree of nodes: a root made on first use and, under it, the active scene's root and the
 * nodes kept across scenes. A load asked for with LoadSceneAsync waits in the shared state until
 * Update reaches it, ahead of every step of that frame. LoadScene then swaps the scene's root and
 * tells the listeners. Reset takes the tree, the clock and the routines back to the start.
 */
#include "engine/scene/World.h"

#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/base/Time.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Widget.h"

namespace Engine::World {
namespace {

struct State {
    std::unique_ptr<Node> Root;
    Ref<Node> SceneRoot;
    std::string SceneName;
    std::map<std::string, Template> Scenes;
    Shared<SceneLoad> Loading;
    Event<const std::string&, const std::string&> SceneChanged;
    float UnsteppedTime = 0;
} state;

void BuildScene(const std::string& name, const Template& recipe) {
    Instantiate(Root(), [&](Node& root) {
        Self(root).Named(name).Fill();
        root.SetAsFirstSibling();
        // Set before the recipe runs, so that a recipe that asks for SceneRoot() gets this node
        // and does not build another.
        state.SceneRoot = root;
        recipe(root);
    });
}

void AdvanceLoad() {
    if (!state.Loading) return;
    state.Loading->Progress = SceneLoad::HeldProgress;
    if (!state.Loading->AllowActivation) return;

    // The slot is emptied first, so a load requested while this one runs stays queued for the next
    // frame.
    const auto load = std::exchange(state.Loading, nullptr);
    try {
        LoadScene(load->Scene);
    } catch (...) {
        Log::CurrentException("loading " + load->Scene);
    }
    // Reached after a failure too, so that whoever waits for IsDone does not wait forever.
    load->Progress = 1;
    load->IsDone = true;
}

// Time left over is carried to the next frame. With a FixedDelta of 0.02, 0.05 waiting seconds
// give two steps and leave 0.01.
void RunFixedSteps() {
    for (state.UnsteppedTime += Time::Delta(); state.UnsteppedTime >= Time::FixedDelta;
         state.UnsteppedTime -= Time::FixedDelta) {
        Lifecycle::Run(FrameStep::FixedUpdate);
    }
}

} // namespace

void RegisterScene(std::string name, Template recipe) { state.Scenes[std::move(name)] = std::move(recipe); }

Shared<SceneLoad> LoadSceneAsync(std::string name) { return state.Loading = MakeShared<SceneLoad>(std::move(name)); }

void LoadScene(const std::string& name) {
    const auto scene = state.Scenes.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the current scene as it was.
    if (scene == state.Scenes.end()) throw std::invalid_argument("There is no scene " + name);

    if (state.SceneRoot) Lifecycle::DestroyNow(*state.SceneRoot);
    const std::string previous = std::exchange(state.SceneName, name);
    BuildScene(name, scene->second);
    state.SceneChanged.Invoke(previous, name);
}

const std::string& ActiveSceneName() { return state.SceneName; }

Event<const std::string&, const std::string&>& SceneChangedEvent() { return state.SceneChanged; }

Node& Root() {
    if (!state.Root) {
        state.Root = std::make_unique<Node>("World");
        state.Root->SizeDelta = Screen::VisibleRect().Size();
    }
    return *state.Root;
}

Node& SceneRoot() {
    if (!state.SceneRoot) BuildScene("Scene", [](Node&) {});
    return *state.SceneRoot;
}

// Beside the scene's root instead of under it, the node is not reached when that root is
// destroyed.
void KeepAcrossScenes(Node& node) { node.SetParent(Root()); }

long Generation() { return Lifecycle::Generation(); }

void Update(float unscaledDelta) {
    Time::Advance(unscaledDelta);
    AdvanceLoad();
    RunFixedSteps();
    Lifecycle::Run(FrameStep::Update);
    Scheduler::ResumeDue();
    Lifecycle::Run(FrameStep::Animate);
    Lifecycle::Run(FrameStep::LateUpdate);
    Lifecycle::Run(FrameStep::Arrange);
}

void EndFrame() {
    Scheduler::ResumeEndOfFrame();
    Lifecycle::DestroyPending();
}

void Reset() {
    // The scene goes first, as on any change of scene, while the survivors can still answer it.
    if (state.SceneRoot) Lifecycle::DestroyNow(*state.SceneRoot);
    if (state.Root) Lifecycle::DestroyNow(*state.Root);
    Scheduler::StopAll();
    state = {};
    Lifecycle::Reset();
    Time::Reset();
    ResetWithWorld::RunAll();
}

} // namespace Engine::World
