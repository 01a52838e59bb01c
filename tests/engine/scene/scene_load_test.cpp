// Scene loads by index: synchronous and asynchronous, persistent objects,
// holding before activation, routines awaiting a load, broken scene files.

#include "engine/content/test_content.h"

#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"

#include <memory>
#include <string>
#include <vector>

using namespace ContentTesting;
using Engine::GameObject;
using Engine::LoadStatus;
using Engine::SceneManager;

namespace {

// Base fixture for the scene tests. The scenes come from the test content: 0 is Boot, with
// Launcher and Camera; 1 has MenuRoot and a Turret template; 2 is broken JSON; 3 loads with
// errors.
class SceneLoads : public ContentFixture {
protected:
    void TearDown() override {
        // The listeners capture locals of the test body by reference, and those are gone once the
        // body has returned. Their subscriptions therefore end before the base teardown runs, so
        // nothing it does can reach them.
        listeners.clear();
        ContentFixture::TearDown();
    }
    // A listener is called only while its Subscription lasts, so tests park subscriptions here
    // instead of dropping the returned value.
    std::vector<Engine::Subscription> listeners;
};

TEST_F(SceneLoads, SyncLoadSwitchesAtTheEndOfTheFrame) {
    // The status comes back at the call, while the switch itself waits for the end of the frame.
    // Ok here means the load was accepted, not that the scene is there.
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    EXPECT_EQ(GameObject::Find("Launcher"), nullptr);  // not before the frame ends
    Frames(1);
    GameObject* launcher = GameObject::Find("Launcher");
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
    EXPECT_EQ(launcher->SceneIndex(), 0);
    Probe* probe = launcher->GetComponent<Probe>();
    EXPECT_EQ(probe->target.Get(), GameObject::Find("Camera"));  // a reference to another root
    EXPECT_EQ(GameObject::Find("Camera")->GetTransform().Position(), glm::vec3(0, 10, -5));
}

TEST_F(SceneLoads, ARuntimeResetCancelsQueuedLoads) {
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    // The operation is shared, so this pointer stays usable after the runtime reset. A cancelled
    // load is not reported as done.
    std::shared_ptr<Engine::SceneLoadOperation> later = SceneManager::LoadSceneAsync(1);
    Engine::Runtime::Get().Reset();
    Frames(3);
    EXPECT_EQ(GameObject::Find("Launcher"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_FALSE(later->IsDone());
}

TEST_F(SceneLoads, PersistentObjectsSurviveAndTheRestIsDestroyed) {
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    Frames(1);
    GameObject& kept = GameObject::Create("Kept");
    // Only the parent is marked persistent below; the child has to survive through its place under
    // it.
    GameObject& keptChild = GameObject::Create("KeptChild", &kept.GetTransform());
    Engine::DontDestroyOnLoad(kept);
    // Refs turn false when their object is destroyed. Plain pointers would dangle after the switch
    // and could not be tested.
    Engine::Ref<GameObject> launcher = GameObject::Find("Launcher")->GetRef();
    Engine::Ref<GameObject> camera = GameObject::Find("Camera")->GetRef();

    std::vector<std::string> events;
    listeners.push_back(SceneManager::AddSceneUnloadedListener([&](int index) {
        // The suffix records what exists while the listener runs. Launcher must already be gone
        // here, so the expected event is "unloaded 0" without " with old".
        events.push_back("unloaded " + std::to_string(index) + (GameObject::Find("Launcher") ? " with old" : ""));
    }));
    listeners.push_back(SceneManager::AddSceneLoadedListener([&](int index) {
        events.push_back("loaded " + std::to_string(index) + (GameObject::Find("MenuRoot") ? " with new" : ""));
    }));
    ASSERT_EQ(SceneManager::LoadScene(1), LoadStatus::Ok);
    Frames(1);
    EXPECT_FALSE(launcher);
    EXPECT_FALSE(camera);
    // Comparing addresses shows that the very same object was kept, not a copy made in the new
    // scene.
    EXPECT_EQ(GameObject::Find("Kept"), &kept);
    EXPECT_EQ(GameObject::Find("KeptChild"), &keptChild);
    // Fixes the order of a switch: old objects destroyed, unloaded notice, new objects created,
    // loaded notice.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded 0", "loaded 1 with new"}));
    EXPECT_EQ(GameObject::Find("MenuRoot")->SceneIndex(), 1);
}

TEST_F(SceneLoads, AListenerWhoseSubscriptionEndedIsNotCalled) {
    std::vector<std::string> events;
    Engine::Subscription dropped = SceneManager::AddSceneLoadedListener([&](int) { events.push_back("dropped"); });
    // Declared before the listener that captures it by reference, and filled only after that
    // listener is registered. "first" therefore runs ahead of "later" and can end it in the middle
    // of the same notification.
    Engine::Subscription later;
    listeners.push_back(SceneManager::AddSceneLoadedListener([&](int) {
        events.push_back("first");
        later.Reset();  // ended during the notification: not called by it
    }));
    later = SceneManager::AddSceneLoadedListener([&](int) { events.push_back("later"); });
    dropped.Reset();
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    Frames(1);
    ASSERT_EQ(SceneManager::LoadScene(1), LoadStatus::Ok);
    Frames(1);
    // Two loads give one "first" each. On the second, the listener resets a subscription that has
    // already ended, which must do no harm.
    EXPECT_EQ(events, (std::vector<std::string>{"first", "first"}));
}

TEST_F(SceneLoads, SceneUsesTemplatesAndReachesIntoThem) {
    ASSERT_EQ(SceneManager::LoadScene(1), LoadStatus::Ok);
    Frames(1);
    GameObject* turret = GameObject::Find("Turret");
    ASSERT_NE(turret, nullptr);  // a template in a scene keeps its name
    EXPECT_EQ(turret->GetTransform().Position(), glm::vec3(0, 0, 5));
    Probe* menu = GameObject::Find("MenuRoot")->GetComponent<Probe>();
    // The scene's reference names an object inside the template, and must resolve to the child of
    // this scene's own turret instance.
    EXPECT_EQ(menu->target.Get(), &turret->GetTransform().Find("Left/Muzzle")->GetGameObject());
}

TEST_F(SceneLoads, SceneObjectsWakeWithTheirFields) {
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    Frames(1);
    Probe* probe = GameObject::Find("Launcher")->GetComponent<Probe>();
    EXPECT_EQ(probe->awakeCalls, 1);
    // The probe copies its label during Awake, so this fails if fields were filled in only after
    // waking, even though the label would look right by now.
    EXPECT_EQ(probe->labelInAwake, "launcher");
}

TEST_F(SceneLoads, BrokenSceneFilesAreReported) {
    struct Case {
        int index;
        LoadStatus status;
        const char* expected;
    } cases[] = {
        {2, LoadStatus::Failed, "Content error in scenes/2: not valid JSON"},
        {99, LoadStatus::Failed, "Content error in scenes/99: no scene file for scene index 99"},
        {-1, LoadStatus::Failed, "no scene file for scene index -1"},
        {3, LoadStatus::Degraded, "field Survivor:NoSuchComponent: unknown component type"},
        {3, LoadStatus::Degraded, "field Survivor:Probe.count: expected a whole number"},
    };
    for (const Case& c : cases) {
        // A new sink for each case, so an error logged by an earlier load cannot satisfy a later
        // row.
        Engine::Log::CaptureSink sink;
        EXPECT_EQ(SceneManager::LoadScene(c.index), c.status) << c.index;
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, c.expected)) << c.expected;
        // Lets an accepted load take effect before the next case. Only scene 3 is accepted, so it
        // is the active one after the loop.
        Frames(1);
    }
    // The degraded scene still loaded, with defaults where it failed.
    ASSERT_NE(GameObject::Find("Survivor"), nullptr);
    // A bad field costs only itself: count was rejected on this same Probe, yet its label was
    // still read.
    EXPECT_EQ(GameObject::Find("Survivor")->GetComponent<Probe>()->label, "survivor");
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 3);
}

