// The database file: one that cannot be read is refused by name (the server
// alone) or moved aside for a fresh one (inside the game); a player row that
// cannot be read is answered with 3000; the file and its folder are private.

#include "devserver/server_fixture.h"

#include "engine/log/log.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <vector>
#include "scratch_path.h"

namespace Quor::DevServer::Testing {
namespace {

namespace fs = std::filesystem;

// Takes over the global log sink for as long as it lives and keeps each line with its level. The
// tests declare it before the server, so it is destroyed after it and still receives what the
// server logs while shutting down. Two captures at once would not work: the second replaces the
// first, and whichever ends first clears the sink.
class LogCapture : public Engine::Log::ISink {
public:
    LogCapture() { Engine::Log::SetSink(this); }
    ~LogCapture() override { Engine::Log::SetSink(nullptr); }
    // The lock is needed because the server may log from its own threads while the test reads. The
    // message is a view, so its text is copied before it is kept.
    void Write(Engine::Log::Level level, std::string_view message) override {
        std::lock_guard lock(mutex);
        lines.emplace_back(level, std::string(message));
    }
    // Every line of that level, one per line.
    std::string At(Engine::Log::Level level) {
        std::lock_guard lock(mutex);
        std::string text;
        for (const auto& [lineLevel, line] : lines)
            if (lineLevel == level) text += line + "\n";
        return text;
    }

private:
    std::mutex mutex;
    std::vector<std::pair<Engine::Log::Level, std::string>> lines;
};

// Binary mode, so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before a server is started on the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Masked down to the permission bits, so the result can be compared directly with values such as
// owner_all.
fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// Names of the direct children only, without descending into folders. The set makes comparisons
// independent of the order in which the file system lists them.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The ways Damaged() spoils a database. Directory is the odd one out: no file is left whose bytes
// could be compared, so the tests treat it separately.
enum class Damage { HalfTruncated, Garbage, Directory };

struct DamageCase {
    const char* name;
    Damage damage;
};

constexpr DamageCase kDamages[] = {
    {"half-truncated", Damage::HalfTruncated},
    {"garbage", Damage::Garbage},
    {"a directory in its place", Damage::Directory},
};

// Does not use ServerFixture, because these tests must choose the policy for unreadable files,
// start servers that are expected to fail, and damage the file while no server has it open.
class DatabaseFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the running test, so tests of this fixture do not share a folder.
        folder = fs::path(QuorTest::ScratchPath(std::string("devserver_file_") + info->name()));
        // Clears what an aborted earlier run may have left; an old database there would change
        // user ids and folder listings.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Database() const { return folder / "devserver.sqlite"; }

    ServerOptions Options(UnreadableDatabase policy, const fs::path& database) const {
        ServerOptions options;
        options.cataloguePath = QUOR_DEVSERVER_TEST_CATALOGUE;
        options.databasePath = database.string();
        options.unreadableDatabase = policy;
        options.passwordStrength = PasswordHashStrength::Minimal;
        // A clock that stands still makes the time in a moved-aside file's name predictable:
        // always 20250101T000000Z.
        options.clock = [] { return kStartTime; };
        return options;
    }

    // A database that held a player, then damaged; the bytes it holds afterwards.
    std::string Damaged(Damage damage) {
        {
            // The inner scope destroys the client and the server before the damage is done, so the
            // file is closed and no later write can repair or alter it.
            DevServer server(Options(UnreadableDatabase::Refuse, Database()));
            // EXPECT and not ASSERT, because ASSERT can only be used in functions that return
            // void.
            EXPECT_TRUE(server.Start());
            ApiClient client(server.Port());
            EXPECT_EQ(RegisterAccount(client).value("code", 0), 1000);
        }
        switch (damage) {
            // The beginning of the file survives, header included, so this damage cannot be told
            // from the first bytes alone.
            case Damage::HalfTruncated: fs::resize_file(Database(), fs::file_size(Database()) / 2); break;
            case Damage::Garbage: {
                std::string noise(16384, '\0');
                std::uint32_t state = 12345;
                // A linear congruential generator with a fixed start, so the noise is the same on
                // every run. The unsigned arithmetic wraps by definition, and the top byte is used
                // because the low bits of such a generator repeat after short periods.
                for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
                WriteBytes(Database(), noise);
                break;
            }
            case Damage::Directory:
                fs::remove(Database());
                fs::create_directory(Database());
                // Gives the folder a content, so that a later check can tell whether the directory
                // was moved whole.
                WriteBytes(Database() / "inside", "not a database");
                return "";
        }
        return ReadBytes(Database());
    }

