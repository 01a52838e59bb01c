#include "engine/scene/scene_manager.h"

#include "engine/log/log.h"
#include "engine/object/world.h"
#include "engine/runtime/runtime.h"

#include <deque>
#include <vector>

namespace Engine {

namespace {

struct Listener {
    SceneManager::ListenerId id;
    std::function<void(int)> callback;
};

struct SceneState {
    std::deque<std::shared_ptr<SceneLoadOperation>> queue;
    std::vector<Listener> unloadedListeners;
    std::vector<Listener> loadedListeners;
    SceneManager::ListenerId nextListenerId = 1;
    std::string activeName;
    bool hooked = false;
};

SceneState& State() {
    static SceneState state;
    return state;
}

void HookFrameLoop() {
    SceneState& state = State();
    if (state.hooked) return;
    state.hooked = true;
    Runtime::Get().AddSystem(FramePhase::EndOfFrame, [] { SceneManager::ProcessPendingLoads(); });
    Runtime::Get().AddResetHook("scene.pendingLoads", [] { SceneManager::CancelPendingLoads(); });
}

void Notify(const std::vector<Listener>& listeners, int index) {
    // Copies: a listener may add or remove listeners.
    std::vector<Listener> current = listeners;
    for (const Listener& listener : current) listener.callback(index);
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

SceneManager::ListenerId SceneManager::AddSceneUnloadedListener(std::function<void(int)> listener) {
    SceneState& state = State();
    state.unloadedListeners.push_back({state.nextListenerId, std::move(listener)});
    return state.nextListenerId++;
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(std::function<void(int)> listener) {
    SceneState& state = State();
    state.loadedListeners.push_back({state.nextListenerId, std::move(listener)});
    return state.nextListenerId++;
}

void SceneManager::RemoveListener(ListenerId id) {
    SceneState& state = State();
    std::erase_if(state.unloadedListeners, [id](const Listener& l) { return l.id == id; });
    std::erase_if(state.loadedListeners, [id](const Listener& l) { return l.id == id; });
}

void SceneManager::CancelPendingLoads() { State().queue.clear(); }

void SceneManager::ProcessPendingLoads() {
    SceneState& state = State();
    while (!state.queue.empty()) {
        std::shared_ptr<SceneLoadOperation> operation = state.queue.front();
        if (operation->IsDone()) {  // failed while preparing
            Log::Error("Scene {0} could not be loaded", operation->SceneIndex());
            state.queue.pop_front();
            continue;
        }
        if (!operation->IsReady()) {
            operation->PrepareStep();  // one step per frame
            return;
        }
        if (!operation->allowSceneActivation) return;
        state.queue.pop_front();

        World& world = World::Get();
        const int previous = world.ActiveSceneIndex();
        world.DestroySceneObjects();
        Notify(state.unloadedListeners, previous);
        world.SetActiveSceneIndex(operation->SceneIndex());
        state.activeName = operation->SceneName();
        std::vector<GameObject*> created;
        operation->Activate(created);
        Log::Info("Scene {0} loaded ({1} objects)", operation->SceneIndex(), created.size());
        Notify(state.loadedListeners, operation->SceneIndex());
    }
}

}  // namespace Engine