TEST_F(SceneLoads, FailedLoadKeepsTheCurrentScene) {
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    Frames(1);
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(SceneManager::LoadScene(2), LoadStatus::Failed);
    // Gives a wrongly queued switch the chance to happen; without this frame the checks below
    // would pass either way.
    Frames(1);
    EXPECT_NE(GameObject::Find("Launcher"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
}

// Adds nothing to SceneLoads but a suite name of its own for the asynchronous tests.
class AsyncSceneLoads : public SceneLoads {};

TEST_F(AsyncSceneLoads, ProgressRunsOverFramesAndPersistentObjectsSurvive) {
    ASSERT_EQ(SceneManager::LoadScene(0), LoadStatus::Ok);
    Frames(1);
    GameObject& kept = GameObject::Create("Kept");
    Engine::DontDestroyOnLoad(kept);

    std::shared_ptr<Engine::SceneLoadOperation> load = SceneManager::LoadSceneAsync(1);
    std::vector<float> progress{load->Progress()};
    // The cap of 20 samples ends the test with a failure if the load never finishes, instead of
    // hanging it.
    while (!load->IsDone() && progress.size() < 20) {
        Frames(1);
        progress.push_back(load->Progress());
    }
    // One sample before any frame and one after each of four frames. The third frame reaches 0.9,
    // where the scene waits for activation, and the fourth activates it.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.3f, 0.6f, 0.9f, 1.0f}));
    EXPECT_EQ(load->Status(), LoadStatus::Ok);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_EQ(GameObject::Find("Launcher"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), &kept);
}

TEST_F(AsyncSceneLoads, HoldsAtNinetyPercentUntilActivationIsAllowed) {
    std::shared_ptr<Engine::SceneLoadOperation> load = SceneManager::LoadSceneAsync(0);
    // Set before any frame runs, so the load cannot get past its activation point first.
    load->allowSceneActivation = false;
    // Far more than the four frames an unheld load takes, so it is the flag that stops it.
    Frames(10);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(GameObject::Find("Launcher"), nullptr);
    // A later load waits behind the held one.
    ASSERT_EQ(SceneManager::LoadScene(1), LoadStatus::Ok);
    // The synchronous load was accepted with Ok, yet it may not overtake the held one, although on
    // its own it would need a single frame.
    Frames(2);
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);  // both ran in order, in the same frame end
    // Scene 0 was activated first and then replaced by scene 1 at once, so its objects are already
    // gone.
    EXPECT_EQ(GameObject::Find("Launcher"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 1);
}

// Loads a scene and records what it saw once the load was done.
class SceneLoader : public Engine::Component {
public:
    int sceneIndex = 0;
    bool resumed = false;
    bool newSceneThere = false;
    // Starts outside the range of progress, so a routine that never got past its wait cannot look
    // like one that saw 0.
    float progressSeen = -1.0f;

    Engine::Routine LoadRoutine() {
        // The local pointer lives in the coroutine's own frame and so keeps the operation alive
        // while the routine is suspended on it.
        std::shared_ptr<Engine::SceneLoadOperation> load = SceneManager::LoadSceneAsync(sceneIndex);
        co_await *load;
        resumed = true;
        progressSeen = load->Progress();
        // Launcher belongs to scene 0, so this result is meaningful only with the default
        // sceneIndex.
        newSceneThere = GameObject::Find("Launcher") != nullptr;
    }

protected:
    void Start() override { StartRoutine(LoadRoutine()); }
};

TEST_F(AsyncSceneLoads, RoutineAwaitsTheLoad) {
    GameObject& host = GameObject::Create("Host");
    // The host must outlive the switch, because the routine that records the results runs on it.
    Engine::DontDestroyOnLoad(host);
    SceneLoader& loader = host.AddComponent<SceneLoader>();
    // A load needs four frames, so after three the routine must still be waiting. The five frames
    // that follow leave room for the start of the component and the resume.
    Frames(3);
    EXPECT_FALSE(loader.resumed);
    Frames(5);
    EXPECT_TRUE(loader.resumed);
    EXPECT_FLOAT_EQ(loader.progressSeen, 1.0f);
    EXPECT_TRUE(loader.newSceneThere);
}

TEST_F(AsyncSceneLoads, FailedLoadIsDoneWithFailedStatus) {
    Engine::Log::CaptureSink sink;
    std::shared_ptr<Engine::SceneLoadOperation> load = SceneManager::LoadSceneAsync(2);
    Frames(4);
    // Done does not mean loaded: a failed load finishes too, so whoever waits on it must read
    // Status to tell the difference.
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Status(), LoadStatus::Failed);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Content error in scenes/2"));
}

}  // namespace
