// Loading the settings file: defaults, upgrades of older records, the stored
// forms a standard runtime writes, and untrusted bytes.

#include "core/local_config/local_config.h"
#include "core/local_config/local_config_fixture.h"
#include "core/local_config/local_data.h"
#include "core/local_config/stored_record.h"
#include "engine/log/capture_sink.h"

#include <gtest/gtest.h>

#include "engine/nrbf/graph.h"
#include "engine/nrbf/shapes.h"

#include <algorithm>
#include <functional>
#include <random>

namespace Quor::Testing {
namespace {

using Audio::SfxCategory;
using Engine::Log::Level;
using LocalData = LocalConfig::LocalData;

// Pairs follow the order of kAllSfxCategories, so comparing a loaded list with the result checks
// its order and length as well as its scales.
std::vector<std::pair<SfxCategory, float>> AllCategoriesAt(float scale) {
    std::vector<std::pair<SfxCategory, float>> pairs;
    for (SfxCategory category : Audio::kAllSfxCategories) pairs.emplace_back(category, scale);
    return pairs;
}

// Shared by the tests for a missing file and for refused files, so both paths must end in the same
// record. The scales are compared as the completed list of a load, not as the ten entries a bare
// LocalData starts with.
void ExpectDefaults(const LocalData& data) {
    EXPECT_FALSE(data.isMuted);
    EXPECT_FALSE(data.isMusicMuted);
    EXPECT_FALSE(data.isSfxMuted);
    EXPECT_EQ(data.volume, 1.0f);
    EXPECT_EQ(data.musicVolume, 1.0f);
    EXPECT_EQ(data.sfxVolume, 1.0f);
    EXPECT_EQ(data.weaponSwapButtonPos, 3);
    EXPECT_EQ(data.currentBrakkSkinIndex, 0);
    EXPECT_EQ(data.selectedChapterId, 0);
    EXPECT_TRUE(data.talents.empty());
    // The version is 20 with or without a file, so this check alone cannot tell a default record
    // from a loaded current one; the other members do that.
    EXPECT_EQ(data.version, 20);
    EXPECT_EQ(data.clientVersion, "");
    EXPECT_TRUE(data.performanceMode);
    EXPECT_TRUE(data.confirmCrystalSpend);
    EXPECT_EQ(data.sfxCategoryVolumeScalars, AllCategoriesAt(1.0f));
    EXPECT_TRUE(data.newEquipmentFlagged.empty());
    EXPECT_TRUE(data.completedTutorials.empty());
}

// Every value of the stored record made by StoredRecord's defaults.
void ExpectStoredValues(const LocalData& data) {
    EXPECT_TRUE(data.isMuted);
    EXPECT_TRUE(data.isMusicMuted);
    EXPECT_TRUE(data.isSfxMuted);
    EXPECT_EQ(data.volume, 0.25f);
    EXPECT_EQ(data.musicVolume, 0.5f);
    EXPECT_EQ(data.sfxVolume, 0.75f);
    EXPECT_EQ(data.weaponSwapButtonPos, 1);
    EXPECT_EQ(data.currentBrakkSkinIndex, 2);
    EXPECT_EQ(data.selectedChapterId, 7);
    // The stored numbers {2, 3} and {9, 1} come back as enum and level: 2 is AttackBoost, 9 is
    // StartingAbility, in stored order.
    EXPECT_EQ(data.talents, (std::vector<LocalData::TalentPair>{{Talents::TalentType::AttackBoost, 3},
                                                                {Talents::TalentType::StartingAbility, 1}}));
    EXPECT_EQ(data.version, 20);
    EXPECT_EQ(data.clientVersion, "1.4.2");
    EXPECT_FALSE(data.performanceMode);
    EXPECT_FALSE(data.confirmCrystalSpend);
    // Stops the function on a wrong size, because the loop below indexes eleven entries unchecked.
    ASSERT_EQ(data.sfxCategoryVolumeScalars.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(data.sfxCategoryVolumeScalars[i].first, Audio::kAllSfxCategories[i]);
        // The same float expression as in StoredRecord::DistinctScalars, so exact equality holds
        // without a tolerance: index 4 is 0.1f * 5 on both sides.
        EXPECT_EQ(data.sfxCategoryVolumeScalars[i].second, 0.1f * static_cast<float>(i + 1));
        EXPECT_EQ(data.GetSfxVolumeScalar(Audio::kAllSfxCategories[i]), 0.1f * static_cast<float>(i + 1));
    }
    // 9000000000 does not fit in 32 bits, so a read that narrows the uids would show here.
    EXPECT_EQ(data.newEquipmentFlagged, (std::vector<std::int64_t>{9000000000, 17}));
    // The escaped bytes are one UTF-8 letter outside ASCII; the text must come back byte for byte.
    EXPECT_EQ(data.completedTutorials, (std::vector<std::string>{"hub", "gear \xC3\xBC"}));
}

TEST_F(LocalConfigTest, NoFileGivesDefaultsWithElevenCategoriesAndWritesNothing) {
    LocalConfig config;
    // Constructing LocalConfig performs the load, so there is no separate call to make first.
    ExpectDefaults(config.Data());
    // A record that has not gone through a load lacks MusicStinger, so its presence at the end
    // shows that the list was completed even without a file.
    EXPECT_EQ(config.Data().sfxCategoryVolumeScalars.back(), std::make_pair(SfxCategory::MusicStinger, 1.0f));
    EXPECT_FALSE(SettingsFileBytes());
}

TEST_F(LocalConfigTest, VersionNineRecordIsUpgradedAndSaved) {
    StoredRecord stored;
    stored.version = 9;
    // Absent members must not make the load fail. The upgrade from version 9 resets these three
    // anyway, together with selectedChapterId, which is stored as 7 and has to come back as 0.
    stored.omitted = {"newEquipmentFlagged", "completedTutorials", "performanceMode"};
    auto original = BuildSettingsFile(stored);
    WriteSettingsFile(original);

    LocalConfig config;
    const LocalData& data = config.Data();
    EXPECT_TRUE(data.newEquipmentFlagged.empty());
    EXPECT_TRUE(data.completedTutorials.empty());
    EXPECT_EQ(data.selectedChapterId, 0);
    EXPECT_TRUE(data.performanceMode);
    EXPECT_EQ(data.version, 20);
    // What version 9 already held is kept.
    EXPECT_EQ(data.volume, 0.25f);
    EXPECT_EQ(data.clientVersion, "1.4.2");
    EXPECT_EQ(data.talents.size(), 2u);

    auto saved = SettingsFileBytes();
    ASSERT_TRUE(saved);
    // No Save is called in this test, so changed bytes mean that the load itself wrote the
    // upgraded record.
    EXPECT_NE(*saved, original);
    // The second load reads what the first one wrote: the rewrite must be a readable file that
    // still carries the old volume.
    LocalConfig reloaded;
    EXPECT_EQ(reloaded.Data().version, 20);
    EXPECT_TRUE(reloaded.Data().performanceMode);
    EXPECT_EQ(reloaded.Data().volume, 0.25f);
}

// A step runs when the stored version is below its limit: scales below 2, talents below 9, flagged
// equipment below 11, chapter below 12, tutorials below 14, performance mode below 18. The table
// holds the versions on both sides of each limit. Version 10, for example, loses its flagged
// equipment but keeps its talents. A new upgrade step needs a column and the two versions around
// its limit.
TEST_F(LocalConfigTest, EachUpgradeStepRunsForTheVersionsBelowIt) {
    struct Case {
        std::int32_t version;
        // True means that the step ran and the member went back to its default; false means that
        // the stored value is kept.
        bool scalarsReset, talentsCleared, flaggedCleared, chapterReset, tutorialsCleared, performanceReset;
    };
    const Case cases[] = {
        {0, true, true, true, true, true, true},       {1, true, true, true, true, true, true},
        {2, false, true, true, true, true, true},      {8, false, true, true, true, true, true},
        {9, false, false, true, true, true, true},     {10, false, false, true, true, true, true},
        {11, false, false, false, true, true, true},   {12, false, false, false, false, true, true},
        {13, false, false, false, false, true, true},  {14, false, false, false, false, false, true},
        {17, false, false, false, false, false, true}, {18, false, false, false, false, false, false},
        {19, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        StoredRecord stored;
        stored.version = c.version;
        WriteSettingsFile(BuildSettingsFile(stored));

        LocalConfig config;
        const LocalData& data = config.Data();
        EXPECT_EQ(data.version, 20);
        // The stored scales are 0.1 for the first category and 1.1 for the last. Both differ from
        // the reset value 1.0, so a reset is visible at either end.
        EXPECT_EQ(data.sfxCategoryVolumeScalars.front().second, c.scalarsReset ? 1.0f : 0.1f);
        EXPECT_EQ(data.sfxCategoryVolumeScalars.back().second, c.scalarsReset ? 1.0f : 1.1f);
        EXPECT_EQ(data.talents.empty(), c.talentsCleared);
        EXPECT_EQ(data.newEquipmentFlagged.empty(), c.flaggedCleared);
        EXPECT_EQ(data.selectedChapterId, c.chapterReset ? 0 : 7);
        EXPECT_EQ(data.completedTutorials.empty(), c.tutorialsCleared);
        // The flag doubles as the expected value: the reset turns the mode on, while the stored
        // record has it off.
        EXPECT_EQ(data.performanceMode, c.performanceReset);
        EXPECT_EQ(data.volume, 0.25f);
        EXPECT_EQ(LocalConfig().Data().version, 20) << "the upgrade was saved";
    }
}

TEST_F(LocalConfigTest, CurrentRecordMissingACategoryIsCompletedButNotSaved) {
    StoredRecord stored;
    // The stored pairs are in value order, so index 4 is Impact. Ten pairs remain, and the load
    // has to put the missing one back in its place with scale 1.0, not at the end.
    stored.sfxCategoryVolumeScalars.erase(stored.sfxCategoryVolumeScalars.begin() + 4);  // Impact
    auto original = BuildSettingsFile(stored);
    WriteSettingsFile(original);

    LocalConfig config;
    const auto& scalars = config.Data().sfxCategoryVolumeScalars;
    ASSERT_EQ(scalars.size(), 11u);
    EXPECT_EQ(scalars[4], std::make_pair(SfxCategory::Impact, 1.0f));
    // The neighbour keeps its own scale, 0.1 * (5 + 1), although it sat at index 4 in the file.
    EXPECT_EQ(scalars[5], std::make_pair(SfxCategory::EnemyAttack, 0.6f));
    EXPECT_EQ(config.Data().GetSfxVolumeScalar(SfxCategory::Impact), 1.0f);
    // Completing the list does not count as an upgrade: with version 20 stored, the file stays
    // byte for byte as it was.
    EXPECT_EQ(SettingsFileBytes(), original);
}

TEST_F(LocalConfigTest, CategoryListsAreRebuiltInDeclaredOrder) {
    struct Case {
        const char* name;
        // Raw numbers instead of SfxCategory, so that a case can store a value such as 42 that the
        // enumeration lacks.
        std::vector<std::pair<std::int32_t, float>> stored;
        std::vector<float> expected;  // Generic .. MusicStinger
    };
    std::vector<float> ones(11, 1.0f);
    // Gives the expected scales with the first two set and the other nine at 1.0, which is what a
    // category missing from the file gets.
    auto withFirst = [&](float generic, float menu) {
        std::vector<float> scales = ones;
        scales[0] = generic;
        scales[1] = menu;
        return scales;
    };
    // In the first case the file holds category 1 at 0.5 and then category 0 at 0.25; the load
    // must give 0.25, 0.5 and nine times 1.0. With category 1 stored twice, the later 0.75 is
    // ignored.
    const Case cases[] = {
        {"reversed", {{1, 0.5f}, {0, 0.25f}}, withFirst(0.25f, 0.5f)},
        {"a category twice: the first wins", {{1, 0.5f}, {1, 0.75f}}, withFirst(1.0f, 0.5f)},
        {"a value outside the enumeration is dropped", {{42, 0.5f}, {0, 0.25f}}, withFirst(0.25f, 1.0f)},
        {"empty", {}, ones},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredRecord stored;
        stored.sfxCategoryVolumeScalars = c.stored;
        WriteSettingsFile(BuildSettingsFile(stored));
        LocalConfig config;
        std::vector<float> scales;
        for (std::size_t i = 0; i < 11; ++i) {
            EXPECT_EQ(config.Data().sfxCategoryVolumeScalars[i].first, Audio::kAllSfxCategories[i]);
            scales.push_back(config.Data().sfxCategoryVolumeScalars[i].second);
        }
        EXPECT_EQ(config.Data().sfxCategoryVolumeScalars.size(), 11u);
        EXPECT_EQ(scales, c.expected);
    }
}

TEST_F(LocalConfigTest, EveryStoredFormOfPairsAndEnumsKeepsEveryValue) {
    using Engine::Nrbf::EnumEncoding;
    // Two pair classes times two enum encodings give four files with the same content, and the
    // loaded values must not depend on which was used.
    for (PairForm form : {PairForm::ValueTuple, PairForm::Tuple}) {
        for (EnumEncoding encoding : {EnumEncoding::Record, EnumEncoding::Int32}) {
            SCOPED_TRACE(testing::Message() << "tuple " << (form == PairForm::Tuple) << ", int32 enums "
                                            << (encoding == EnumEncoding::Int32));
            StoredRecord stored;
            stored.pairForm = form;
            stored.enumEncoding = encoding;
            auto original = BuildSettingsFile(stored);
            WriteSettingsFile(original);
            LocalConfig config;
            ExpectStoredValues(config.Data());
            // A file in any of these forms is left alone, even where a save would choose another
            // form, because its version is already current.
            EXPECT_EQ(SettingsFileBytes(), original);
        }
    }
}

TEST_F(LocalConfigTest, BytesAfterTheEndRecordAreIgnored) {
    auto bytes = BuildSettingsFile(StoredRecord{});
    StoredRecord longer;
    // Forty long entries make this file longer than the first, which the iterator offset below
    // depends on.
    longer.completedTutorials.assign(40, "an older and longer record");
    auto older = BuildSettingsFile(longer);
    // Gives the bytes left when a short file is written over a longer one without truncation: the
    // new record in front, then the old file from that offset on. The offset is computed before
    // the insert makes the vector grow.
    bytes.insert(bytes.end(), older.begin() + static_cast<std::ptrdiff_t>(bytes.size()), older.end());
    WriteSettingsFile(bytes);

    LocalConfig config;
    ExpectStoredValues(config.Data());
    EXPECT_EQ(SettingsFileBytes(), bytes) << "a current record is not rewritten";
}

TEST_F(LocalConfigTest, MembersTheRecordDoesNotKnowAreIgnored) {
    StoredRecord stored;
    // Neither name belongs to the settings record. They must be skipped without disturbing the
    // values of the known members.
    stored.addMembers = [](Engine::Nrbf::Graph& graph, Engine::Nrbf::ClassObject& root) {
        root.Add("hapticsEnabled", true).Add("nickname", graph.NewString("x"));
    };
    WriteSettingsFile(BuildSettingsFile(stored));
    LocalConfig config;
    ExpectStoredValues(config.Data());
}

TEST_F(LocalConfigTest, NullTextsReadAsEmptyTexts) {
    using Engine::Nrbf::ClassObject;
    using Engine::Nrbf::Graph;
    using Engine::Nrbf::Value;
    struct Case {
        const char* name;
        const char* member;
        // Adds the member that `omitted` takes out, so its name occurs once in the file. It then
        // stands after the other members, so the load has to find members by name and not by
        // position.
        std::function<void(Graph&, ClassObject&)> add;
        std::string clientVersion;
        std::vector<std::string> completedTutorials;
    };
    const Case cases[] = {
        {"a null client version", "clientVersion",
         [](Graph&, ClassObject& root) { root.Add("clientVersion", Engine::Nrbf::MemberType::String(), Value()); },
         "", {"hub", "gear \xC3\xBC"}},
        {"a null tutorial entry", "completedTutorials",
         [](Graph& graph, ClassObject& root) {
             // The null between the two texts must stay as an empty entry: three elements are
             // stored and three are expected, so that nothing shifts.
             root.Add("completedTutorials",
                      Engine::Nrbf::NewList(graph, Engine::Nrbf::TypeRef::String(),
                                            {Value(graph.NewString("hub")), Value(), Value(graph.NewString("shop"))}));
         },
         "1.4.2", {"hub", "", "shop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredRecord stored;
        stored.omitted = {c.member};
        stored.addMembers = c.add;
        WriteSettingsFile(BuildSettingsFile(stored));
        // The sink has to exist before the LocalConfig, since the load logs from within the
        // constructor.
        Engine::Log::CaptureSink sink;
        LocalConfig config;
        EXPECT_EQ(sink.Count(Level::Error), 0u);
        EXPECT_EQ(config.Data().clientVersion, c.clientVersion);
        EXPECT_EQ(config.Data().completedTutorials, c.completedTutorials);
        EXPECT_EQ(config.Data().volume, 0.25f) << "the rest of the record is read";
        EXPECT_EQ(config.Data().newEquipmentFlagged, (std::vector<std::int64_t>{9000000000, 17}));
    }
}

// A stored record with one member replaced by a value of the wrong type.
std::vector<std::uint8_t> WithMistypedMember(const char* member,
                                             std::function<void(Engine::Nrbf::Graph&, Engine::Nrbf::ClassObject&)> add) {
    // Leaving the well-typed member out first keeps the name from appearing twice; the replacement
    // is appended after the remaining members.
    StoredRecord stored;
    stored.omitted = {member};
    stored.addMembers = std::move(add);
    return BuildSettingsFile(stored);
}

// A file is refused as a whole. In the mistyped cases the other members are valid, yet every value
// must be the default, so a load may not keep what it read before it met the bad member.
TEST_F(LocalConfigTest, UnreadableFilesGiveDefaultsAndAreLeftForTheNextSave) {
    using Engine::Nrbf::ClassObject;
    using Engine::Nrbf::Graph;
    auto valid = BuildSettingsFile(StoredRecord{});
    std::vector<std::uint8_t> random(4096);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(20);
    for (auto& byte : random) byte = static_cast<std::uint8_t>(generator());
    std::vector<std::uint8_t> foreign = valid;
    const std::string className = "Quor.LocalConfig+LocalData";
    // Patches the class name inside the finished bytes. Both names have the same length, so the
    // length prefix and everything after the name stay valid and the root's class is the one
    // difference. This relies on the name being present in the file.
    auto name = std::search(foreign.begin(), foreign.end(), className.begin(), className.end());
    std::string otherName = "Quor.LocalConfig+OtherData";
    std::copy(otherName.begin(), otherName.end(), name);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The end record is a single byte, so dropping the last byte removes just that. The oversized
    // case is 1048577 zero bytes, one more than 1 MiB. The values 20.0f and 0.5 would convert
    // without loss, but the stored type decides, not the value.
    const Case cases[] = {
        {"4 KiB of random bytes", random},
        {"empty", {}},
        {"cut in half", {valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(valid.size() / 2)}},
        {"without its end record", {valid.begin(), valid.end() - 1}},
        {"larger than the cap", std::vector<std::uint8_t>((1u << 20) + 1, 0)},
        {"another class at the root", foreign},
        {"version as a single float",
         WithMistypedMember("version", [](Graph&, ClassObject& root) { root.Add("version", 20.0f); })},
        {"volume as a double", WithMistypedMember("volume", [](Graph&, ClassObject& root) { root.Add("volume", 0.5); })},
        {"a list that is a text",
         WithMistypedMember("completedTutorials",
                            [](Graph& graph, ClassObject& root) { root.Add("completedTutorials", graph.NewString("hub")); })},
        {"uids as 32-bit integers",
         WithMistypedMember("newEquipmentFlagged",
                            [](Graph& graph, ClassObject& root) {
                                // The number 5 would fit a 64-bit uid, yet the list is refused for
                                // its element type.
                                root.Add("newEquipmentFlagged",
                                         Engine::Nrbf::NewList(graph,
                                                               Engine::Nrbf::TypeRef::Primitive(
                                                                   Engine::Nrbf::PrimitiveType::Int32),
                                                               {Engine::Nrbf::Value(std::int32_t{5})}));
                            })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettingsFile(c.bytes);
        Engine::Log::CaptureSink sink;
        LocalConfig config;
        ExpectDefaults(config.Data());
        EXPECT_TRUE(sink.Contains(Level::Error, "")) << "the refusal is logged";
        EXPECT_EQ(SettingsFileBytes(), c.bytes) << "loading does not write";
        // A refused file does not block saving: the record in memory, still at its defaults,
        // replaces the bad bytes.
        ASSERT_TRUE(config.Save());
        EXPECT_EQ(LocalConfig().Data().version, 20);
    }
}

}  // namespace
}  // namespace Quor::Testing
