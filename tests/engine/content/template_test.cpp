// Copies of templates: structure, poses, nesting, and references re-pointed
// into each copy.

#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"

#include <glm/gtc/epsilon.hpp>

using namespace ContentTesting;
using Engine::GameObject;

namespace {

// Looks up a descendant by a slash-separated path such as "Arm/Hand", relative to root. Returns
// null when nothing is there, so tests can assert on it before going on.
GameObject* Child(GameObject& root, std::string_view path) {
    Engine::Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

// True when each component differs by less than 1e-5. World positions go through rotations and
// parent transforms, where rounding would make an exact comparison fail.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

class Templates : public ContentFixture {
protected:
    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    Engine::TemplateRef Load(std::string_view path) {
        Engine::TemplateRef loaded = Engine::Content::LoadTemplate(path);
        EXPECT_TRUE(loaded) << path;
        return loaded;
    }
};

// Compares the copy with its authored file: names, tag, layer, local poses and active state. An
// inactive object and a disabled component differ here: Sensor is not woken at all, while the
// disabled Probe on Quiet is.
TEST_F(Templates, CopyHasTheAuthoredTreeAndIsNamedAsAClone) {
    GameObject& copy = Engine::Instantiate(*Load("templates/probe"));
    EXPECT_EQ(copy.Name(), "ProbeRoot(Clone)");
    EXPECT_EQ(copy.Tag(), "Player");
    EXPECT_EQ(copy.Layer(), 8);
    GameObject* arm = Child(copy, "Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(arm->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    ASSERT_NE(Child(copy, "Arm/Hand"), nullptr);
    EXPECT_EQ(Child(copy, "Arm/Hand")->Name(), "Hand");  // only the root is renamed

    GameObject* sensor = Child(copy, "Sensor");
    ASSERT_NE(sensor, nullptr);
    EXPECT_FALSE(sensor->ActiveSelf());
    EXPECT_EQ(sensor->GetComponent<Probe>()->awakeCalls, 0);  // inactive: not woken

    Probe* quiet = Child(copy, "Quiet")->GetComponent<Probe>();
    EXPECT_FALSE(quiet->Enabled());
    EXPECT_EQ(quiet->awakeCalls, 1);  // disabled components still wake
}

// Probe::Awake records what it saw, so these checks show the state at wake time and not the state
// after Instantiate returned.
TEST_F(Templates, FieldsAndReferencesAreSetBeforeAwake) {
    GameObject& copy = Engine::Instantiate(*Load("templates/probe"));
    Probe* probe = copy.GetComponent<Probe>();
    EXPECT_EQ(probe->awakeCalls, 1);
    EXPECT_EQ(probe->labelInAwake, "hello");
    EXPECT_TRUE(probe->targetSetInAwake);
    // Runs a frame to show that the first update does not wake the component a second time.
    Frames(1);
    EXPECT_EQ(probe->awakeCalls, 1);
}

// Two copies of one template must share no object references. The route check covers a reference
// buried in a record inside a list, which has to be re-pointed just like a direct field.
TEST_F(Templates, EachCopyPointsAtItsOwnParts) {
    Engine::TemplateRef probe = Load("templates/probe");
    GameObject& first = Engine::Instantiate(*probe);
    GameObject& second = Engine::Instantiate(*probe);
    Probe* a = first.GetComponent<Probe>();
    Probe* b = second.GetComponent<Probe>();
    EXPECT_EQ(a->target.Get(), Child(first, "Arm/Hand"));
    EXPECT_EQ(b->target.Get(), Child(second, "Arm/Hand"));
    EXPECT_EQ(b->route[0].marker.Get(), Child(second, "Arm/Hand"));

    // Destroys the first copy and lets a frame pass. Had the second copy pointed into the first,
    // its references would now be empty.
    Engine::Destroy(first);
    Frames(1);
    EXPECT_EQ(b->target.Get(), Child(second, "Arm/Hand"));
    EXPECT_TRUE(b->partner);
}

TEST_F(Templates, PoseOverloadsPlaceTheRoot) {
    Engine::TemplateRef barrel = Load("templates/barrel");
    GameObject& holder = GameObject::Create("Holder");
    holder.GetTransform().SetPosition(glm::vec3(10, 0, 0));

    // The turn is 90 degrees about Y, which carries +Z onto +X. A Muzzle 2 units along the
    // barrel's local +Z therefore lands at (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
    GameObject& placed = Engine::Instantiate(*barrel, glm::vec3(1, 2, 3), glm::quat(glm::radians(glm::vec3(0, 90, 0))));
    EXPECT_TRUE(Near(placed.GetTransform().Position(), glm::vec3(1, 2, 3)));
    EXPECT_TRUE(Near(Child(placed, "Muzzle")->GetTransform().Position(), glm::vec3(3, 2, 3)));

    // A position passed together with a parent is in world space: the root stays at (1, 0, 0) and
    // does not move to (11, 0, 0), although the holder stands at x = 10.
    GameObject& worldUnderParent = Engine::Instantiate(*barrel, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0), &holder.GetTransform());
    EXPECT_EQ(worldUnderParent.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_TRUE(Near(worldUnderParent.GetTransform().Position(), glm::vec3(1, 0, 0)));

    // With a parent but no position, the authored pose is taken as local to the parent, so the
    // root ends up at the holder's (10, 0, 0).
    GameObject& localUnderParent = Engine::Instantiate(*barrel, &holder.GetTransform());
    EXPECT_TRUE(Near(localUnderParent.GetTransform().Position(), glm::vec3(10, 0, 0)));
}

// Left and Right nest the same kind of part, yet each has its own pose and active state, so what
// the outer file says about one must not reach the other.
TEST_F(Templates, NestedTemplatesAreInlinedWithOverridesAndOwnReferences) {
    GameObject& turret = Engine::Instantiate(*Load("templates/turret"));
    GameObject* left = Child(turret, "Left");
    GameObject* right = Child(turret, "Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->GetTransform().LocalPosition(), glm::vec3(-1, 0, 0));
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(left->GetComponent<Probe>()->label, "barrel");
    // Each nested copy's reference stays inside that copy.
    EXPECT_EQ(left->GetComponent<Probe>()->target.Get(), Child(*left, "Muzzle"));
    EXPECT_EQ(right->GetComponent<Probe>()->target.Get(), Child(*right, "Muzzle"));
    // The outer template reaches into a nested one by path.
    EXPECT_EQ(turret.GetComponent<Probe>()->target.Get(), Child(turret, "Left/Muzzle"));
}

// Spawner::Awake calls Instantiate while the outer Instantiate is still running. The inner copy
// must be complete, and the outer one must still get its references and wake each component once.
TEST_F(Templates, AwakeMayCopyAnotherTemplate) {
    GameObject& copy = Engine::Instantiate(*Load("templates/spawner"));
    Spawner* spawner = copy.GetComponent<Spawner>();
    ASSERT_TRUE(spawner->spawned);
    EXPECT_EQ(spawner->spawned->Name(), "Barrel(Clone)");
    EXPECT_EQ(spawner->spawned->GetTransform().Parent(), &copy.GetTransform());
    Probe* watcher = Child(copy, "Watcher")->GetComponent<Probe>();
    EXPECT_EQ(watcher->target.Get(), &copy);  // the outer copy is wired as well
    EXPECT_EQ(watcher->awakeCalls, 1);
}

// A template that reaches itself through another would expand without end. The loader logs the
// cycle and cuts it there, so the rest is still usable: the copy has its LoopB child.
TEST_F(Templates, NestingCycleIsLoggedAndCut) {
    Engine::Log::CaptureSink sink;
    Engine::TemplateRef loop = Load("templates/loop_a");
    ASSERT_TRUE(loop);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "'templates/loop_a' nests itself"));
    EXPECT_GT(loop->ContentErrors(), 0);
    GameObject& copy = Engine::Instantiate(*loop);
    EXPECT_NE(Child(copy, "LoopB"), nullptr);
}

TEST_F(Templates, MissingTemplateGivesNothing) {
    Engine::Log::CaptureSink sink;
    EXPECT_FALSE(Engine::Content::LoadTemplate("templates/absent"));
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "templates/absent"));
    // This overload takes a reference that may be empty and so returns a pointer, null here. The
    // overload taking a Template returns a plain reference and has no way to report failure.
    EXPECT_EQ(Engine::Instantiate(Engine::TemplateRef{}), nullptr);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Instantiate was given no template"));
}

// The type argument decides what is loaded: Template gives a template reference, a data asset type
// gives a shared pointer to that asset. The value 9 differs from the default of 3 for lives, so it
// must have come from the file.
TEST_F(Templates, ResourcesLoadReadsUnderTheResourcesFolder) {
    Engine::TemplateRef spark = Engine::Resources::Load<Engine::Template>("fx/spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(Engine::Instantiate(*spark).GetComponent<Probe>()->label, "spark");
    std::shared_ptr<TestTuning> loot = Engine::Resources::Load<TestTuning>("loot/common");
    ASSERT_TRUE(loot);
    EXPECT_EQ(loot->lives, 9);
}

}  // namespace
