/*
 * Checks the typed key-value store kept in a JSON file: what survives a save, what a wrong type or
 * a damaged entry gives, and when the file is read. Most tests write through one Preferences
 * object or directly to the file, then read with a second object, so that values must come from
 * disk. The last test uses the shared store behind Prefs(), which follows the data folder.
 */
#include "engine/storage/preferences.h"
#include "engine/storage/storage_fixture.h"

#include "engine/log/capture_sink.h"

#include <cmath>

namespace Engine::Storage {
namespace {

using PreferencesTest = Testing::StorageTest;

TEST_F(PreferencesTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    {
        Preferences prefs(DataPath("prefs.json"));
        prefs.SetInt("count", -7);
        prefs.SetFloat("volume", 0.1f);
        // A whole float must still be a float after the round trip, so the file has to keep it
        // apart from the integer 2.
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("LanguageKey", "de");
        prefs.SetString("quote", "say \"hi\"\n");
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences reloaded(DataPath("prefs.json"));
    EXPECT_EQ(reloaded.GetInt("count"), -7);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("whole"), 2.0f);
    EXPECT_EQ(reloaded.GetInt("whole", 5), 5);  // a float is not an int
    EXPECT_EQ(reloaded.GetString("LanguageKey"), "de");
    EXPECT_EQ(reloaded.GetString("quote"), "say \"hi\"\n");
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetString("missing", "fallback"), "fallback");
    // A key that holds another type gives the caller's default, just as a missing key does.
    EXPECT_EQ(reloaded.GetInt("LanguageKey", 3), 3);
}

TEST_F(PreferencesTest, FileIsReadOnFirstUseNotAtConstruction) {
    Preferences prefs(DataPath("prefs.json"));
    // Written after the constructor ran, so 4 can be found only if the file is read on first use.
    ASSERT_TRUE(WriteFileAtomically(DataPath("prefs.json"), std::string_view(R"({"late": 4})")));
    EXPECT_EQ(prefs.GetInt("late"), 4);
}

TEST_F(PreferencesTest, CorruptOrForeignFilesGiveAnEmptyStore) {
    // Not JSON, valid JSON that is not an object, raw bytes, and an empty file: all four count as
    // corrupt.
    const char* contents[] = {"{not json", "[1, 2, 3]", "\x01\x02\xff", ""};
    for (const char* content : contents) {
        ASSERT_TRUE(WriteFileAtomically(DataPath("prefs.json"), std::string_view(content)));
        Log::CaptureSink sink;
        Preferences prefs(DataPath("prefs.json"));
        EXPECT_FALSE(prefs.HasKey("anything"));
        EXPECT_TRUE(sink.Contains(Log::Level::Error, "corrupt")) << content;
        // A corrupt file does not block the store; the next save replaces it.
        prefs.SetInt("fresh", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(DataPath("prefs.json")).GetInt("fresh"), 1);
    }
}

TEST_F(PreferencesTest, UnusableEntriesAreSkippedAndTheRestKept) {
    ASSERT_TRUE(WriteFileAtomically(DataPath("prefs.json"),
                                    std::string_view(R"({"ok": 1, "flag": true, "list": [1], "huge": 9999999999,
                                                        "gone": null, "text": "t"})")));
    Log::CaptureSink sink;
    Preferences prefs(DataPath("prefs.json"));
    EXPECT_EQ(prefs.GetInt("ok"), 1);
    EXPECT_EQ(prefs.GetString("text"), "t");
    for (const char* key : {"flag", "list", "huge", "gone"}) EXPECT_FALSE(prefs.HasKey(key)) << key;
    // One warning for each skipped entry. "huge" is among them because 9999999999 is above
    // 2147483647, the largest 32-bit int.
    EXPECT_EQ(sink.Count(Log::Level::Warning), 4u);
}

TEST_F(PreferencesTest, NonFiniteFloatsAndInvalidTextDoNotBreakSaving) {
    Log::CaptureSink sink;
    Preferences prefs(DataPath("prefs.json"));
    // JSON has no way to write NaN, so this key is absent after the reload.
    prefs.SetFloat("nan", std::nanf(""));
    // These bytes are not valid UTF-8. Only the key is promised to survive, not the text.
    prefs.SetString("bytes", "\xff\xfe");
    prefs.SetInt("kept", 2);
    ASSERT_TRUE(prefs.Save());
    Preferences reloaded(DataPath("prefs.json"));
    EXPECT_EQ(reloaded.GetInt("kept"), 2);
    EXPECT_FALSE(reloaded.HasKey("nan"));
    EXPECT_TRUE(reloaded.HasKey("bytes"));
}

TEST_F(PreferencesTest, ProcessStoreFollowsTheDataFolder) {
    Prefs().SetString("where", "first");
    ASSERT_TRUE(Prefs().Save());
    EXPECT_EQ(Prefs().File(), DataPath("prefs.json"));

    SetDataFolder(root / "other");
    EXPECT_FALSE(Prefs().HasKey("where"));
    // Back in the first folder, the value saved there is found again.
    SetDataFolder(root / "data");
    EXPECT_EQ(Prefs().GetString("where"), "first");
}

}  // namespace
}  // namespace Engine::Storage
