/*
 * Checks how launch credentials are written to disk and read back, with the password sealed by a
 * key kept in a separate folder. Each test points the data folder and the key folder at its own
 * temporary tree, plants or saves a credentials file there, and calls Load, which may itself
 * change the disk: it seals a clear password again and moves an unusable file aside. Both folder
 * settings are process-wide, so they are set before the first store call and cleared after the
 * last one. Log lines are captured throughout, because what is reported, and at which level, is
 * part of the tested behaviour.
 */
#include "engine/log/capture_sink.h"
#include "engine/storage/data_folder.h"
#include "launch/credential_cipher.h"
#include "launch/credential_store.h"
#include "server/data/utc_clock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace Quor {
namespace {

using Engine::Log::Level;
namespace fs = std::filesystem;

// Searched for in files and log lines as a plain substring, so it has to be a text that would not
// turn up there by chance.
constexpr const char* kPassword = "s3cret-Pa55word-from-the-server";

// The root's name joins the process id and the test's name, so tests running in parallel processes
// do not share files.
class CredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("quor_credentials_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can be reused, so a tree left by an earlier run that ended early is cleared
        // first.
        fs::remove_all(root);
        // Just the data folder is made here. The key folder is left missing, so the first save has
        // to create it, and one test can put a file in its place.
        fs::create_directories(root / "data");
        Engine::Storage::SetDataFolder(root / "data");
        CredentialCipher::SetKeyFolder(root / "config" / "quor");
    }
    void TearDown() override {
        // Whatever a test did, nothing it logged may carry the password.
        for (const auto& line : sink.Lines()) EXPECT_EQ(line.message.find(kPassword), std::string::npos) << line.message;
        // Both settings outlive the fixture object, so they are cleared before the tree they point
        // to is deleted.
        CredentialCipher::SetKeyFolder({});
        Engine::Storage::SetDataFolder({});
        fs::remove_all(root);
    }

    // A file that cannot be opened reads as an empty string, so a caller that must tell missing
    // from empty checks fs::exists as well.
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next call reads them. Earlier content is truncated, and zero bytes inside the string are
    // written too.
    static void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    // Keeps the nine permission bits and drops the file type. If stat fails, the zeroed struct
    // gives 0, which cannot pass for the expected 0600.
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    }
    fs::path KeyFile() const { return root / "config" / "quor" / CredentialCipher::KeyFileName; }

    fs::path root;
    // Built with the fixture and destroyed after TearDown, so it is still there for the password
    // search at the end.
    Engine::Log::CaptureSink sink;
};

// A first start has no file yet. That is a normal state, so not even a warning may be logged.
TEST_F(CredentialStoreTest, AMissingFileGivesNothingWithoutAnError) {
    EXPECT_FALSE(CredentialStore::Load().has_value());
    EXPECT_TRUE(sink.Lines().empty());
}

TEST_F(CredentialStoreTest, SavedCredentialsReadBackWithThePasswordSealedInAnOwnerOnlyFile) {
    ASSERT_TRUE(CredentialStore(9007199254740993, "device-1", kPassword).Save());
    ASSERT_TRUE(CredentialStore(42, "device-2", kPassword).Save());  // twice: still one file, no temp left

    const std::string text = ReadText(CredentialStore::CredentialsFilePath());
    EXPECT_EQ(text.find(kPassword), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact JSON";
    // The ordered variant keeps the keys as they stand in the file. The default json type would
    // sort them by name, deviceId first, and the order check below would fail.
    auto record = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : record.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "userId", "deviceId", "password"}));
    EXPECT_EQ(record["version"], 2);
    EXPECT_EQ(record["userId"], 42);
    EXPECT_TRUE(CredentialCipher::IsProtected(record["password"].get<std::string>()));
    EXPECT_FALSE(fs::exists(CredentialStore::TempPath()));
    EXPECT_EQ(Mode(CredentialStore::CredentialsFilePath()), 0600u);
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    EXPECT_FALSE(fs::exists(root / "data" / CredentialCipher::KeyFileName)) << "the key stays out of the data folder";

    // Opening the sealed value needs the key file that the saves made, so this covers the whole
    // round trip through both folders.
    auto loaded = CredentialStore::Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->UserId, 42);
    EXPECT_EQ(loaded->DeviceId, "device-2");
    EXPECT_EQ(loaded->Password, kPassword);
}

TEST_F(CredentialStoreTest, APlainPasswordIsAcceptedAndProtectedAtOnce) {
    // An older record: version 1, the password in the clear; the version is not checked.
    WriteText(CredentialStore::CredentialsFilePath(),
              std::string(R"({"version":1,"userId":7,"deviceId":"d","password":")") + kPassword + R"(","extra":1})");
    // This one call both returns the clear password and rewrites the file. No Save appears in the
    // test, so the sealed text checked below can come from nowhere else.
    auto loaded = CredentialStore::Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->UserId, 7);
    EXPECT_EQ(loaded->Password, kPassword);
    const std::string text = ReadText(CredentialStore::CredentialsFilePath());
    EXPECT_EQ(text.find(kPassword), std::string::npos) << "re-saved protected without waiting for a save";
    // The second load reads the rewritten record, which shows that the sealed form opens to the
    // same password.
    EXPECT_EQ(CredentialStore::Load()->Password, kPassword);
}

