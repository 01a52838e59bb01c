// The local game server inside the real quor executable: a database file it
// cannot read is moved aside, never over an earlier one, and the game
// starts on a fresh, private database.

#include "e2e/support/quor_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using E2eTesting::ReadBytes;

// The data directory lasts for the whole test, so a second launch finds what the first one left
// there. The process id in the root path keeps test processes running at the same time apart.
class EmbeddedServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quor_embedded_server_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs quor headless for a few frames; its exit code, with its output in `log`.
    int RunQuor() {
        // The frame limit makes the game exit by itself, and each call replaces log with the
        // output of the latest run.
        const E2eTesting::QuorRun run = E2eTesting::RunQuorProcess(
            QUOR_BINARY, {"--headless", "--frames", "5", "--data-dir", (root / "data").string()}, root / "config",
            root / "quor.log");
        log = run.log;
        return run.exitCode;
    }

    // Matches on the name's prefix only, since the rest of the name varies. Directory order is
    // unspecified, so callers must not rely on the position of a file in the result.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(root / "data"))
            if (entry.path().filename().string().rfind("devserver.unreadable-", 0) == 0) found.push_back(entry.path());
        return found;
    }

    fs::path root;
    std::string log;
};

TEST_F(EmbeddedServerTest, AnUnreadableDatabaseIsMovedAsideAndTheGameStartsAfresh) {
    const fs::path database = root / "data" / "devserver.sqlite";
    // The two contents differ, so a second file moved over the first would show up as a missing
    // 'x' block.
    const std::vector<std::string> brokenFiles = {std::string(8192, 'x'), std::string(8192, 'y')};
    for (std::size_t run = 0; run < brokenFiles.size(); ++run) {
        SCOPED_TRACE(run);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game opens it. In the second round this overwrites the database the
        // first launch created.
        std::ofstream(database, std::ios::binary | std::ios::trunc) << brokenFiles[run];
        ASSERT_EQ(RunQuor(), 0) << log;
        EXPECT_EQ(log.find("could not start"), std::string::npos) << log;

        const std::vector<fs::path> aside = AsideFiles();
        // One file after the first run, two after the second: the earlier one must still be there.
        ASSERT_EQ(aside.size(), run + 1) << log;
        std::vector<std::string> kept;
        for (const fs::path& file : aside) {
            kept.push_back(ReadBytes(file));
            EXPECT_EQ(file.extension(), ".sqlite");
        }
        // Compares by content and not by name or position; exactly one copy of each broken file so
        // far must exist.
        for (std::size_t earlier = 0; earlier <= run; ++earlier)
            EXPECT_EQ(std::count(kept.begin(), kept.end(), brokenFiles[earlier]), 1) << "run " << earlier << " kept";
        bool named = false;
        // The log has to name the database and at least one of the files set aside, so a player
        // can find the old data.
        for (const fs::path& file : aside)
            named = named || (log.find(file.string()) != std::string::npos &&
                              log.find(database.string()) != std::string::npos);
        EXPECT_TRUE(named) << log;

        // A SQLite file starts with a 16-byte header that ends in a zero byte. The explicit length
        // keeps that zero, where a plain C string would stop at 15 characters.
        EXPECT_EQ(ReadBytes(database).substr(0, 16), std::string("SQLite format 3\0", 16));
        // Exactly mode 0600: the mask drops the file type, and any group or other bit fails the
        // comparison.
        EXPECT_EQ(fs::status(database).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

}  // namespace
