/*
 * Binds the test types to the names content files use and prepares the content root for each test.
 * The Describe functions pair a JSON key with a member, and RegisterTestContent makes the
 * component and asset types known by name. Both fixtures start the engine, register the types and
 * then set the root, all before a test loads anything. One root is the checked-in data folder, the
 * other a temporary folder that is filled by Write and removed afterwards.
 */
#include "test_content.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"

#include <fstream>
#include <random>

namespace ContentTesting {

using Engine::Content::TypeBuilder;

// Content refers to a mode by name, not by number, so the gap between Patrol (1) and Attack (5)
// does not matter to authors. A name not added here, such as "Sleeping", is an error.
void DescribeEnum(Engine::Content::EnumNames<Mode>& names) {
    names.Add("Idle", Mode::Idle).Add("Patrol", Mode::Patrol).Add("Attack", Mode::Attack);
}

void Stats::Describe(TypeBuilder<Stats>& type) {
    type.Field("health", &Stats::health).Field("speed", &Stats::speed).Field("tags", &Stats::tags);
}

void Waypoint::Describe(TypeBuilder<Waypoint>& type) {
    type.Field("offset", &Waypoint::offset).Field("marker", &Waypoint::marker);
}

void TestTuning::Describe(TypeBuilder<TestTuning>& type) {
    type.Field("gravity", &TestTuning::gravity)
        .Field("lives", &TestTuning::lives)
        .Field("startMode", &TestTuning::startMode)
        .Field("fallback", &TestTuning::fallback)
        .Field("spawn", &TestTuning::spawn);
}

// Without Inherit, a BossTuning file could set rage but none of the TestTuning fields.
void BossTuning::Describe(TypeBuilder<BossTuning>& type) {
    type.Inherit<TestTuning>().Field("rage", &BossTuning::rage);
}

void WeaponEntry::Describe(TypeBuilder<WeaponEntry>& type) {
    type.Field("id", &WeaponEntry::id).Field("damage", &WeaponEntry::damage).Field("projectile", &WeaponEntry::projectile);
}

// The awake records are left out, so a file cannot fake them. The private secret can be bound
// because this function is a member of Probe.
void Probe::Describe(TypeBuilder<Probe>& type) {
    type.Field("count", &Probe::count)
        .Field("bigNumber", &Probe::bigNumber)
        .Field("smallUnsigned", &Probe::smallUnsigned)
        .Field("ratio", &Probe::ratio)
        .Field("precise", &Probe::precise)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("mode", &Probe::mode)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("bounds", &Probe::bounds)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("numbers", &Probe::numbers)
        .Field("stats", &Probe::stats)
        .Field("levels", &Probe::levels)
        .Field("route", &Probe::route)
        .Field("spawn", &Probe::spawn)
        .Field("tuning", &Probe::tuning)
        .Field("weapons", &Probe::weapons)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("targets", &Probe::targets)
        .Field("secret", &Probe::secret);
}

// Copies the values at this moment; reading the fields after Instantiate could not tell whether
// they were set before or after waking.
void Probe::Awake() {
    ++awakeCalls;
    labelInAwake = label;
    targetSetInAwake = static_cast<bool>(target);
}

void HeavyProbe::Describe(TypeBuilder<HeavyProbe>& type) {
    type.Inherit<Probe>().Field("armour", &HeavyProbe::armour);
}

void Spawner::Describe(TypeBuilder<Spawner>& type) { type.Field("spawn", &Spawner::spawn); }

// An unset template is skipped. The copy becomes a child of this object, so it is created while
// this object's own tree is still waking.
void Spawner::Awake() {
    if (spawn) spawned = Engine::Instantiate(spawn, &GetTransform());
}

void RegisterTestContent() {
    auto& registry = Engine::Content::Registry::Get();
    registry.RegisterComponent<Probe>("Probe");
    registry.RegisterComponent<HeavyProbe>("HeavyProbe");
    registry.RegisterComponent<Spawner>("Spawner");
    registry.RegisterAsset<TestTuning>("TestTuning");
    registry.RegisterAsset<BossTuning>("BossTuning");
    registry.RegisterAsset<WeaponList>("WeaponList");
}

std::filesystem::path ContentFixture::DataRoot() { return std::filesystem::path(QUOR_TEST_CONTENT_DIR) / "engine"; }

void ContentFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterTestContent();
    Engine::Content::SetRoot(DataRoot());
}


void ScratchContentFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterTestContent();
    // The random number keeps test processes running at the same time from sharing, and then
    // deleting, one folder.
    std::random_device random;
    root = std::filesystem::temp_directory_path() / ("quor-content-" + std::to_string(random()));
    std::filesystem::create_directories(root);
    Engine::Content::SetRoot(root);
}

void ScratchContentFixture::TearDown() {
    // The engine is shut down first, while the content folder still exists. The error code
    // overload of remove_all reports failure without throwing, so a leftover folder does not fail
    // the test.
    EngineFixture::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ScratchContentFixture::Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = root / path;
    // Allows paths with subfolders, which the stream would not create itself.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // load right after sees the whole text. Binary mode keeps line endings as given.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace ContentTesting
