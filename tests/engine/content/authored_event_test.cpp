// Authored events: calls to methods registered by name on objects of the
// same tree, what a misnamed method or a wrong target reports when the owner
// wakes, and raising after a target has gone or while a handler adds a call.

#include "engine/content/authored_event.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"

#include "engine/content/test_content.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

class Hearer : public Engine::Component {
public:
    // Joins both arguments into one entry, so Hear(3, "x") adds "3x". The list then shows how many
    // calls arrived and with what values.
    void Hear(int value, std::string word) { heard.push_back(std::to_string(value) + word); }
    std::vector<std::string> heard;
};

// Owns the event under test. Describe lets a template fill the event by field name, and Awake then
// turns the authored targets and method names into calls that can be raised.
class Announcer : public Engine::Component {
public:
    Engine::AuthoredEvent<int, std::string> onAnnounce;
    static void Describe(Engine::Content::TypeBuilder<Announcer>& type) {
        type.Field("onAnnounce", &Announcer::onAnnounce);
    }

protected:
    // Passing this component ties the targets to the tree it sits in, so each copy gets its own.
    // The field name is passed so that errors can cite it.
    void Awake() override { onAnnounce.Resolve(*this, "onAnnounce"); }
};

// A method of the same name registered for other arguments.
class Counter : public Engine::Component {
public:
    void Count(float) {}
};

class AuthoredEventTest : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        // Templates name component types and methods as strings, so both must be registered before
        // Load instantiates one.
        registry.RegisterComponent<Hearer>("Hearer");
        registry.RegisterComponent<Announcer>("Announcer");
        Engine::AuthoredMethods<int, std::string>::Register("Hearer.Hear", &Hearer::Hear);
        // Found only by an event that passes one float. The argument types are part of the
        // registration, so an event of int and string must not find this name.
        Engine::AuthoredMethods<float>::Register("Counter.Count", &Counter::Count);
    }
    // Takes the calls as JSON array text and writes them into the Announcer on the root. Left,
    // Right and Bare become children 0, 1 and 2. The path is the same every time, so a test that
    // loads twice with different calls has to clear the cache in between.
    GameObject& Load(const std::string& calls) {
        Write("templates/stage.json", R"({"name": "Stage", "components": [{"type": "Announcer", "onAnnounce": {"calls": )" +
                                          calls + R"(}}], "children": [
            {"name": "Left", "components": [{"type": "Hearer"}]},
            {"name": "Right", "components": [{"type": "Hearer"}]},
            {"name": "Bare"}]})");
        return Engine::Instantiate(*Engine::Content::LoadTemplate("templates/stage"));
    }
    // The child must exist and carry a Hearer, since neither is checked; Bare, child 2, has none.
    // Indices shift down when an earlier child is destroyed.
    static Hearer& HearerOf(GameObject& stage, int child) {
        return *stage.GetTransform().GetChild(static_cast<std::size_t>(child))->GetGameObject().GetComponent<Hearer>();
    }
};

TEST_F(AuthoredEventTest, EachCallReachesItsTargetInTheOrderAuthoredAndEachCopyItsOwn) {
    Engine::Log::CaptureSink sink;
    GameObject& stage = Load(R"([
        {"target": {"object": "Right"}, "method": "Hearer.Hear"},
        {"target": {"object": "Left"}, "method": "Hearer.Hear"},
        {"target": {"object": "Right"}, "method": "Hearer.Hear"}])");
    // The second copy is made before the raise, so a call shared between copies would show up in
    // its Hearers.
    GameObject& other = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/stage"));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
    stage.GetComponent<Announcer>()->onAnnounce.Invoke(3, "x");
    EXPECT_EQ(HearerOf(stage, 0).heard, (std::vector<std::string>{"3x"}));
    // Right is named twice and must hear twice: calls to the same target and method are not
    // merged.
    EXPECT_EQ(HearerOf(stage, 1).heard, (std::vector<std::string>{"3x", "3x"}));
    EXPECT_TRUE(HearerOf(other, 0).heard.empty()) << "a copy's calls point into the copy";
}

