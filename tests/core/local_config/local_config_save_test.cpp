// Saving the settings file: every value survives a save and a load, the
// file has the standard formatter's layout, and a failed save leaves the
// old file whole.

#include "core/local_config/local_config.h"
#include "core/local_config/local_config_fixture.h"
#include "core/local_config/local_data.h"
#include "core/local_config/stored_record.h"
#include "engine/log/capture_sink.h"
#include "engine/nrbf/byte_builder.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/shapes.h"
#include "engine/storage/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Quor::Testing {
namespace {

using Audio::SfxCategory;
using Engine::Log::Level;
using Engine::Nrbf::Testing::ByteBuilder;
using Talents::TalentType;
using LocalData = LocalConfig::LocalData;

// Assembly of the root class and of both enums. It is written into the file as text, so the
// expected bytes change with any character of it.
constexpr const char* kLibrary = "Assembly-Plisk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Assembly of the runtime's own types, used here to qualify the type arguments of lists and pairs.
constexpr const char* kCore = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string Qualified(const std::string& name, const char* library) { return name + ", " + library; }
// The element must already carry its assembly; the list's own name gets none. For example,
// Qualified("System.Int64", kCore) becomes List`1[[System.Int64, mscorlib, ...]] with its
// namespace in front.
std::string ListOf(const std::string& qualifiedElement) {
    return "System.Collections.Generic.List`1[[" + qualifiedElement + "]]";
}
// The two arguments come from different assemblies, the enum from kLibrary and the number from
// kCore. The result is not qualified itself, so it has to go through Qualified before it is passed
// to ListOf.
std::string PairOf(const char* enumClass, const char* second) {
    return "System.ValueTuple`2[[" + Qualified(enumClass, kLibrary) + "],[" + Qualified(second, kCore) + "]]";
}

TEST_F(LocalConfigTest, EveryFieldSurvivesASaveAndALoad) {
    {
        // This object is gone before the second one is built, so the values have to travel through
        // the file.
        LocalConfig config;
        LocalData& data = config.Data();
        data.isMuted = data.isMusicMuted = data.isSfxMuted = true;
        data.volume = 0.125f;
        data.musicVolume = 0.0f;
        // 0.74 has no exact binary form. The equality check after the reload holds because the
        // single is stored as its bits and not as rounded text.
        data.sfxVolume = 0.74f;
        data.weaponSwapButtonPos = -1;
        data.currentBrakkSkinIndex = 4;
        data.selectedChapterId = 2147483647;
        // Unlike sound categories, talents are not filtered or clamped: the cast value 99 and the
        // negative level -3 must come back as they are.
        data.talents = {{TalentType::SuitBoost, 10}, {TalentType::None, -3}, {static_cast<TalentType>(99), 1}};
        data.clientVersion = "2.0.1 (build \xE2\x9C\x93)";
        data.performanceMode = false;
        data.confirmCrystalSpend = false;
        // The scale goes from the default 1.0 to 0.3, which counts as a change, so the setter
        // returns true.
        ASSERT_TRUE(data.SetSfxVolumeScalar(SfxCategory::VoiceOver, 0.3f));
        // Negative, zero and the largest 64-bit value, in no sorted order; the list has to keep
        // both the values and their order.
        data.newEquipmentFlagged = {-1, 0, 9223372036854775807, 5, 6};
        // Strings are prefixed with their length in groups of seven bits. A length of 300 is 2 *
        // 128 + 44 and needs two prefix bytes, so this entry covers the longer prefix.
        data.completedTutorials = {"", "gear_fusion", std::string(300, 't')};
        ASSERT_TRUE(config.Save());
    }
    LocalConfig reloaded;
    const LocalData& data = reloaded.Data();
    EXPECT_TRUE(data.isMuted && data.isMusicMuted && data.isSfxMuted);
    EXPECT_EQ(data.volume, 0.125f);
    EXPECT_EQ(data.musicVolume, 0.0f);
    EXPECT_EQ(data.sfxVolume, 0.74f);
    EXPECT_EQ(data.weaponSwapButtonPos, -1);
    EXPECT_EQ(data.currentBrakkSkinIndex, 4);
    EXPECT_EQ(data.selectedChapterId, 2147483647);
    EXPECT_EQ(data.talents, (std::vector<LocalData::TalentPair>{
                                {TalentType::SuitBoost, 10}, {TalentType::None, -3}, {static_cast<TalentType>(99), 1}}));
    EXPECT_EQ(data.version, 20);
    EXPECT_EQ(data.clientVersion, "2.0.1 (build \xE2\x9C\x93)");
    EXPECT_FALSE(data.performanceMode);
    EXPECT_FALSE(data.confirmCrystalSpend);
    EXPECT_EQ(data.GetSfxVolumeScalar(SfxCategory::VoiceOver), 0.3f);
    EXPECT_EQ(data.sfxCategoryVolumeScalars[2], std::make_pair(SfxCategory::VoiceOver, 0.3f));
    EXPECT_EQ(data.newEquipmentFlagged, (std::vector<std::int64_t>{-1, 0, 9223372036854775807, 5, 6}));
    EXPECT_EQ(data.completedTutorials, (std::vector<std::string>{"", "gear_fusion", std::string(300, 't')}));
}

// Compares the start of a saved default record with bytes built by hand, up to the end of the root
// record. The list records that follow are examined through the reader in the next test.
TEST_F(LocalConfigTest, SavedRootRecordHasTheFormattersBytes) {
    LocalConfig config;
    ASSERT_TRUE(config.Save());
    auto saved = SettingsFileBytes();
    ASSERT_TRUE(saved);

    // The order is part of the layout: the type codes and values below follow it position by
    // position.
    const char* names[] = {"isMuted", "isMusicMuted", "isSfxMuted", "volume", "musicVolume", "sfxVolume",
                           "weaponSwapButtonPos", "currentBrakkSkinIndex", "selectedChapterId", "talents", "version",
                           "clientVersion", "performanceMode", "confirmCrystalSpend", "sfxCategoryVolumeScalars",
                           "newEquipmentFlagged", "completedTutorials"};
    ByteBuilder expected;
    // The library record (12) comes first and gets id 2. The class record (5) then has object id
    // 1, its name and the count of 17 members.
    expected.Header().U8({12}).I32(2).Str(kLibrary);
    expected.U8({5}).I32(1).Str("Quor.LocalConfig+LocalData").I32(17);
    for (const char* name : names) expected.Str(name);
    // One type code for each name above: 0 for a primitive, 1 for a string, 3 for a class of the
    // runtime. The tenth code, 3, belongs to talents.
    expected.U8({0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 3, 3, 3});
    // Extra type information comes next, in member order: a primitive's code (1 boolean, 8 Int32,
    // 11 single) or a list's class name. A string has none, so the 8 of version is followed
    // directly by the two booleans.
    expected.U8({1, 1, 1, 11, 11, 11, 8, 8, 8})
        .Str(ListOf(Qualified(PairOf("Quor.Talents.TalentType", "System.Int32"), kCore)))
        .U8({8, 1, 1})
        .Str(ListOf(Qualified(PairOf("Quor.Audio.SfxCategory", "System.Single"), kCore)))
        .Str(ListOf(Qualified("System.Int64", kCore)))
        .Str(ListOf(Qualified("System.String", kCore)));
    // Refers back to the library record with id 2 and closes the class description; values start
    // after it.
    expected.I32(2);
    // Values: three booleans, three singles of 1.0, three integers, the
    // talent list by reference, the version, the client version inline, two
    // booleans and three list references.
    expected.U8({0, 0, 0}).U8({0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F});
    expected.I32(3).I32(0).I32(0);
    // A 9 is a reference to an object written later, and a 6 is a string written in place. Ids are
    // given out in member order, so the string takes 4 between the talent list's 3 and the other
    // lists' 5, 6 and 7.
    expected.U8({9}).I32(3).I32(20).U8({6}).I32(4).Str("").U8({1, 1});
    expected.U8({9}).I32(5).U8({9}).I32(6).U8({9}).I32(7);

    // The referenced lists follow the root, so the file must be longer. The check also keeps the
    // range below within the saved bytes.
    ASSERT_GT(saved->size(), expected.bytes.size());
    EXPECT_EQ(std::vector<std::uint8_t>(saved->begin(), saved->begin() + static_cast<std::ptrdiff_t>(expected.bytes.size())),
              expected.bytes);
    EXPECT_EQ(saved->back(), 11) << "ends with the end record";
}

TEST_F(LocalConfigTest, SavedListsAreGenericListsOfValueTuplesWithEnumRecords) {
    LocalConfig config;
    config.Data().talents = {{TalentType::AttackBoost, 2}};
    config.Data().newEquipmentFlagged = {42};
    ASSERT_TRUE(config.Save());
    auto saved = SettingsFileBytes();
    ASSERT_TRUE(saved);
    Engine::Nrbf::ReadResult read = Engine::Nrbf::Read(*saved);
    ASSERT_TRUE(read.Ok()) << read.error;
    // The reader must stop exactly at the end of the file, so a save leaves no surplus bytes.
    EXPECT_EQ(read.endOffset, saved->size());
    const Engine::Nrbf::ClassObject* root = read.graph->RootClass();

    const Engine::Nrbf::ClassObject* scalars = root->GetClass("sfxCategoryVolumeScalars");
    ASSERT_NE(scalars, nullptr);
    EXPECT_EQ(scalars->Name(), ListOf(Qualified(PairOf("Quor.Audio.SfxCategory", "System.Single"), kCore)));
    EXPECT_EQ(scalars->Get<std::int32_t>("_size"), 11);
    // The array is written with its spare room, as the runtime's list grows it: 4, 8, then 16
    // slots. Eleven entries therefore give _size 11 and an array of 16, and index 10 is the last
    // slot in use.
    EXPECT_EQ(scalars->GetArray("_items")->Size(), 16u) << "capacity after eleven adds";
    auto pair = Engine::Nrbf::ReadPair(scalars->GetArray("_items")->At(10));
    ASSERT_TRUE(pair);
    const Engine::Nrbf::ClassObject* category = pair->first.AsClass();
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->Name(), "Quor.Audio.SfxCategory");
    EXPECT_EQ(category->Library(), kLibrary);
    EXPECT_EQ(category->Get<std::int32_t>("value__"), 10);
    // The fallback of -1.0 turns a missing or mistyped single into a failed comparison instead of
    // a null dereference.
    EXPECT_EQ(pair->second.TryGet<float>() ? *pair->second.TryGet<float>() : -1.0f, 1.0f);

