// Every kind of authored field, read from a template and copied.

#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"

#include <glm/gtc/epsilon.hpp>

using namespace ContentTesting;
using Engine::GameObject;

namespace {

class FieldKinds : public ContentFixture {
protected:
    // Loads the probe template, copies it and returns the Probe on the copy's root. It also sets
    // root, so tests that use root must call this first. It checks with EXPECT because the ASSERT
    // macros work only in functions that return void.
    Probe& CopyProbe() {
        Engine::TemplateRef probe = Engine::Content::LoadTemplate("templates/probe");
        EXPECT_TRUE(probe);
        // Any field that could not be read would be counted here, before a test looks at single
        // values.
        EXPECT_EQ(probe->ContentErrors(), 0);
        root = &Engine::Instantiate(*probe);
        return *root->GetComponent<Probe>();
    }
    GameObject* root = nullptr;
};

TEST_F(FieldKinds, ScalarsStringsAndEnums) {
    // Opened before the copy is made, so that errors logged by loading or copying are caught too.
    Engine::Log::CaptureSink sink;
    Probe& probe = CopyProbe();
    EXPECT_EQ(probe.count, 42);
    // Too large for 32 bits, so the value would be damaged if it passed through an int on the way.
    EXPECT_EQ(probe.bigNumber, 9000000000LL);
    // The largest value an unsigned 16-bit field can hold.
    EXPECT_EQ(probe.smallUnsigned, 65535);
    EXPECT_FLOAT_EQ(probe.ratio, 0.25f);
    EXPECT_DOUBLE_EQ(probe.precise, 3.0);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.label, "hello");
    EXPECT_EQ(probe.mode, Mode::Attack);
    EXPECT_EQ(probe.Secret(), 7);  // a private member
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(FieldKinds, VectorsRotationsAndColours) {
    Probe& probe = CopyProbe();
    EXPECT_EQ(probe.size, glm::vec2(1, 2));
    EXPECT_EQ(probe.offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(probe.bounds, glm::vec4(1, 2, 3, 4));
    // Turning +z by 90 degrees about y gives +x: x = sin 90 = 1 and z = cos 90 = 0. The comparison
    // allows 1e-5 because the cosine does not come out as exactly 0 in floats.
    const glm::vec3 turned = probe.turn * glm::vec3(0, 0, 1);  // 90 degrees about y
    EXPECT_TRUE(glm::all(glm::epsilonEqual(turned, glm::vec3(1, 0, 0), 1e-5f)));
    EXPECT_FLOAT_EQ(probe.tint.r, 1.0f);
    EXPECT_FLOAT_EQ(probe.tint.g, 0.0f);
    // An alpha of 128 out of 255, about 0.502.
    EXPECT_NEAR(probe.tint.a, 128.0f / 255.0f, 1e-6f);
}

TEST_F(FieldKinds, ListsAndNestedRecords) {
    Probe& probe = CopyProbe();
    EXPECT_EQ(probe.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe.stats.health, 50);
    EXPECT_FLOAT_EQ(probe.stats.speed, 2.5f);
    EXPECT_EQ(probe.stats.tags, (std::vector<std::string>{"fast", "red"}));
    ASSERT_EQ(probe.levels.size(), 2u);
    EXPECT_EQ(probe.levels[0].health, 1);
    EXPECT_FLOAT_EQ(probe.levels[0].speed, 1.5f);  // left out: the record's default
    EXPECT_FLOAT_EQ(probe.levels[1].speed, 0.5f);
}

TEST_F(FieldKinds, TemplateAndAssetReferences) {
    Probe& probe = CopyProbe();
    ASSERT_TRUE(probe.spawn);
    EXPECT_EQ(probe.spawn->Name(), "Barrel");
    EXPECT_EQ(probe.spawn, Engine::Content::LoadTemplate("templates/barrel"));  // shared, loaded once
    ASSERT_TRUE(probe.tuning);
    EXPECT_FLOAT_EQ(probe.tuning->gravity, 20.5f);
    EXPECT_EQ(probe.tuning->startMode, Mode::Patrol);  // an enum by number
    // The asset and the component name the same template and must share one object, however it was
    // reached.
    EXPECT_EQ(probe.tuning->spawn, probe.spawn);
    ASSERT_TRUE(probe.weapons);
    ASSERT_EQ(probe.weapons->items.size(), 2u);
    EXPECT_EQ(probe.weapons->items[0].id, "pistol");
    EXPECT_EQ(probe.weapons->items[0].projectile, probe.spawn);
    EXPECT_EQ(probe.weapons->items[1].damage, 7);
}

TEST_F(FieldKinds, ObjectReferencesPointIntoTheCopy) {
    Probe& probe = CopyProbe();
    // Find gives null when the path is missing, so it is tested before its object is taken.
    GameObject* hand = root->GetTransform().Find("Arm/Hand") ? &root->GetTransform().Find("Arm/Hand")->GetGameObject() : nullptr;
    ASSERT_NE(hand, nullptr);
    // Compares addresses, so a reference left pointing anywhere but into this copy would fail.
    EXPECT_EQ(probe.target.Get(), hand);
    EXPECT_EQ(probe.partner.Get(), hand->GetComponent<Probe>());
    EXPECT_EQ(hand->GetComponent<Probe>()->partner.Get(), &probe);  // "" is the root
    ASSERT_EQ(probe.targets.size(), 3u);
    EXPECT_EQ(probe.targets[0].Get(), root);
    EXPECT_EQ(probe.targets[1].Get(), &root->GetTransform().Find("Arm")->GetGameObject());
    // An empty reference keeps its place in the list, which is why the size is 3 and not 2.
    EXPECT_FALSE(probe.targets[2]);
    ASSERT_EQ(probe.route.size(), 1u);
    EXPECT_EQ(probe.route[0].marker.Get(), hand);  // inside a record inside a list
    EXPECT_EQ(probe.route[0].offset, glm::vec3(0, 0, 1));
}

TEST_F(FieldKinds, DerivedComponentsTakeTheirBaseFields) {
    Engine::TemplateRef heavy = Engine::Content::LoadTemplate("templates/heavy");
    ASSERT_TRUE(heavy);
    GameObject& copy = Engine::Instantiate(*heavy);
    // The fields checked below mix armour with label and target, which Probe has as well, so
    // reading only the derived type's own fields would fail here.
    auto* probe = copy.GetComponent<HeavyProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "heavy");
    EXPECT_FLOAT_EQ(probe->armour, 2.5f);
    // An object reference held in a base field must also point into this copy, here at its root.
    EXPECT_EQ(probe->target.Get(), &copy);
}

}  // namespace
