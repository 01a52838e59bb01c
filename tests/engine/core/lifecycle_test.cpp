/*
 * Drives small scenes through the engine's frame loop and compares the hooks that ran with an
 * expected list. Recorder components append to the shared gEvents as each hook runs; a test builds
 * its objects, clears the list where earlier events would be noise, runs frames and then compares
 * the whole sequence. An extra, missing or swapped call therefore fails the test just as a wrong
 * one does. The last tests turn to references, scene unloading and lookups, which they check
 * mostly through the world's answers.
 */
#include "engine/object/component.h"
#include "engine/object/world.h"
#include "engine/runtime/time.h"
#include "engine/engine_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// One list for all recorders, so events of different objects fall into a single sequence. It
// outlives each test, which is why SetUp empties it.
std::vector<std::string> gEvents;

// Records every hook as "<label>.<Hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label(std::move(label)) {}
    // Runs inside Update after the event is logged, so whatever it causes is listed behind this
    // component's own Update. It may stay empty.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { gEvents.push_back(label + "." + hook); }
    std::string label;
};

using Events = std::vector<std::string>;

class Lifecycle : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gEvents.clear();
        Time::SetFixedDeltaTime(1000.0);  // keep FixedUpdate out of the frame traces

    }
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first frame
// and comes even before that frame's fixed step.
TEST_F(Lifecycle, FirstFramesRunHooksInEngineOrder) {
    // Undoes the huge step from SetUp: a frame of 0.02 s now holds exactly one fixed step, and the
    // later one of 0.01 s holds none.
    Time::SetFixedDeltaTime(0.02);
    GameObject& object = GameObject::Create("A");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(gEvents, (Events{"a.Awake", "a.OnEnable"}));
    gEvents.clear();
    Frames(1, 0.02);
    EXPECT_EQ(gEvents, (Events{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    gEvents.clear();
    Frames(1, 0.01);  // shorter than a fixed step: no FixedUpdate this frame
    EXPECT_EQ(gEvents, (Events{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.AddComponent<Recorder>("a");
    Frames(2);
    EXPECT_TRUE(gEvents.empty());
    // Activation itself delivers the delayed Awake and OnEnable; the list is checked without
    // running another frame.
    object.SetActive(true);
    EXPECT_EQ(gEvents, (Events{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, ComponentDisabledBeforeStartStartsWhenEnabled) {
    GameObject& object = GameObject::Create("A");
    Recorder& recorder = object.AddComponent<Recorder>("a");
    // Awake and OnEnable have already run by now, so only Start is still owed. It stays owed
    // through the two frames below and is paid in the first frame after enabling.
    recorder.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(gEvents, (Events{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    gEvents.clear();
    recorder.SetEnabled(true);
    Frames(1, 0.01);
    EXPECT_EQ(gEvents, (Events{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.AddComponent<Recorder>("child");
    Frames(1, 0.01);
    gEvents.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; only the state inherited from the parent changed. That is
    // why reactivating the parent is enough to bring the child back.
    EXPECT_TRUE(child.ActiveSelf());
    Frames(1, 0.01);
    EXPECT_EQ(gEvents, (Events{"child.OnDisable"}));
    gEvents.clear();
    parent.SetActive(true);
    Frames(1, 0.01);
    // No second Start: it runs once in a component's life, while OnEnable runs again at each
    // activation.
    EXPECT_EQ(gEvents, (Events{"child.OnEnable", "child.Update", "child.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject& spawner = GameObject::Create("Spawner");
    Recorder& recorder = spawner.AddComponent<Recorder>("spawner");
    bool spawned = false;
    recorder.onUpdate = [&] {
        // The hook runs in both frames below. Without this flag the second frame would create
        // another object and add its Awake and OnEnable to the list.
        if (spawned) return;
        spawned = true;
        GameObject::Create("Spawned").AddComponent<Recorder>("new");
    };
    Frames(1, 0.01);
    // The new object wakes in the middle of the spawner's Update but gets no LateUpdate in this
    // frame, since it has not started yet.
    EXPECT_EQ(gEvents, (Events{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update", "new.Awake",
                               "new.OnEnable", "spawner.LateUpdate"}));
    gEvents.clear();
    Frames(1, 0.01);
    // Pending starts run before the Update pass, so new.Start comes ahead of the older spawner's
    // Update.
    EXPECT_EQ(gEvents, (Events{"new.Start", "spawner.Update", "new.Update", "spawner.LateUpdate", "new.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateTakesEffectAtFrameEnd) {
    GameObject& victim = GameObject::Create("Victim");
    victim.AddComponent<Recorder>("victim");
    GameObject& killer = GameObject::Create("Killer");
    Recorder& recorder = killer.AddComponent<Recorder>("killer");
    // A plain reference could not be tested after the victim is gone; the Ref can, and turns false
    // at the end of the frame.
    Ref<GameObject> victimRef = victim;
    Frames(1, 0.01);
    gEvents.clear();
    recorder.onUpdate = [&] {
        if (victimRef) Destroy(*victimRef);
        EXPECT_TRUE(victimRef);  // still there until the frame ends
    };
    Frames(1, 0.01);
    // The victim still gets its LateUpdate, because Destroy only schedules the end. OnDisable and
    // OnDestroy follow after every LateUpdate of the frame.
    EXPECT_EQ(gEvents, (Events{"victim.Update", "killer.Update", "victim.LateUpdate", "killer.LateUpdate",
                               "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(Lifecycle, DestroyingParentDisablesWholeTreeBeforeDestroyingIt) {
    GameObject& parent = GameObject::Create("Parent");
    parent.AddComponent<Recorder>("parent");
    GameObject::Create("Child", &parent.GetTransform()).AddComponent<Recorder>("child");
    gEvents.clear();
    // Called before the first frame, yet both objects still start and update once, as the
    // destruction waits for the end of that frame.
    Destroy(parent);
    Frames(1, 0.01);
    // OnDisable reaches the whole tree before the first OnDestroy, so no component sees a
    // destroyed relative while it is being disabled. Within each round the parent goes before the
    // child.
    EXPECT_EQ(gEvents, (Events{"parent.Start", "child.Start", "parent.Update", "child.Update", "parent.LateUpdate",
                               "child.LateUpdate", "parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                               "child.OnDestroy"}));
    EXPECT_EQ(World::Get().ObjectCount(), 0u);
}

TEST_F(Lifecycle, RefReadsEmptyAfterDestroyAndNeverMatchesANewObject) {
    GameObject& first = GameObject::Create("First");
    Recorder& component = first.AddComponent<Recorder>("first");
    Ref<GameObject> objectRef = first;
    Ref<Recorder> componentRef = component;
    // Takes effect without a frame. The references first and component must not be used from here
    // on; only the two Refs may be.
    DestroyImmediate(first);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(objectRef == nullptr);
    GameObject& reused = GameObject::Create("Second");  // may take the same slot
    EXPECT_FALSE(objectRef);
    // If the slot was taken again, comparing slots alone would make the old Ref point to the new
    // object.
    EXPECT_NE(objectRef.Get(), &reused);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = GameObject::Create("A");
    Recorder& recorder = object.AddComponent<Recorder>("a");
    gEvents.clear();
    Destroy(recorder);
    Frames(1, 0.01);
    EXPECT_EQ(gEvents, (Events{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), &object);
}

TEST_F(Lifecycle, SceneUnloadKeepsPersistentRoots) {
    GameObject& kept = GameObject::Create("Kept");
    GameObject::Create("KeptChild", &kept.GetTransform());
    DontDestroyOnLoad(kept);
    GameObject::Create("Dropped").AddComponent<Recorder>("dropped");
    gEvents.clear();
    World::Get().DestroySceneObjects();
    // The unload acts at once, with no frame between. The component never started, but having been
    // enabled it still gets OnDisable and OnDestroy.
    EXPECT_EQ(gEvents, (Events{"dropped.OnDisable", "dropped.OnDestroy"}));
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    // The child was never marked itself; it survives because its root was.
    EXPECT_NE(GameObject::Find("KeptChild"), nullptr);
    EXPECT_EQ(GameObject::Find("Dropped"), nullptr);
}

TEST_F(Lifecycle, LookupsByTypeNameAndTag) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.GetTransform());
    child.SetTag("Player");
    Recorder& recorder = child.AddComponent<Recorder>("child");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &recorder);
    // The search upwards begins at the object itself: the recorder sits on the child, not on the
    // root.
    EXPECT_EQ(child.GetComponentInParent<Recorder>(), &recorder);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &child);
    EXPECT_EQ(FindObjectOfType<Recorder>(), &recorder);
    EXPECT_EQ(root.GetTransform().Find("Child"), &child.GetTransform());
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    // The argument true makes the search include inactive objects, which the call above leaves
    // out.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &recorder);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);  // inactive objects are not found
}

}  // namespace
