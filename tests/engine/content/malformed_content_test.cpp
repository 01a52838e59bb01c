// Broken content: every problem is logged naming the file and the field, and
// the rest of the file still loads with defaults where it failed.

#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

using namespace ContentTesting;
using Engine::Log::Level;

namespace {

using MalformedContent = ScratchContentFixture;

// Builds a template whose root "T" holds one Probe and has one child. The text in fields is pasted
// straight after the label value, so it must be empty or start with a comma. The child gives
// references something real to name: the case "target": "Child" therefore fails for its form and
// not because the object is missing.
std::string ProbeTemplate(const std::string& fields) {
    return R"({ "name": "T", "components": [ { "type": "Probe", "label": "kept")" + fields + R"( } ],
                "children": [ { "name": "Child" } ] })";
}

// Each case spoils one field of an otherwise good Probe. The template is loaded and copied, then
// the copy is compared with a default Probe, so a bad value must neither stop the load nor leak
// into the field.
TEST_F(MalformedContent, WrongFieldsAreLoggedAndKeepTheirDefaults) {
    struct Case {
        const char* fields;
        const char* expected;  // in the error line, after the file name
    } cases[] = {
        {R"(, "count": "many")", "T:Probe.count: expected a whole number"},
        {R"(, "count": 1.5)", "T:Probe.count: expected a whole number"},
        {R"(, "smallUnsigned": 70000)", "T:Probe.smallUnsigned: number out of range"},
        {R"(, "flag": 1)", "T:Probe.flag: expected true or false"},
        {R"(, "mode": "Sleeping")", "T:Probe.mode: unknown value name 'Sleeping'"},
        {R"(, "offset": [1, 2])", "T:Probe.offset: expected 3 numbers"},
        {R"(, "offset": [1, 2, 3, 4])", "T:Probe.offset: expected 3 numbers"},
        {R"(, "turn": [1, 2])", "T:Probe.turn: expected Euler degrees"},
        {R"(, "turn": [0, 0, 0, 0])", "T:Probe.turn: expected Euler degrees"},
        {R"(, "turn": { "x": 0, "y": 0, "z": 0, "w": 0 })", "T:Probe.turn: expected Euler degrees"},
        {R"(, "tint": "#GG0000")", "T:Probe.tint: expected a colour"},
        {R"(, "stats": { "health": "lots" })", "T:Probe.stats.health: expected a whole number"},
        {R"(, "stats": { "mana": 3 })", "T:Probe.stats.mana: unknown field"},
        {R"(, "colour": 3)", "T:Probe.colour: unknown field"},
        {R"(, "target": { "object": "Nowhere" })", "T:Probe.target: no object at path 'Nowhere'"},
        {R"(, "target": "Child")", "T:Probe.target: expected {\"object\": PATH}"},
        {R"(, "spawn": { "template": "absent" })", "T:Probe.spawn: cannot load template 'absent'"},
        {R"(, "tuning": { "asset": "absent" })", "T:Probe.tuning: cannot load data asset 'absent'"},
    };
    // Gives every case its own path (case0, case1, ...). Loads are cached by path, so a shared
    // name would hand later cases the first case's template and log nothing new.
    int index = 0;
    for (const Case& c : cases) {
        const std::string path = "case" + std::to_string(index++);
        Write(path + ".json", ProbeTemplate(c.fields));
        // Made before the load so that it is there to receive the errors, and made anew in each
        // pass so that a match cannot come from an earlier case.
        Engine::Log::CaptureSink sink;
        Engine::TemplateRef loaded = Engine::Content::LoadTemplate(path);
        // A wrong field is not fatal: the template must still exist, and the lines below
        // dereference it.
        ASSERT_TRUE(loaded) << c.fields;
        EXPECT_GT(loaded->ContentErrors(), 0) << c.fields;
        EXPECT_TRUE(sink.Contains(Level::Error, "Content error in " + path + ": field " + c.expected)) << c.fields;

        Probe* probe = Engine::Instantiate(*loaded).GetComponent<Probe>();
        ASSERT_NE(probe, nullptr);
        // The expected values come from a fresh Probe, so changing a default in the class needs no
        // change here.
        const Probe defaults;
        EXPECT_EQ(probe->label, "kept");  // the good field next to the bad one
        // All these fields are checked in every case, not just the spoiled one. With "count":
        // "many", count stays 1, and flag, mode and the others must be untouched as well.
        EXPECT_EQ(probe->count, defaults.count);
        EXPECT_EQ(probe->flag, defaults.flag);
        EXPECT_EQ(probe->mode, defaults.mode);
        EXPECT_EQ(probe->offset, defaults.offset);
        EXPECT_EQ(probe->turn, defaults.turn);
        EXPECT_EQ(probe->tint, defaults.tint);
        EXPECT_EQ(probe->stats.health, defaults.stats.health);
        // A reference to a missing object or template is left empty. It must not point at some
        // fallback.
        EXPECT_FALSE(probe->target);
        EXPECT_FALSE(probe->spawn);
    }
}

// The same check for the pose keys, which sit on the object itself and not in a component, so the
// error path reads T.position with no component name after a colon.
TEST_F(MalformedContent, BadPoseIsLoggedAndTheObjectKeepsItsDefaultPose) {
    struct Case {
        const char* pose;
        const char* expected;
    } cases[] = {
        {R"("position": [1, 2, 3, 4])", "field T.position: expected 3 numbers"},
        {R"("position": [1, 2])", "field T.position: expected 3 numbers"},
        {R"("scale": [2, 2, 2, 2])", "field T.scale: expected 3 numbers"},
        {R"("rotation": [0, 0, 0, 0])", "field T.rotation: expected Euler degrees"},
        {R"("rotation": { "x": 0, "y": 0, "z": 0, "w": 0 })", "field T.rotation: expected Euler degrees"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string path = "pose" + std::to_string(index++);
        // The std::string wrapper is needed because two plain character pointers cannot be added.
        // The pose text follows a comma already written here, so unlike the Probe fields it starts
        // without one.
        Write(path + ".json", std::string(R"({ "name": "T", )") + c.pose + " }");
        Engine::Log::CaptureSink sink;
        Engine::TemplateRef loaded = Engine::Content::LoadTemplate(path);
        ASSERT_TRUE(loaded) << c.pose;
        EXPECT_TRUE(sink.Contains(Level::Error, "Content error in " + path + ": " + c.expected)) << c.pose;
        const Engine::Transform& transform = Engine::Instantiate(*loaded).GetTransform();
        EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f)) << c.pose;
        // glm::quat takes w first, so this is the identity rotation. The all-zero rotations in the
        // cases have no length and cannot stand for a turn, which is why they are refused and not
        // stored.
        EXPECT_EQ(transform.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << c.pose;
        EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f)) << c.pose;
    }
}

