/*
 * Turns a player's gestures into queued input reports and runs frames on a headless host until
 * they are taken in. Every gesture goes through Send, so it has been processed when the call
 * returns. Nodes are found by searching the world's tree by name, and visibility is worked out
 * from the node, its ancestors and the screen. The driver also owns the data folder, which
 * outlasts each host it launches.
 */
#include "engine/host/SceneDriver.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/host/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr const char* RecipeSceneName = "Driven";

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the string then holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "palvoria-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make the temporary folder " + name);
    return name;
}

// Lists matches below the parent, in tree order. For "Menu/Buy", a child named "Menu" is searched
// for "Buy", and every child is also searched for the whole path, so levels may be skipped. A node
// can be listed twice, for instance when one "Menu" lies inside another.
void CollectMatches(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
    for (const auto& child : parent.Children()) {
        const std::string& name = child->Name; // which may itself hold a slash, as terms do
        if (name == path) {
            // Past the equality test a matching prefix is shorter than the path, so the index
            // below is in range.
            matches.push_back(child.get());
        } else if (path.starts_with(name) && path[name.size()] == '/') {
            CollectMatches(*child, path.substr(name.size() + 1), matches);
        }
        CollectMatches(*child, path, matches);
    }
}

} // namespace

SceneDriver::Folder::Folder(const std::filesystem::path& given)
    : Path(given.empty() ? MakeTemporaryFolder() : given), IsTemporary(given.empty()) {}

// The folder is declared before the host and so is destroyed after it, once nothing uses the
// files. The error code keeps the destructor from throwing.
SceneDriver::Folder::~Folder() {
    std::error_code ignored;
    if (IsTemporary) std::filesystem::remove_all(Path, ignored);
}

SceneDriver::SceneDriver(const HostOptions& options) : _Folder(options.DataFolder) {
    HostOptions own = options;
    own.DataFolder = _Folder.Path;
    _Host = std::make_unique<HeadlessHost>(own);
}

void SceneDriver::Relaunch() {
    const HostOptions options = _Host->Options;
    // The old host must go first, since a second one throws while it lives. The options were
    // copied because they go with it.
    _Host.reset();
    _Host = std::make_unique<HeadlessHost>(options);
}

void SceneDriver::StartScene(const std::string& name) {
    World::LoadScene(name);
    Step();
}

void SceneDriver::StartScene(Template recipe) {
    World::RegisterScene(RecipeSceneName, std::move(recipe));
    StartScene(RecipeSceneName);
}

void SceneDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) _Host->RunFrame(FrameSeconds);
}

// Rounds to whole frames: 0.5 seconds is 30 frames, and less than half a frame runs none.
void SceneDriver::RunFor(float seconds) { Step(RoundToInt(seconds / FrameSeconds)); }

bool SceneDriver::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is tested before the first frame and after each one. A timeout of 1 second
    // allows 60 frames and 61 tests; a timeout of 0 tests once.
    for (int framesLeft = RoundToInt(timeoutSeconds / FrameSeconds); !condition(); Step()) {
        if (framesLeft-- <= 0) return false;
    }
    return true;
}

Node* SceneDriver::TryFind(std::string_view path) {
    std::vector<Node*> matches;
    CollectMatches(World::Root(), path, matches);
    // A showing node ranks 2, one that is merely active 1, and an inactive one 0. Among equals the
    // first in tree order wins.
    const auto rank = [](const Node* node) { return int(IsShowing(*node)) + int(node->IsActiveInHierarchy()); };
    return matches.empty() ? nullptr : std::ranges::max(matches, {}, rank);
}

Node& SceneDriver::Find(std::string_view path) {
    if (Node* node = TryFind(path)) return *node;
    throw std::runtime_error(fmt::format("There is no node \"{}\"", path));
}