    auto talents = Engine::Nrbf::ReadList(*root->Find("talents"));
    ASSERT_TRUE(talents && talents->size() == 1);
    auto talent = Engine::Nrbf::ReadPair((*talents)[0]);
    ASSERT_TRUE(talent);
    EXPECT_EQ(talent->first.AsClass()->Name(), "Quor.Talents.TalentType");
    EXPECT_EQ(Engine::Nrbf::ReadEnum(talent->first), 2);
    auto flagged = Engine::Nrbf::ReadList(*root->Find("newEquipmentFlagged"));
    ASSERT_TRUE(flagged && flagged->size() == 1);
    EXPECT_EQ((*flagged)[0], Engine::Nrbf::Value(std::int64_t{42}));
}

TEST_F(LocalConfigTest, FailedSaveLeavesTheOldFileWhole) {
    auto original = BuildSettingsFile(StoredRecord{});
    WriteSettingsFile(original);
    LocalConfig config;
    // Differs from the stored 7, so the new record can be told from the old file once a save
    // succeeds.
    config.Data().selectedChapterId = 3;
    // Fails the atomic write at each step in turn. Whichever step fails, Save returns false, an
    // error naming the file is logged and the old bytes remain.
    for (auto step : {Engine::Storage::AtomicWriteStep::CreateTemp, Engine::Storage::AtomicWriteStep::Write,
                      Engine::Storage::AtomicWriteStep::Sync, Engine::Storage::AtomicWriteStep::Rename}) {
        Engine::Storage::Testing::FailAtomicWritesAt(step);
        Engine::Log::CaptureSink sink;
        EXPECT_FALSE(config.Save());
        EXPECT_TRUE(sink.Contains(Level::Error, "LocalSettings.config"));
        EXPECT_EQ(SettingsFileBytes(), original);
    }
    // Passing nullopt turns the injected failures off. The same object then saves chapter 3, which
    // shows that the failed attempts did not lose the change in memory.
    Engine::Storage::Testing::FailAtomicWritesAt(std::nullopt);
    EXPECT_TRUE(config.Save());
    EXPECT_EQ(LocalConfig().Data().selectedChapterId, 3);
}