TEST_F(CredentialStoreTest, UnreadableFilesGiveNothing) {
    struct Case {
        const char* name;
        const char* text;
        bool logsError;
    };
    // An empty file and a JSON null give no credentials without an error-level line, while broken
    // or incomplete records must log one. The invalid JSON case carries the password in an
    // unterminated string, so a parser message that quoted its input would be caught.
    const Case cases[] = {
        {"empty file", "", false},
        {"JSON null", "null", false},
        {"invalid JSON", R"({"userId":1,"deviceId":"d","password":"s3cret-Pa55word-from-the-server)", true},
        {"not an object", "[1,2,3]", true},
        {"password missing", R"({"version":2,"userId":1,"deviceId":"d"})", true},
        {"user id of the wrong type", R"({"version":2,"userId":"1","deviceId":"d","password":"p"})", true},
        {"damaged sealed password", R"({"version":2,"userId":1,"deviceId":"d","password":"secretbox:1:!!"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case, so an error logged for the previous one cannot satisfy this
        // one.
        Engine::Log::CaptureSink local;
        WriteText(CredentialStore::CredentialsFilePath(), c.text);
        EXPECT_FALSE(CredentialStore::Load().has_value());
        EXPECT_EQ(local.Contains(Level::Error, "credentials") || local.Contains(Level::Error, "password"), c.logsError);
        for (const auto& line : local.Lines()) EXPECT_EQ(line.message.find(kPassword), std::string::npos);
    }
}

TEST_F(CredentialStoreTest, APasswordWhoseKeyIsLostOrReplacedCountsAsNoCredentials) {
    ASSERT_TRUE(CredentialStore(1, "d", kPassword).Save());
    // Read first: the unusable file is moved aside by the load.
    const std::string oldFile = ReadText(CredentialStore::CredentialsFilePath());
    // Removing the key leaves the record intact but impossible to open, which must count as having
    // no credentials rather than as a failure to start.
    fs::remove(KeyFile());
    EXPECT_FALSE(CredentialStore::Load().has_value());
    EXPECT_TRUE(sink.Contains(Level::Error, "cannot be opened"));

    // A new key (made by the next save elsewhere) does not open the old value either.
    ASSERT_TRUE(CredentialStore(2, "other", "x").Save());
    // Puts the first record back over the one just saved, so a valid key now meets a value sealed
    // with a different one.
    WriteText(CredentialStore::CredentialsFilePath(), oldFile);
    EXPECT_FALSE(CredentialStore::Load().has_value());
    EXPECT_TRUE(sink.Contains(Level::Error, "this installation's key"));
}

// The files an unusable credentials file was moved to, by name.
std::vector<fs::path> SideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("credentials.unreadable-") && name.ends_with(".json")) found.push_back(entry.path());
    }
    // Directory iteration has no defined order, so the paths are sorted to give the same result on
    // each run.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(CredentialStoreTest, AnUnusableFileIsMovedAsideWithAWarningBeforeAnythingReplacesIt) {
    // A record sealed with this installation's key, to damage or move elsewhere.
    ASSERT_TRUE(CredentialStore(77, "device-77", kPassword).Save());
    const std::string sealed = ReadText(CredentialStore::CredentialsFilePath());
    struct Case {
        const char* name;
        // A function rather than a string, because the foreign key case must switch the key folder
        // at the moment its turn comes. The garbage case passes its length, 16, since it holds a
        // zero byte at which a C string would end.
        std::function<std::string()> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "the file is empty"},
        {"truncated", [&] { return sealed.substr(0, sealed.size() / 2); }, "not valid JSON"},
        {"garbage", [] { return std::string("\x89PNG\r\n\x1a\n\0\xff\xfe junk", 16); }, "not valid JSON"},
        {"wrong types", [] { return std::string(R"({"version":2,"userId":"77","deviceId":7,"password":true})"); },
         "wrong type"},
        {"sealed with a foreign key",
         [&] {
             // The same data folder under another config home: another key.
             CredentialCipher::SetKeyFolder(root / "other-config" / "quor");
             // This save creates a key in the other folder, so the sealed record meets a wrong key
             // and not a missing one. The record it writes is overwritten by the planted bytes.
             EXPECT_TRUE(CredentialStore(1, "elsewhere", "x").Save());
             return sealed;
         },
         "cannot be opened with this installation's key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty data folder, so exactly one side file can be expected.
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
        // Called after the folder is recreated and before the file is planted, because the foreign
        // key case saves a record of its own here.
        const std::string bytes = c.bytes();
        WriteText(CredentialStore::CredentialsFilePath(), bytes);
        Engine::Log::CaptureSink local;

        EXPECT_FALSE(CredentialStore::Load().has_value());
        EXPECT_FALSE(fs::exists(CredentialStore::CredentialsFilePath()));
        const std::vector<fs::path> aside = SideFiles(root / "data");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadText(aside[0]), bytes) << "the old bytes are kept whole";
        ASSERT_EQ(local.Count(Level::Warning), 1u);
        // The count above ensures there is a line to take. The warning must also be the last thing
        // the load logs.
        const std::string& warning = local.Lines().back().message;
        EXPECT_NE(warning.find(CredentialStore::CredentialsFilePath().string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(aside[0].string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.reason), std::string::npos) << warning;

        // The new account's save leaves the side file as it was.
        ASSERT_TRUE(CredentialStore(78, "device-78", kPassword).Save());
        EXPECT_EQ(ReadText(aside[0]), bytes);
        // Undoes the foreign key case's switch, so a case added after it would start with the
        // original key again.
        CredentialCipher::SetKeyFolder(root / "config" / "quor");
    }
}