// The bad element is replaced, not dropped: [1, "two", 3] becomes {1, 0, 3}. Dropping it would
// move 3 to index 1 and silently shift whatever is looked up by position. The index in the message
// counts from 0, so "two" is numbers[1].
TEST_F(MalformedContent, BadListElementKeepsItsPlace) {
    Write("list.json", ProbeTemplate(R"(, "numbers": [1, "two", 3])"));
    Engine::Log::CaptureSink sink;
    Engine::TemplateRef loaded = Engine::Content::LoadTemplate("list");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sink.Contains(Level::Error, "field T:Probe.numbers[1]: expected a whole number"));
    EXPECT_EQ(Engine::Instantiate(*loaded).GetComponent<Probe>()->numbers, (std::vector<int>{1, 0, 3}));
}

// Puts four separate mistakes in one file: a bad layer, an unknown key, an unknown component type
// and a component without a type. All four must be logged, so the loader may not stop at the
// first.
TEST_F(MalformedContent, UnknownComponentIsSkippedAndTheRestLoads) {
    Write("unknown.json", R"({ "name": "U", "layer": 40, "wings": 2,
        "components": [ { "type": "Jetpack", "fuel": 3 }, { "label": "no type" }, { "type": "Probe", "count": 4 } ] })");
    Engine::Log::CaptureSink sink;
    Engine::TemplateRef loaded = Engine::Content::LoadTemplate("unknown");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in unknown: field U:Jetpack: unknown component type 'Jetpack'"));
    // With no type name to show, the message falls back on the entry's position in the list, here
    // the second entry.
    EXPECT_TRUE(sink.Contains(Level::Error, "field U.components[1]: a component needs a \"type\" name"));
    EXPECT_TRUE(sink.Contains(Level::Error, "field U.layer: layer must be 0-31"));
    EXPECT_TRUE(sink.Contains(Level::Error, "field U.wings: unknown object key"));
    Engine::GameObject& copy = Engine::Instantiate(*loaded);
    // Of the three entries only the Probe survives; the two bad ones leave no placeholder behind.
    EXPECT_EQ(copy.ComponentCount(), 1u);
    EXPECT_EQ(copy.GetComponent<Probe>()->count, 4);
    // A layer of 40 falls back to the default 0 and is not clamped to 31.
    EXPECT_EQ(copy.Layer(), 0);
}

// Errors in the file as a whole, unlike errors in a field, give an empty reference. The list [1,
// 2, 3] is valid JSON, so it passes the parser and is refused for its shape, with a message of its
// own.
TEST_F(MalformedContent, UnreadableFilesGiveNothing) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({ "name": "T", )", "not valid JSON"},
        {R"([1, 2, 3])", "the file must hold a JSON object"},
        {"", "not valid JSON"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string path = "unreadable" + std::to_string(index++);
        Write(path + ".json", c.text);
        Engine::Log::CaptureSink sink;
        EXPECT_FALSE(Engine::Content::LoadTemplate(path)) << c.text;
        EXPECT_TRUE(sink.Contains(Level::Error, "Content error in " + path + ": " + c.expected)) << c.text;
    }
}

// TestTuning::spawn holds a template, so the {"object": ...} form that suits a Probe's target does
// not fit it. The field fails alone: lives, read from the same file, still arrives as 2.
TEST_F(MalformedContent, ReferenceFromADataAssetToAnObjectIsAnError) {
    Write("asset.json", R"({ "type": "TestTuning", "lives": 2, "spawn": { "object": "Child" } })");
    Engine::Log::CaptureSink sink;
    auto asset = Engine::Content::LoadAsset<TestTuning>("asset");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->lives, 2);
    // Matches only up to the field name, so the wording after it can change without breaking the
    // test.
    EXPECT_TRUE(sink.Contains(Level::Error, "Content error in asset: field TestTuning.spawn"));
}

}  // namespace
