// Plays the game on the headless host as a player would: through the pointer and the keys, frame by frame.
// Points are in world space. Every gesture runs the frames that it takes.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Engine {

class SceneDriver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    // Where a gesture aims: a point, or the middle of a node given as itself, by a component, or by name.
    struct Target {
        Target(Vec2 world) : Point(world) {}
        Target(const Node& node) : Point(node.WorldPoint(Center)) {}
        Target(const Component& component) : Target(component.Node()) {}
        Target(const char* name) : Target(Find(name)) {}
        Target(const std::string& name) : Target(Find(name)) {}
        template <class T>
        Target(const Ref<T>& ref) : Target(*ref) {}

        Vec2 Point;
    };

    // Starts from an empty world.
    explicit SceneDriver(const HostOptions& options = {});

    HeadlessHost& Host() const { return *_Host; }
    // As if the program were closed and opened again: the world is reset and the data folder stays.
    void Relaunch();
    void ActAsPhone(bool phone = true) { _Host->Options.Phone = phone; }

    // Loads a registered scene, or one made from the recipe, and runs its first frame.
    void StartScene(const std::string& name);
    void StartScene(Template recipe);

    void Step(int frames = 1);
    void RunFor(float seconds);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);

    // "Name", or "Outer/Inner" for a node somewhere below another. One that shows is preferred to one that does not.
    static Node* TryFind(std::string_view path);
    // Throws when there is none.
    static Node& Find(std::string_view path);
    // Active, drawn, not transparent, and with its middle on the screen and inside its masks.
    static bool IsShowing(const Node& node);
    static bool IsShowing(std::string_view path);
    // Every text that shows on the node and below it, one to a line, tags and all.
    static std::string ShownText(const Node& node = World::Root());

    void Hover(Target target);
    void Press(Target target, PointerButton button = PointerButton::Left);
    // Moves the pointer there over several frames.
    void MoveTo(Target target, int frames = 8);
    void Release(PointerButton button = PointerButton::Left);
    void Click(Target target, PointerButton button = PointerButton::Left);
    void Drag(Target from, Target to, int frames = 8);
    void Scroll(Target target, float notches);
    void Type(std::string_view text);
    void PressKey(KeyCode key);
    void PressKey(KeyCode modifier, KeyCode key);
    // Takes the focus away for a frame.
    void LoseFocus();

    // Writes a PNG, by default of the screen's size. No game time passes.
    bool SaveScreenshot(const std::filesystem::path& file, std::optional<Vec2> size = {});

private:
    void Send(Input::Report report);

    // Lends its data folder to each launch.
    struct Folder {
        explicit Folder(const std::filesystem::path& given);
        ~Folder();

        std::filesystem::path Path;
        bool IsTemporary;
    } _Folder;
    std::unique_ptr<HeadlessHost> _Host;
};

} // namespace Engine