TEST_F(CredentialStoreTest, ASideFileNeverReplacesAnEarlierOne) {
    // 2025-01-01T00:00:00Z, held still: every move happens in the same second.
    using Quor::GameApi::DataObjects::UtcClock;
    // Turns Unix seconds into the clock's own ticks: scaled by ticks per second, then shifted by
    // the tick count of the Unix epoch.
    UtcClock::SetOverride([] { return 1'735'689'600 * UtcClock::TicksPerSecond + UtcClock::UnixEpochTicks; });
    const fs::path first = root / "data" / "credentials.unreadable-20250101T000000Z.json";
    const fs::path second = root / "data" / "credentials.unreadable-20250101T000000Z-2.json";
    const fs::path third = root / "data" / "credentials.unreadable-20250101T000000Z-3.json";
    // Each load moves its file aside and frees the original path for the next one. With the same
    // second in each name, the first gets no suffix, the second -2 and the third -3.
    for (const char* bytes : {"first", "second", "third"}) {
        WriteText(CredentialStore::CredentialsFilePath(), bytes);
        EXPECT_FALSE(CredentialStore::Load().has_value());
    }
    // The override is static and this fixture's TearDown does not touch it, so it is lifted here.
    UtcClock::SetOverride(nullptr);
    EXPECT_EQ(ReadText(first), "first");
    EXPECT_EQ(ReadText(second), "second");
    EXPECT_EQ(ReadText(third), "third");
    EXPECT_EQ(SideFiles(root / "data").size(), 3u);
}

TEST_F(CredentialStoreTest, NothingIsWrittenWhenThePasswordCannotBeProtected) {
    // The key folder's place is taken by a file, so no key can be made.
    fs::create_directories(root / "config");
    WriteText(root / "config" / "quor", "not a folder");
    // Without a key, Save has to fail as a whole. Writing the record anyway would put the clear
    // password on disk.
    EXPECT_FALSE(CredentialStore(1, "d", kPassword).Save());
    EXPECT_FALSE(fs::exists(CredentialStore::CredentialsFilePath()));
    EXPECT_TRUE(sink.Contains(Level::Error, "not saved"));
}

TEST_F(CredentialStoreTest, DeleteRemovesOnlyTheCredentialsFile) {
    ASSERT_TRUE(CredentialStore(1, "d", kPassword).Save());
    WriteText(CredentialStore::TempPath(), "left over");
    CredentialStore::Delete();
    EXPECT_FALSE(fs::exists(CredentialStore::CredentialsFilePath()));
    EXPECT_TRUE(fs::exists(CredentialStore::TempPath()));
    CredentialStore::Delete();  // nothing to delete: quiet
    EXPECT_FALSE(sink.Contains(Level::Error, "delete"));
    // The next save replaces the stale temporary file.
    ASSERT_TRUE(CredentialStore(3, "d", kPassword).Save());
    EXPECT_FALSE(fs::exists(CredentialStore::TempPath()));
    EXPECT_EQ(CredentialStore::Load()->UserId, 3);
}

TEST_F(CredentialStoreTest, TheKeyFolderFollowsTheConfigHome) {
    // Drops the fixture's override, so the folder is worked out from the environment.
    CredentialCipher::SetKeyFolder({});
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards
    // that pointer serves just to tell an unset variable from an empty one.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(CredentialCipher::KeyFolder(), root / "xdg" / "quor");
    ::setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    // A relative config home must be ignored, as the XDG convention requires. The changed result
    // also shows that the folder is worked out again after the environment changes.
    EXPECT_NE(CredentialCipher::KeyFolder(), fs::path("relative/ignored/quor"));
    if (saved) ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace Quor
