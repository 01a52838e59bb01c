/*
 * Tests how Localizer finds texts, fills in their placeholders and chooses a language. Each test
 * runs on test tables and an empty preference store in a temporary folder. Localizer is a
 * process-wide instance, so a test that changes the stored language or the content root calls
 * Reset before the next lookup. Failed lookups return a visible substitute and write to the log,
 * which CaptureSink lets the tests read.
 */
#include "presentation/localization/localizer.h"

#include "engine/content/content_root.h"
#include "engine/log/capture_sink.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quor::Localization {
namespace {

using Engine::Log::Level;

class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dataFolder = std::filesystem::temp_directory_path() / ("quor_localizer_" + std::to_string(::getpid()));
        // Must come before DeleteAll, so that the preferences cleared are those in the temporary
        // folder.
        Engine::Storage::SetDataFolder(dataFolder);
        Engine::Storage::Prefs().DeleteAll();
        Engine::Content::SetRoot(QUOR_PRESENTATION_TEST_DATA);
        Engine::Runtime::Get().Reset();
    }
    void TearDown() override {
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Engine::Runtime::Get().Reset();
        // The storage is pointed away from the temporary folder before that folder is deleted.
        Engine::Storage::SetDataFolder({});
        std::filesystem::remove_all(dataFolder);
    }
    std::filesystem::path dataFolder;
};

TEST_F(LocalizerTest, LooksKeysUpInTheMergedTablesOfTheLanguage) {
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(Localizer::GetLocalizedString("a"), "A");
    EXPECT_EQ(Localizer::GetLocalizedString("b", 5), "B 5");
    // The upper case is applied after the argument is filled in, so "x" comes out as "X".
    EXPECT_EQ(Localizer::GetLocalizedString("b", std::vector<std::string>{"x"}, true), "B X");
    EXPECT_EQ(Localizer::GetLocalizedString("a", true), "A");
    EXPECT_EQ(Localizer::GetLocalizedString("c"), "-c-");
    EXPECT_TRUE(sink.Contains(Level::Error, "Localization Error: No entry found for key \"c\" in language \"EN\"."));
    EXPECT_EQ(Localizer::Instance().GetActiveLanguageCode(), "EN");
}

TEST_F(LocalizerTest, MissingAndEmptyKeysDegrade) {
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(Localizer::GetLocalizedString("x "), "-x -");
    EXPECT_TRUE(sink.Contains(Level::Error, "in language \"EN\". Key ends with space, is this intentional?"));
    EXPECT_EQ(Localizer::GetLocalizedString(""), "");
    EXPECT_TRUE(sink.Contains(Level::Warning, "StringKey is empty!"));
    // The substitute "-c-" has no placeholders, so passing one argument for a missing key also
    // gives the mismatch warning.
    EXPECT_EQ(Localizer::GetLocalizedString("c", 1), "-c-");
    EXPECT_TRUE(sink.Contains(Level::Warning, "String param mismatch for c, string expected 0 params"));
}

TEST_F(LocalizerTest, CountsOnlyUnescapedPlaceholders) {
    struct Case { const char* text; int count; };
    // Doubled braces are read from the left as escapes: "{{{0}" is an escaped brace followed by
    // {0}, which counts 1. Repeats count each time, so "{0} and {0}" gives 2.
    const Case cases[] = {{"{{0}} {1}", 1}, {"{{{0}", 1}, {"{0} and {0}", 2}, {"none", 0}, {"{x}", 0}, {"{", 0}};
    for (const Case& c : cases) EXPECT_EQ(Localizer::CountPlaceholders(c.text), c.count) << c.text;
}

TEST_F(LocalizerTest, FormatsCompositeTextsWithoutEverThrowing) {
    Engine::Log::CaptureSink sink;
    EXPECT_EQ(Localizer::GetLocalizedString("braces", 7, 8), "{0} 8");
    EXPECT_EQ(Localizer::GetLocalizedString("triple", 7), "{7");
    // Placeholders can set a width and a side: "ab" is padded on the left to four characters and
    // "c" on the right to three.
    EXPECT_EQ(Localizer::GetLocalizedString("formats", "ab", "c"), "  ab|c  |ab");
    EXPECT_EQ(Localizer::GetLocalizedString("missingArg", 1), "x {2}");
    EXPECT_TRUE(sink.Contains(Level::Error, "placeholder {2} has no argument"));
    EXPECT_EQ(Localizer::FormatComposite("{0", {"a"}), "{0");
    // The index is too large for a 32-bit int, so the placeholder stays in the text as written.
    EXPECT_EQ(Localizer::FormatComposite("{99999999999}", {"a"}), "{99999999999}");
}

TEST_F(LocalizerTest, AStoredLanguageWithoutFilesEndsInEnglish) {
    Engine::Storage::Prefs().SetString(Localizer::SavedLanguageKey, "DE");
    Localizer::Instance().Reset();
    EXPECT_EQ(Localizer::GetLocalizedString("a"), "A");
    EXPECT_EQ(Localizer::Instance().GetActiveLanguageCode(), "EN");
    // Only languages with files that are also in the supported list count as supported.
    EXPECT_FALSE(Localizer::Instance().CheckLanguageSupport("FR"));
    EXPECT_FALSE(Localizer::Instance().CheckLanguageSupport("DE"));
    EXPECT_TRUE(Localizer::Instance().CheckLanguageSupport("EN"));
}

TEST_F(LocalizerTest, AStoredLanguageWithItsOwnFilesIsLoaded) {
    Engine::Storage::Prefs().SetString(Localizer::SavedLanguageKey, "FR");
    // Makes the localizer read the stored language again. FR loads although CheckLanguageSupport
    // refuses it, so loading depends on the files and not on the supported list.
    Localizer::Instance().Reset();
    EXPECT_EQ(Localizer::GetLocalizedString("a"), "Un");
    EXPECT_EQ(Localizer::Instance().GetActiveLanguageCode(), "FR");
}

TEST_F(LocalizerTest, AContentRootWithoutTablesLogsOnceAndReportsKeys) {
    Engine::Log::CaptureSink sink;
    // The test does not create this subfolder, so there are no tables to find, not even the
    // English ones. Each lookup then returns its key between dashes.
    Engine::Content::SetRoot(dataFolder / "empty");
    Localizer::Instance().Reset();
    EXPECT_EQ(Localizer::GetLocalizedString("a"), "-a-");
    EXPECT_EQ(Localizer::GetLocalizedString("b"), "-b-");
    EXPECT_TRUE(sink.Contains(Level::Error, "No string tables found"));
}

}  // namespace
}  // namespace Quor::Localization
