/*
 * Queues scene loads and switches scenes at the end of a frame. Both load calls feed one queue:
 * LoadScene adds an operation that is already prepared, while LoadSceneAsync leaves the preparing
 * to ProcessPendingLoads, which works on the front entry alone. The first load queued hooks that
 * processing into the frame loop, together with a reset hook that empties the queue.
 */
#include "engine/scene/scene_manager.h"

#include "engine/event/multicast_event.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/runtime/runtime.h"

#include <deque>
#include <vector>

namespace Engine {

namespace {

struct SceneState {
    std::deque<std::shared_ptr<SceneLoadOperation>> queue;
    MulticastEvent<int> unloaded;  // with the old scene index
    MulticastEvent<int> loaded;    // with the new scene index
    std::string activeName;
    bool hooked = false;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void HookFrameLoop() {
    SceneState& state = State();
    // Runtime::Reset keeps its systems, so the flag must outlive a reset too; adding the system
    // twice would process the queue twice per frame.
    if (state.hooked) return;
    state.hooked = true;
    Runtime::Get().AddSystem(FramePhase::EndOfFrame, [] { SceneManager::ProcessPendingLoads(); });
    Runtime::Get().AddResetHook("scene.pendingLoads", [] { SceneManager::CancelPendingLoads(); });
}

}  // namespace

LoadStatus SceneManager::LoadScene(int index) {
    auto operation = std::make_shared<SceneLoadOperation>(index);
    operation->PrepareAll();
    if (operation->Status() == LoadStatus::Failed) {
        Log::Error("Scene {0} could not be loaded", index);
        return LoadStatus::Failed;
    }
    HookFrameLoop();
    State().queue.push_back(operation);
    return operation->Status();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
    auto operation = std::make_shared<SceneLoadOperation>(index);
    HookFrameLoop();
    State().queue.push_back(operation);
    return operation;
}

int SceneManager::ActiveSceneIndex() { return World::Get().ActiveSceneIndex(); }

const std::string& SceneManager::ActiveSceneName() { return State().activeName; }

Subscription SceneManager::AddSceneUnloadedListener(std::function<void(int)> listener) {
    return State().unloaded.Subscribe(std::move(listener));
}

Subscription SceneManager::AddSceneLoadedListener(std::function<void(int)> listener) {
    return State().loaded.Subscribe(std::move(listener));
}

void SceneManager::CancelPendingLoads() { State().queue.clear(); }

void SceneManager::ProcessPendingLoads() {
    SceneState& state = State();
    while (!state.queue.empty()) {
        // Holds its own reference, since the operation is still used after it leaves the queue.
        std::shared_ptr<SceneLoadOperation> operation = state.queue.front();
        if (operation->IsDone()) {  // failed while preparing
            Log::Error("Scene {0} could not be loaded", operation->SceneIndex());
            state.queue.pop_front();
            continue;
        }
        if (!operation->IsReady()) {
            // Returning even after the last step spreads the work out: an operation at the front
            // reads, parses and compiles in three frames and switches in the fourth at the
            // earliest.
            operation->PrepareStep();  // one step per frame
            return;
        }
        if (!operation->allowSceneActivation) return;
        // Removed before any listener or new object runs, so a load they ask for lines up behind
        // nothing stale. If that load is ready, as one from LoadScene is, the loop switches again
        // in this same pass.
        state.queue.pop_front();

        World& world = World::Get();
        const int previous = world.ActiveSceneIndex();
        world.DestroySceneObjects();
        state.unloaded.Raise(previous);
        // Index and name change after the unloaded listeners but before the objects are created,
        // so code that runs during creation already sees the new scene.
        world.SetActiveSceneIndex(operation->SceneIndex());
        state.activeName = operation->SceneName();
        std::vector<GameObject*> created;
        operation->Activate(created);
        Log::Info("Scene {0} loaded ({1} objects)", operation->SceneIndex(), created.size());
        state.loaded.Raise(operation->SceneIndex());
    }
}

}  // namespace Engine