bool SceneDriver::IsShowing(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    const Vec2 middle = node.WorldPoint(Center);
    // Being hidden, transparent or scaled to nothing is passed down, so one such ancestor is
    // enough to hide the node.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (!above->Drawn || above->Alpha <= 0 || above->Scale.X == 0 || above->Scale.Y == 0) return false;
        // A node's own mask clips what is below it, not the node itself.
        const bool masksIt = above->Masks && above != &node;
        if (masksIt && !above->LocalRect().Shrunk(above->MaskInsets).Contains(above->ToLocal(middle))) return false;
    }
    return Screen::VisibleRect().Contains(middle);
}

bool SceneDriver::IsShowing(std::string_view path) {
    const Node* node = TryFind(path);
    return node && IsShowing(*node);
}

std::string SceneDriver::ShownText(const Node& node) {
    std::vector<std::string_view> lines;
    for (const auto& text : node.GetAllInChildren<Text>()) {
        // IsShowing judges the node only, so a disabled or fully transparent text must be ruled
        // out here.
        const bool shows = text->IsEnabled() && text->Color.A > 0 && IsShowing(text->Node());
        if (shows && !text->Value().empty()) lines.push_back(text->Value());
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

void SceneDriver::Send(Input::Report report) {
    Input::Queue(std::move(report));
    // Runs at least one frame, and more while reports are still waiting.
    do {
        Step();
    } while (Input::HasQueued());
}

void SceneDriver::Hover(Target target) { Send(Input::PointerMoved{Screen::FromWorld(target.Point)}); }

void SceneDriver::Press(Target target, PointerButton button) {
    // The pointer arrives in an earlier frame than the button, so the node is already under it
    // when pressed.
    Hover(target);
    Send(Input::ButtonChanged{button, true});
}

void SceneDriver::MoveTo(Target target, int frames) {
    const Vec2 start = Screen::ToWorld(Input::PointerPosition());
    // With 8 frames the first step covers an eighth of the way and the last lands exactly on the
    // target. With 0 frames the pointer stays put.
    for (int i = 1; i <= frames; ++i) Hover(Lerp(start, target.Point, float(i) / float(frames)));
}

void SceneDriver::Release(PointerButton button) { Send(Input::ButtonChanged{button, false}); }

void SceneDriver::Click(Target target, PointerButton button) {
    Press(target, button);
    Release(button);
}

// Both targets became points before the press, so a node that moves during the drag is not
// followed.
void SceneDriver::Drag(Target from, Target to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void SceneDriver::Scroll(Target target, float notches) {
    Hover(target);
    Send(Input::WheelTurned{notches});
}

void SceneDriver::Type(std::string_view text) { Send(Input::TextTyped{std::string(text)}); }

void SceneDriver::PressKey(KeyCode key) {
    Send(Input::KeyChanged{key, true});
    Send(Input::KeyChanged{key, false});
}

// The modifier stays down through both halves of the key press and is let go last.
void SceneDriver::PressKey(KeyCode modifier, KeyCode key) {
    Send(Input::KeyChanged{modifier, true});
    PressKey(key);
    Send(Input::KeyChanged{modifier, false});
}

void SceneDriver::LoseFocus() {
    Send(Input::FocusChanged{false});
    Send(Input::FocusChanged{true});
}

// Borrows the screen at another size for one picture, then puts it back without running a frame.
bool SceneDriver::SaveScreenshot(const std::filesystem::path& file, std::optional<Vec2> size) {
    const Vec2 ownSize = Screen::PixelSize();
    const Rect ownView = Screen::VisibleRect();
    Screen::SetPixelSize(size.value_or(ownSize));
    // Layout depends on how much of the world is visible, so a picture that only has more pixels
    // needs no rebuild. Differences of up to 1 unit are ignored.
    const bool changesShape = Distance(Screen::VisibleRect().Size(), ownView.Size()) > 1;
    if (changesShape) RebuildLayout(World::Root());
    // A failed write comes back as false, so the size and layout are still restored below.
    const bool saved = Application::SaveScreenshot(file);
    Screen::SetPixelSize(ownSize);
    if (changesShape) RebuildLayout(World::Root());
    return saved;
}

} // namespace Engine