TEST_F(AuthoredEventTest, AMisnamedMethodIsAContentErrorNamingItAndTheCallIsLeftOut) {
    struct Case {
        const char* calls;
        const char* logged;
    };
    const Case cases[] = {
        {R"([{"target": {"object": "Left"}, "method": "Hearer.Listen"}])", "unknown method 'Hearer.Listen'"},
        {R"([{"target": {"object": "Left"}, "method": "Counter.Count"}])", "unknown method 'Counter.Count'"},
        {R"([{"target": {"object": "Bare"}, "method": "Hearer.Hear"}])", "object Bare has no component for 'Hearer.Hear'"},
        {R"([{"method": "Hearer.Hear"}])", "the call to 'Hearer.Hear' has no target"},
        {R"([{"target": {"object": "Nowhere"}, "method": "Hearer.Hear"}])", "no object at path 'Nowhere'"},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same template file, so without this the first case's calls would
        // be loaded again.
        Engine::Content::ClearCache();
        // Must exist before Load, because the errors are logged while the copy is made and its
        // Announcer wakes.
        Engine::Log::CaptureSink sink;
        GameObject& stage = Load(c.calls);
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, c.logged)) << c.calls;
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "onAnnounce")) << c.calls;
        // A call that cannot be resolved is dropped, not kept as an empty entry.
        EXPECT_EQ(stage.GetComponent<Announcer>()->onAnnounce.CallCount(), 0u) << c.calls;
        // With no calls left, raising has to return without doing anything.
        stage.GetComponent<Announcer>()->onAnnounce.Invoke(1, "y");
    }
}

TEST_F(AuthoredEventTest, AGoneTargetIsSkipped) {
    GameObject& stage = Load(R"([
        {"target": {"object": "Left"}, "method": "Hearer.Hear"},
        {"target": {"object": "Right"}, "method": "Hearer.Hear"}])");
    // Takes effect at once, so the raise below already finds the target gone without a frame
    // having to pass.
    Engine::DestroyImmediate(stage.GetTransform().GetChild(0)->GetGameObject());
    Announcer& announcer = *stage.GetComponent<Announcer>();
    // The call to the destroyed object still counts: it is skipped when raised, not removed from
    // the list.
    EXPECT_EQ(announcer.onAnnounce.CallCount(), 2u);
    announcer.onAnnounce.Invoke(2, "z");  // Left is gone: only Right hears
    // Right was child 1 and has moved to 0 now that Left is gone.
    EXPECT_EQ(HearerOf(stage, 0).heard, (std::vector<std::string>{"2z"}));
}

TEST_F(AuthoredEventTest, ACallAddedWhileRaisingWaitsForTheNextRaise) {
    // Starts with no authored calls, so every call in this test comes from Add.
    GameObject& stage = Load("[]");
    Announcer& announcer = *stage.GetComponent<Announcer>();
    GameObject& adder = GameObject::Create("Adder");
    // A handler that adds one more call to itself each time it hears, so the event's list grows
    // while it is being raised.
    struct Adding : Engine::Component {
        Announcer* announcer = nullptr;
        GameObject* target = nullptr;
        int raises = 0;
        void Hear(int, std::string) {
            ++raises;
            announcer->onAnnounce.Add(*target, "Adding.Hear");
        }
    };
    // Has to come before the first Add, which looks the method up at once instead of waiting for
    // Awake.
    Engine::AuthoredMethods<int, std::string>::Register("Adding.Hear", &Adding::Hear);
    Adding& adding = adder.AddComponent<Adding>();
    adding.announcer = &announcer;
    adding.target = &adder;
    announcer.onAnnounce.Add(adder, "Adding.Hear");
    Engine::Log::CaptureSink sink;
    announcer.onAnnounce.Add(adder, "No.Such");
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "unknown method 'No.Such'"));
    // The unknown name was reported and added nothing, so only the first Add counts.
    EXPECT_EQ(announcer.onAnnounce.CallCount(), 1u);
    announcer.onAnnounce.Invoke(0, "");
    // The first raise runs the one call present, which adds a second. If new calls ran in the same
    // raise, each would add another and it would never end.
    EXPECT_EQ(adding.raises, 1);
    announcer.onAnnounce.Invoke(0, "");
    // The second raise runs both calls, so the total is 1 + 2 = 3.
    EXPECT_EQ(adding.raises, 3);
}

}  // namespace