    fs::path folder;
};

// Under Refuse the server must not start, must say which file is at fault and what to do about it,
// and must leave the folder exactly as it found it.
TEST_F(DatabaseFileTest, TheServerAloneRefusesAnUnreadableDatabaseNamingItAndTheRemedy) {
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        const std::string bytes = Damaged(damage);
        LogCapture log;
        DevServer server(Options(UnreadableDatabase::Refuse, Database()));
        EXPECT_FALSE(server.Start());
        const std::string errors = log.At(Engine::Log::Level::Error);
        // The full path has to appear, not just the file name, so that the person reading the log
        // can find the file.
        EXPECT_NE(errors.find(Database().string()), std::string::npos) << errors;
        EXPECT_NE(errors.find("move it aside or delete it"), std::string::npos) << errors;
        // Compares the whole listing, so a moved copy, a fresh database or a leftover SQLite side
        // file would each fail it.
        EXPECT_EQ(Entries(folder), std::set<std::string>{"devserver.sqlite"}) << "left as it was";
        if (damage != Damage::Directory) {
            EXPECT_EQ(ReadBytes(Database()), bytes);
        }
        // Needed before the next round: Damaged() first starts a server with the Refuse policy at
        // the same path, and that would fail on the broken file. remove_all also handles the round
        // that left a directory.
        fs::remove_all(Database());
    }
}

// Under MoveAside the same damage must not stop the server. The broken file gets a new name with
// its content intact, an empty database takes its place, and a warning names both paths.
TEST_F(DatabaseFileTest, InsideTheGameAnUnreadableDatabaseIsMovedAsideAndAFreshOneStarts) {
    const std::string aside = "devserver.unreadable-20250101T000000Z.sqlite";
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        const std::string bytes = Damaged(damage);
        LogCapture log;
        DevServer server(Options(UnreadableDatabase::MoveAside, Database()));
        ASSERT_TRUE(server.Start());
        ApiClient client(server.Port());
        // Damaged() had already registered a player in the old database, so id 1 can only be given
        // out again if the server begins with an empty one.
        EXPECT_EQ(RegisterAccount(client).value("user_id", 0), 1) << "a fresh database";

        // Looks for this one name and does not compare the whole listing, since the server is
        // running and SQLite may keep side files next to the database.
        EXPECT_EQ(Entries(folder).count(aside), 1u);
        if (damage == Damage::Directory) {
            EXPECT_TRUE(fs::exists(folder / aside / "inside"));
        } else {
            EXPECT_EQ(ReadBytes(folder / aside), bytes);
        }
        const std::string warnings = log.At(Engine::Log::Level::Warning);
        EXPECT_NE(warnings.find(Database().string()), std::string::npos) << warnings;
        EXPECT_NE(warnings.find((folder / aside).string()), std::string::npos) << warnings;
        // Stopped by hand so that the folder is not deleted from under a running server; the
        // destructor runs only at the end of the round.
        server.Stop();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
}