TEST_F(LocalConfigTest, DeleteRemovesTheFileButNotTheRecord) {
    LocalConfig config;
    config.Data().clientVersion = "1.0";
    ASSERT_TRUE(config.Save());
    ASSERT_TRUE(SettingsFileBytes());

    // Delete is static and works on the file alone; an existing LocalConfig keeps its values.
    LocalConfig::Delete();
    EXPECT_FALSE(SettingsFileBytes());
    EXPECT_EQ(config.Data().clientVersion, "1.0");
    {
        Engine::Log::CaptureSink sink;
        LocalConfig::Delete();  // nothing to delete
        // A missing file is a normal case for Delete, not an error.
        EXPECT_EQ(sink.Count(Level::Error), 0u);
    }
    EXPECT_EQ(LocalConfig().Data().clientVersion, "");
    // Saving after a delete creates the file again from the record still held in memory.
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(LocalConfig().Data().clientVersion, "1.0");
}

TEST_F(LocalConfigTest, SettingsPathIsInTheDataFolder) {
    EXPECT_EQ(LocalConfig::LocalSettingsPath().filename(), "LocalSettings.config");
    // Nothing is saved in this test, so the folder must exist before a first save.
    EXPECT_TRUE(std::filesystem::is_directory(LocalConfig::LocalSettingsPath().parent_path()));
}

}  // namespace
}  // namespace Quor::Testing
