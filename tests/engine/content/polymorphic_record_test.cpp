// Records held polymorphically: a field of a base record type loads the
// registered subtype its "type" names.

#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/record.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/capture_sink.h"

#include <map>

namespace {

// The base type the fields are declared with. It is never registered, and no Describe here binds
// delay, so content cannot set it. The dynamic_casts in the tests need a polymorphic type, which
// Trigger gets from Engine::Record.
struct Trigger : Engine::Record {
    int delay = 1;
};
// The default of 2 seconds is what the tests look for when a record leaves out the field or gets
// it wrong.
struct TimedTrigger : Trigger {
    float seconds = 2.0f;
    static void Describe(Engine::Content::TypeBuilder<TimedTrigger>& type) {
        type.Field("seconds", &TimedTrigger::seconds);
    }
};
struct AreaTrigger : Trigger {
    std::string area;
    static void Describe(Engine::Content::TypeBuilder<AreaTrigger>& type) { type.Field("area", &AreaTrigger::area); }
};
// Not a Trigger: must not land in a Trigger field.
struct Unrelated : Engine::Record {};

// Holds records in a single pointer and in a list, with a map of plain values beside them. The set
// is not registered and its JSON names no type; LoadAsset is told the type by its template
// argument.
struct TriggerSet : Engine::DataAsset {
    std::shared_ptr<Trigger> main;
    std::vector<std::shared_ptr<Trigger>> extra;
    std::map<std::string, int> weights;
    static void Describe(Engine::Content::TypeBuilder<TriggerSet>& type) {
        type.Field("main", &TriggerSet::main).Field("extra", &TriggerSet::extra).Field("weights", &TriggerSet::weights);
    }
};

class PolymorphicRecords : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        // The base goes first because it creates the scratch folder and makes it the content root,
        // which Load writes to and reads from.
        ScratchContentFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        // Runs again for every test, which is fine: repeating a name for the same type is
        // accepted.
        registry.RegisterRecord<TimedTrigger>("TimedTrigger");
        registry.RegisterRecord<AreaTrigger>("AreaTrigger");
        registry.RegisterRecord<Unrelated>("Unrelated");
    }
    // Always uses the path "set", so a test that calls this more than once must clear the content
    // cache in between or it gets the earlier asset back.
    std::shared_ptr<TriggerSet> Load(const std::string& text) {
        Write("set.json", text);
        return Engine::Content::LoadAsset<TriggerSet>("set");
    }
};

TEST_F(PolymorphicRecords, EachRecordLoadsAsTheTypeItNames) {
    Engine::Log::CaptureSink sink;
    auto set = Load(R"({"main": {"type": "TimedTrigger", "seconds": 4.5},
                        "extra": [{"type": "AreaTrigger", "area": "north"}, null, {"type": "TimedTrigger"}],
                        "weights": {"a": 1, "b": 3}})");
    ASSERT_TRUE(set);
    auto* timed = dynamic_cast<TimedTrigger*>(set->main.get());
    ASSERT_NE(timed, nullptr);
    EXPECT_FLOAT_EQ(timed->seconds, 4.5f);
    ASSERT_EQ(set->extra.size(), 3u);
    auto* area = dynamic_cast<AreaTrigger*>(set->extra[0].get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->area, "north");
    // A JSON null is a valid empty entry: it keeps its place in the list and logs no error.
    EXPECT_EQ(set->extra[1], nullptr);
    ASSERT_NE(dynamic_cast<TimedTrigger*>(set->extra[2].get()), nullptr);
    // This record names only its type, so seconds keeps its default. The cast is checked by the
    // assertion above it.
    EXPECT_FLOAT_EQ(static_cast<TimedTrigger&>(*set->extra[2]).seconds, 2.0f);
    EXPECT_EQ(set->weights, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

// Covers a name nobody registered, a registered type that is not a Trigger, an object without a
// type, and a value that is no object. Each leaves main null while the asset itself still loads.
TEST_F(PolymorphicRecords, AnUnknownOrUnfittingTypeIsLoggedAndReadsAsNone) {
    struct Case {
        const char* record;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"type": "SpinTrigger"})", "unknown record type 'SpinTrigger'"},
        {R"({"type": "Unrelated"})", "'Unrelated' does not fit"},
        {R"({"seconds": 1})", "names no \"type\""},
        {R"(5)", "expected an object"},
    };
    for (const Case& c : cases) {
        // Every case writes the same file, so without this the second case would be answered with
        // the first case's asset and log nothing.
        Engine::Content::ClearCache();
        Engine::Log::CaptureSink sink;
        auto set = Load(std::string(R"({"main": )") + c.record + "}");
        ASSERT_TRUE(set) << c.record;
        EXPECT_EQ(set->main, nullptr) << c.record;
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, c.logged)) << c.record;
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "set")) << "the message names the file";
    }
}

// Once the type is known the record is created, and its fields then fail one by one: a bad seconds
// and an unknown speed do not turn main into null.
TEST_F(PolymorphicRecords, AFieldOfTheRecordThatDoesNotFitKeepsItsDefault) {
    Engine::Log::CaptureSink sink;
    auto set = Load(R"({"main": {"type": "TimedTrigger", "seconds": "soon", "speed": 2}})");
    ASSERT_TRUE(set);
    auto* timed = dynamic_cast<TimedTrigger*>(set->main.get());
    ASSERT_NE(timed, nullptr);
    EXPECT_FLOAT_EQ(timed->seconds, 2.0f);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "unknown field"));
}

// Uses no fixture and registers TimedTrigger itself, so it holds whichever tests ran before.
// Repeating the same pair is harmless, but giving the name to another type throws, since content
// using that name would become ambiguous.
TEST(RecordRegistry, OneNameForTwoRecordTypesThrows) {
    auto& registry = Engine::Content::Registry::Get();
    registry.RegisterRecord<TimedTrigger>("TimedTrigger");
    EXPECT_NO_THROW(registry.RegisterRecord<TimedTrigger>("TimedTrigger"));
    EXPECT_THROW(registry.RegisterRecord<AreaTrigger>("TimedTrigger"), std::logic_error);
}

}  // namespace
