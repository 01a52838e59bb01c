/*
 * Runs a server on a scratch database and drives it through the game's own request builders, so
 * replies are parsed as the game would parse them. SetUp clears the old database, starts the
 * server through Restart, registers a player and downloads the catalogue, in that order. The
 * helpers either call the server or open the same database file themselves to read and rewrite the
 * player's record as JSON. Both ways share the database path, and the server takes its time from
 * the fixture's clock value.
 */
#include "devserver/chapter_fixture.h"

#include "devserver/storage/database.h"
#include "devserver/time_format.h"
#include "server/data/game_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include "scratch_path.h"

namespace Quor::DevServer::Testing {

using GameApi::Methods::AuthApi;
using GameApi::Methods::ChapterModeApi;

void ChapterServerTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name are part of the file name, so tests that run at the same time do not
    // share a database.
    dbPath = QuorTest::ScratchPath(std::string("devserver_chapter_") + info->test_suite_name() + "_" + info->name()) + ".db";
    // SQLite keeps recent writes in the two side files. Left over from an earlier run, they would
    // not belong to the new database, so all three go together. Removing a file that does not
    // exist just fails without effect.
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((dbPath + suffix).c_str());
    Restart(seed);
    Register();
    ASSERT_TRUE(DownloadCatalogue()) << "the test catalogue does not parse as the game's catalogue";
}

void ChapterServerTest::Restart(std::optional<std::uint64_t> newSeed) {
    // The old client goes first and then its server, so the database is released before the new
    // server opens it.
    client.reset();
    server.reset();
    ServerOptions options;
    options.cataloguePath = QUOR_DEVSERVER_TEST_CATALOGUE;
    options.databasePath = dbPath;
    options.passwordStrength = PasswordHashStrength::Minimal;
    // The clock reads the fixture's value at each call, so moving the time takes effect without a
    // restart. The fixture has to outlive the server for this.
    options.clock = [this] { return now.load(); };
    // A seed passed in counts for this start only. The member keeps its value, and the next
    // Restart without an argument returns to it.
    options.randomSeed = newSeed ? *newSeed : seed;
    server = std::make_unique<DevServer>(std::move(options));
    ASSERT_TRUE(server->Start());
    client = MakeClient(server->BaseUrl());
    // The token is empty on the first start, before anyone has registered. After a later restart
    // the new client goes on with the old session.
    if (!sessionToken.empty()) client->SetSessionToken(sessionToken);
}

GameApi::DataObjects::UserData ChapterServerTest::User() {
    auto outcome = Call(AuthApi::GetUserData());
    EXPECT_TRUE(outcome.reply) << "user-data refused with " << static_cast<int>(outcome.Code());
    // A refusal is recorded as a failure and answered with empty user data, so the caller does not
    // read through an empty reply.
    return outcome.reply ? outcome.reply->userData : GameApi::DataObjects::UserData();
}

QuorTest::E2e::Outcome<StartResponse> ChapterServerTest::Start(int chapter, std::vector<std::int64_t> gear,
                                                               std::vector<std::int64_t> weapons) {
    return Call(ChapterModeApi::StartChapter(chapter, gear, weapons));
}

QuorTest::E2e::Outcome<EndResponse> ChapterServerTest::End(const Progress& progress) {
    return Call(ChapterModeApi::EndChapter(progress));
}

int ChapterServerTest::Update(const Progress& progress) { return CodeOf(ChapterModeApi::UpdateChapter(progress)); }

Progress ProgressOf(RunState state, int stage) {
    Progress progress;
    progress.State = state;
    progress.StageCompleted = stage;
    return progress;
}

void ChapterServerTest::PlayRun(RunState state, int stage, int chapter) {
    SetEnergy(20, NowTicks());  // many runs in a row, each paid
    ASSERT_TRUE(Start(chapter).reply);
    ASSERT_TRUE(End(ProgressOf(state, stage)).reply);
}

nlohmann::json ChapterServerTest::PostJson(const std::string& path, const std::string& body) {
    const auto result = PostRaw(path, body);
    auto reply = nlohmann::json::parse(result.body, nullptr, false);
    // A reply that is no object is wrapped in one, so callers can look up "code" either way and a
    // failure still has the received text at hand.
    return reply.is_object() ? reply : nlohmann::json{{"unreadable", result.body}};
}

nlohmann::json ChapterServerTest::StoredRecord() {
    Database database(dbPath);
    // Row 1 is the player SetUp registers in the empty database. Players a test adds later are not
    // reached by these helpers.
    auto query = database.Prepare("SELECT record FROM players WHERE user_id = 1");
    EXPECT_TRUE(query.Step());
    return nlohmann::json::parse(query.ColumnText(0));
}

// Reading and writing are separate steps on separate connections. A request that changed the
// record in between would have its change overwritten, hence the need for an idle server.
void ChapterServerTest::EditRecord(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json record = StoredRecord();
    edit(record);
    Database database(dbPath);
    database.Prepare("UPDATE players SET record = ? WHERE user_id = 1").Bind(1, record.dump()).Run();
}

std::int64_t ChapterServerTest::Currency(int rid) {
    const nlohmann::json record = StoredRecord();
    for (const auto& currency : record["inventory"]["currencies"])
        if (currency["rid"] == rid) return currency["amount"];
    // A currency without an entry counts as a balance of 0.
    return 0;
}

// Changes an entry that is already in the record. For a currency the player has no entry for,
// nothing is added and the balance stays 0.
void ChapterServerTest::SetCurrency(int rid, std::int64_t amount) {
    EditRecord([&](nlohmann::json& record) {
        for (auto& currency : record["inventory"]["currencies"])
            if (currency["rid"] == rid) currency["amount"] = amount;
    });
}

void ChapterServerTest::SetEnergy(std::int64_t amount, std::int64_t regenEpochTicks) {
    EditRecord([&](nlohmann::json& record) {
        // Replaces the whole list, unlike SetCurrency, so the entry exists afterwards whatever was
        // stored before, and other energies are dropped.
        record["inventory"]["energies"] =
            nlohmann::json::array({{{"rid", kEnergy}, {"amount", amount}, {"regen_epoch", regenEpochTicks}}});
    });
}

std::pair<std::int64_t, std::int64_t> ChapterServerTest::StoredEnergy() {
    const nlohmann::json record = StoredRecord();
    for (const auto& energy : record["inventory"]["energies"])
        if (energy["rid"] == kEnergy) return {energy["amount"], energy["regen_epoch"]};
    // Minus one marks a missing entry, which keeps it apart from an energy that is used up.
    return {-1, -1};
}

std::int64_t ChapterServerTest::NowTicks() const { return UnixSecondsToTicks(now.load()); }

}  // namespace Quor::DevServer::Testing
