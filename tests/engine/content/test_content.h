#pragma once
// Component, record and asset types the content tests author, covering every
// kind of field, and a fixture that points the content root at tests/data.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "engine/engine_fixture.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ContentTesting {

enum class Mode { Idle = 0, Patrol = 1, Attack = 5 };
void DescribeEnum(Engine::Content::EnumNames<Mode>& names);

struct Stats {
    int health = 10;
    float speed = 1.5f;
    std::vector<std::string> tags;
    static void Describe(Engine::Content::TypeBuilder<Stats>& type);
};

struct Waypoint {
    glm::vec3 offset{0.0f};
    Engine::Ref<Engine::GameObject> marker;
    static void Describe(Engine::Content::TypeBuilder<Waypoint>& type);
};

class TestTuning : public Engine::DataAsset {
public:
    float gravity = 9.8f;
    int lives = 3;
    Mode startMode = Mode::Idle;
    std::shared_ptr<TestTuning> fallback;
    Engine::TemplateRef spawn;
    static void Describe(Engine::Content::TypeBuilder<TestTuning>& type);
};

class BossTuning : public TestTuning {
public:
    float rage = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<BossTuning>& type);
};

struct WeaponEntry {
    std::string id;
    int damage = 1;
    Engine::TemplateRef projectile;
    static void Describe(Engine::Content::TypeBuilder<WeaponEntry>& type);
};
using WeaponList = Engine::ListAsset<WeaponEntry>;

class Probe : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<Probe>& type);

    int count = 1;
    std::int64_t bigNumber = 0;
    std::uint16_t smallUnsigned = 0;
    float ratio = 0.5f;
    double precise = 0.0;
    bool flag = false;
    std::string label = "default";
    Mode mode = Mode::Idle;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    glm::vec4 bounds{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color tint;
    std::vector<int> numbers;
    Stats stats;
    std::vector<Stats> levels;
    std::vector<Waypoint> route;
    Engine::TemplateRef spawn;
    std::shared_ptr<TestTuning> tuning;
    std::shared_ptr<WeaponList> weapons;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Probe> partner;
    std::vector<Engine::Ref<Engine::GameObject>> targets;

    int Secret() const { return secret; }
    // What Awake saw, to show fields are set before it runs.
    std::string labelInAwake;
    bool targetSetInAwake = false;
    int awakeCalls = 0;

protected:
    void Awake() override;

private:
    int secret = 0;
};

// A derived component: its base's fields plus its own.
class HeavyProbe : public Probe {
public:
    static void Describe(Engine::Content::TypeBuilder<HeavyProbe>& type);
    float armour = 0.0f;
};

// Copies its template from its own Awake (copies inside copies).
class Spawner : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<Spawner>& type);
    Engine::TemplateRef spawn;
    Engine::Ref<Engine::GameObject> spawned;

protected:
    void Awake() override;
};

// Registers the types above under their names (idempotent).
void RegisterTestContent();

// A fresh world with the content root at tests/data/engine.
class ContentFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override;
    static std::filesystem::path DataRoot();
};

// A fixture whose content root is a fresh temporary folder to write into.
class ScratchContentFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Write(const std::string& path, const std::string& text);
    std::filesystem::path root;
};

}  // namespace ContentTesting
