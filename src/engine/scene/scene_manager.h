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

#include "engine/event/subscription.h"
#include "engine/scene/scene_load_operation.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneManager {
public:
    // Reads and compiles scene index at once and queues its switch; Failed
    // (logged, nothing queued) when the file is missing or broken, Degraded
    // when it loaded with content errors.
    static LoadStatus LoadScene(int index);
    // Queues scene index to be prepared one step per frame; a missing or
    // broken file shows as an operation done with Status() Failed.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

    // The index of the scene last activated; 0 before any load.
    static int ActiveSceneIndex();
    // The "name" of the scene last activated; empty until one is.
    static const std::string& ActiveSceneName();

    // Calls listener with the old scene index after the old scene's objects
    // are gone, before the new ones exist (services that clear per-scene
    // state), until the returned subscription ends. Never fails.
    [[nodiscard]] static Subscription AddSceneUnloadedListener(std::function<void(int)> listener);
    // Calls listener with the new scene index once the new scene's objects
    // exist, until the returned subscription ends. Never fails.
    [[nodiscard]] static Subscription AddSceneLoadedListener(std::function<void(int)> listener);

    // Drops the loads not yet activated (tests and shutdown); nothing when none is queued.
    static void CancelPendingLoads();
    // Runs the queued loads as far as they can go this frame (the frame loop
    // calls it at the end of each frame); a load that failed while preparing
    // is logged and skipped.
    static void ProcessPendingLoads();
};

}  // namespace Engine
