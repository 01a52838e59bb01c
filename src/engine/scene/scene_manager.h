#pragma once
// SceneManager: scenes by index, read from <content root>/scenes/<index>.json:
//   { "name": "Menu", "objects": [ { ...object... }, { "template": "ui/hud" } ] }
// (objects as in a template file; object paths start with a root's name).
//
// Loading replaces the current scene at the end of a frame: every root object
// not kept with DontDestroyOnLoad is destroyed, the scene index becomes the
// new one, the new objects are created (fields set, then Awake/OnEnable), and
// their Start runs on the next frame.
//   LoadScene reads and compiles the file at once, so a missing or broken file
//   is reported to the caller; the switch itself happens at the end of the
//   current frame (or of the first frame, when called before the loop runs).
//   LoadSceneAsync prepares the scene one step per frame; see
//   SceneLoadOperation for progress and holding before activation.
// Loads run one after another in the order they were asked for; a held
// asynchronous load keeps later ones waiting.

#include "engine/scene/scene_load_operation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneManager {
public:
    using ListenerId = std::uint64_t;

    static LoadStatus LoadScene(int index);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

    static int ActiveSceneIndex();
    static const std::string& ActiveSceneName();

    // Called after the old scene's objects are gone, before the new ones exist
    // (services that clear per-scene state), with the old scene index.
    static ListenerId AddSceneUnloadedListener(std::function<void(int)> listener);
    // Called once the new scene's objects exist, with the new scene index.
    static ListenerId AddSceneLoadedListener(std::function<void(int)> listener);
    static void RemoveListener(ListenerId id);

    // Drops loads not yet activated (tests and shutdown).
    static void CancelPendingLoads();
    // Runs the pending loads; the frame loop calls it at the end of each frame.
    static void ProcessPendingLoads();
};

}  // namespace Engine