// Two files are moved aside at the same clock time, so both would get the same name. The second
// must take the suffix -2 and leave the first as it was.
TEST_F(DatabaseFileTest, AMoveAsideNeverOverwritesAnEarlierOne) {
    const std::string first = Damaged(Damage::Garbage);
    {
        DevServer server(Options(UnreadableDatabase::MoveAside, Database()));
        ASSERT_TRUE(server.Start());
    }
    // Overwrites the fresh database the first server created. The scope above has ended that
    // server, so nothing else has the file open.
    WriteBytes(Database(), "a second broken file, in the same second");
    DevServer server(Options(UnreadableDatabase::MoveAside, Database()));
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(ReadBytes(folder / "devserver.unreadable-20250101T000000Z.sqlite"), first);
    EXPECT_EQ(ReadBytes(folder / "devserver.unreadable-20250101T000000Z-2.sqlite"),
              "a second broken file, in the same second");
}

TEST_F(DatabaseFileTest, TheFileIsOwnerOnlyAndSoIsAFolderMadeForIt) {
    // Neither "made" nor "for-it" exists yet, so the server has to create both levels, and each of
    // them is checked.
    const fs::path nested = folder / "made" / "for-it" / "devserver.sqlite";
    {
        DevServer server(Options(UnreadableDatabase::Refuse, nested));
        ASSERT_TRUE(server.Start());
        ApiClient client(server.Port());
        EXPECT_EQ(RegisterAccount(client).value("code", 0), 1000);
        EXPECT_EQ(Mode(folder / "made"), fs::perms::owner_all);
        EXPECT_EQ(Mode(folder / "made" / "for-it"), fs::perms::owner_all);
        // The empty suffix is the database itself; -wal and -shm are the files SQLite keeps beside
        // it in write-ahead mode. They come and go with the open connection, so this runs while
        // the server is up, and a missing one is skipped.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const fs::path file = nested.string() + suffix;
            if (fs::exists(file)) {
                EXPECT_EQ(Mode(file), fs::perms::owner_read | fs::perms::owner_write) << suffix;
            }
        }
    }

    // A file an earlier version left readable to all is made private.
    fs::permissions(nested, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    // The file exists this time, so private permissions have to be applied on opening it and not
    // only on creating it.
    DevServer server(Options(UnreadableDatabase::Refuse, nested));
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(Mode(nested), fs::perms::owner_read | fs::perms::owner_write);
}

// The file is fine but one player's row is not.
class UnreadablePlayerRowTest : public ServerFixture {
protected:
    // Changes the row through a separate SQLite connection while the server keeps running, so the
    // server meets the damage on its next read and not at startup. The statement must have exactly
    // one parameter, the user id.
    void Damage(const char* sql, std::int64_t userId) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
        // The server has the same database open. Waiting up to two seconds for its lock keeps the
        // update from failing at once as busy.
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_bind_int64(statement, 1, userId);
        // SQLITE_DONE is also the answer when no row matched. That the right row was hit shows
        // only in the 3000 the test expects afterwards.
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
};

TEST_F(UnreadablePlayerRowTest, IsAnswered3000WithAMessageSayingSo) {
    // Three different failures to read: text that breaks off and does not parse, valid JSON that
    // is a list where an object is needed, and a sound record whose uid counter column holds text.
    const std::pair<const char*, const char*> damages[] = {
        {"record not JSON", "UPDATE players SET record = '{\"inventory\":' WHERE user_id = ?"},
        {"record a list", "UPDATE players SET record = '[1,2]' WHERE user_id = ?"},
        {"next uid not a number", "UPDATE players SET next_uid = 'many' WHERE user_id = ?"},
    };
    for (const auto& [name, sql] : damages) {
        SCOPED_TRACE(name);
        // Logs in before the damage, while the row can still be read, and so starts each round
        // with a player that the previous damage has not touched.
        const std::string token = Login();
        Damage(sql, account["user_id"].get<std::int64_t>());
        // One endpoint that fetches the record and one that would change it: both must give the
        // same answer.
        for (const char* path : {"game/auth/user-data", "game/player/level-up"}) {
            const auto reply = Call(path, token);
            EXPECT_EQ(reply.value("code", 0), 3000) << path;
            EXPECT_EQ(reply.value("message", ""), "The player record cannot be read") << path;
        }
    }
}

}  // namespace
}  // namespace Quor::DevServer::Testing
