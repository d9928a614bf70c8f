// Everything that is loaded: the active scene, the objects that outlive it, and the order of a frame.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Engine {

// A scene on its way in. It replaces the active one at the start of a frame.
struct SceneLoad {
    // Progress stops here until the scene is allowed in.
    static constexpr float HeldProgress = 0.9f;

    std::string Scene;
    float Progress = 0;
    bool AllowActivation = true;
    bool IsDone = false;
};

namespace World {

// The recipe is given the scene's root, which covers the screen.
void RegisterScene(std::string name, Template recipe);
// Replaces any load that is under way.
Shared<SceneLoad> LoadSceneAsync(std::string name);
// Changes scene now. Not for use from inside a frame.
void LoadScene(const std::string& name);
const std::string& ActiveSceneName();
// Previous and new scene name. Raised after the new scene has woken and before it starts.
Event<const std::string&, const std::string&>& SceneChangedEvent();

// Parent of the scene's root and, drawn over it, of the survivors.
Node& Root();
Node& SceneRoot();
// Takes the node out of its scene, so that it survives scene changes.
void KeepAcrossScenes(Node& node);

// Every loaded T, inactive ones too.
template <class T>
std::vector<Ref<T>> FindAll() {
    return Root().GetAllInChildren<T>(Search::IncludeInactive);
}

// Changes whenever a component is added, so that a search that found nothing need not be repeated until then.
long Generation();

// The first half of a frame: scene change, starts, fixed steps, updates, routines, clips, layout.
void Update(float unscaledDelta);
// The second half, after drawing: end-of-frame routines, then destruction.
void EndFrame();

// Destroys everything, forgets the scenes, and resets the clock and every ResetWithWorld.
void Reset();

} // namespace World
} // namespace Engine
