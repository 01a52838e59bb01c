// game/chapters/start: refusals, energy, the run it opens and its seed.

#include "devserver/chapter_fixture.h"

#include "devserver/storage/database.h"
#include "server/data/game_data.h"

namespace Quor::DevServer::Testing {
namespace {

using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::EquipmentResourceModel;
using GameApi::DataObjects::LauncherResourceModel;
using GameApi::Methods::ChapterModeApi;

using ChapterStartTest = ChapterServerTest;

// Follows one start from the request to the stored run. The helmet and its uid counter are
// prepared in the database first, the reply's attempt is checked field by field, and then the user
// data is read again to show that the run was saved and not only answered.
TEST_F(ChapterStartTest, OpensARunWithTheGearTakenAndTheRolledMaxLoot) {
    // A second owned item to take along.
    EditRecord([](nlohmann::json& record) {
        // Written straight into the stored record, so the server's uid counter knows nothing of
        // uid 2 yet.
        record["inventory"]["equipment"].push_back({{"rid", kHelmet}, {"uid", 2}, {"tier", 1}, {"level", 1}});
    });
    {
        Database database(dbPath);
        // The counter is a column of its own, outside the record's JSON. With uid 2 now taken by
        // hand it has to move to 3, or the loot rolled below could be given a uid that is already
        // owned.
        database.Execute("UPDATE players SET next_uid = 3");
    }
    Advance(42);
    // The second list is gear and the third weapons: helmet uid 2 and the rifle.
    const auto started = Start(1, {2}, {kRifleUid});
    ASSERT_TRUE(started.reply) << static_cast<int>(started.Code());
    const auto& run = started.reply->attempt;
    EXPECT_EQ(run.ChapterId, 1);
    EXPECT_GT(run.AttemptId, 0);
    EXPECT_GE(run.Seed, 0);
    EXPECT_EQ(run.StartTime, now.load());
    EXPECT_EQ(run.Gear, std::vector<std::int64_t>{2});
    EXPECT_EQ(run.Weapons, std::vector<std::int64_t>{kRifleUid});
    EXPECT_EQ(run.Progress.State, RunState::InProgress);
    EXPECT_EQ(run.Progress.BrakkLevel, 1);
    EXPECT_TRUE(run.Progress.Loot.empty());

    // Two gold rolls merged; gear with the player's next uids, tier and level at least 1;
    // the ultimate, the energy and the unknown table left out.
    ASSERT_EQ(run.MaxLoot.size(), 3u);
    // MaxLoot holds pointers to a common base, so the cast both proves the kind of the entry and
    // gives access to its fields. A wrong kind yields null, and the ASSERT after each cast stops
    // the test before that null is read.
    const auto gold = std::dynamic_pointer_cast<CurrencyResourceModel>(run.MaxLoot[0]);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->rid, kGold);
    EXPECT_EQ(gold->amount, 100);
    const auto helmet = std::dynamic_pointer_cast<EquipmentResourceModel>(run.MaxLoot[1]);
    ASSERT_TRUE(helmet);
    // Loot items take uids in list order from the counter set to 3 above: the helmet gets 3 and
    // the launcher 4. The gold entry is a currency and uses up none.
    EXPECT_EQ(helmet->uid, 3);
    EXPECT_EQ(helmet->tier, 2);
    const auto launcher = std::dynamic_pointer_cast<LauncherResourceModel>(run.MaxLoot[2]);
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->uid, 4);
    EXPECT_EQ(launcher->tier, 1);
    EXPECT_EQ(launcher->level, 1);

    // The next launch sees the same run.
    const auto user = User();
    // CurrentRun is empty when no run is open, so this must be an ASSERT: the lines below
    // dereference it.
    ASSERT_TRUE(user.ChapterProgression.CurrentRun);
    EXPECT_EQ(user.ChapterProgression.CurrentRun->AttemptId, run.AttemptId);
    EXPECT_EQ(user.ChapterProgression.CurrentRun->Seed, run.Seed);
    EXPECT_EQ(user.ChapterProgression.CurrentRun->MaxLoot.size(), 3u);
}

// The cases run in order on one player and nothing is reset between them, so a setup stays in
// force for the cases after it. The last two rely on this: the run opened by the next-to-last
// setup is the one the final case collides with.
TEST_F(ChapterStartTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        // A std::function rather than a plain function pointer, because some setups capture the
        // fixture.
        std::function<void()> setup;
        int chapter;
        std::vector<std::int64_t> gear;
        std::vector<std::int64_t> weapons;
        int code;
    };
    // Besides the codes, the table fixes which check wins. A locked chapter asked for while a run
    // is open answers 2320, not 2300, so the lock is tested before the open run. Chapters 99 and
    // -1 do not exist and give 2340, while chapter 2 exists but is not unlocked and gives 2320.
    const Case cases[] = {
        {"unknown chapter", [] {}, 99, {}, {kRifleUid}, 2340},
        {"chapter -1", [] {}, -1, {}, {kRifleUid}, 2340},
        {"second chapter before a win", [] {}, 2, {}, {kRifleUid}, 2320},
        {"a uid never issued", [] {}, 1, {}, {77}, 2310},
        {"uid 0 in the gear", [] {}, 1, {0}, {kRifleUid}, 2310},
        {"energy 4 of 5", [this] { SetEnergy(4, NowTicks()); }, 1, {}, {kRifleUid}, 2311},
        {"a locked chapter with a run open",
         [this] {
             // The case before left 4 energy, too little for a start. Filling up to 20 lets this
             // start succeed, and the 15 that remain mean the final case cannot be refused for
             // energy instead of for the open run.
             SetEnergy(20, NowTicks());
             ASSERT_TRUE(Start().reply);
         },
         2, {}, {kRifleUid}, 2320},
        {"a run open", [] {}, 1, {}, {kRifleUid}, 2300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // Taken after the setup, so that the setup's own edits are not mistaken for a change made
        // by the refused start.
        const nlohmann::json before = StoredRecord();
        EXPECT_EQ(static_cast<int>(Start(c.chapter, c.gear, c.weapons).Code()), c.code);
        EXPECT_EQ(StoredRecord(), before);
    }
}

// Posts raw JSON, since the typed StartChapter call takes numbers and lists and could not express
// most of these bodies. A body that fails here is answered 2200 before any of the game rules of
// the refusals test come into play.
TEST_F(ChapterStartTest, MalformedBodiesAre2200) {
    // The numeric limits: 2147483648 is one more than a 32-bit signed integer holds, and
    // 18446744073709551615 is the largest unsigned 64-bit value, beyond a signed 64-bit uid. Seven
    // gear entries and three weapons are too many, while six and two are still within the length
    // and fail for their repeated uid. The pair of one-entry lists shows that a uid may not appear
    // in both lists either.
    const char* bodies[] = {
        R"({"gear":[],"weapons":[1]})",
        R"({"chapter_id":"1","gear":[],"weapons":[1]})",
        R"({"chapter_id":2147483648,"gear":[],"weapons":[1]})",
        R"({"chapter_id":1,"gear":{},"weapons":[1]})",
        R"({"chapter_id":1,"gear":[1.5],"weapons":[1]})",
        R"({"chapter_id":1,"gear":[],"weapons":["1"]})",
        R"({"chapter_id":1,"gear":[1,1,1,1,1,1,1],"weapons":[1]})",
        R"({"chapter_id":1,"gear":[],"weapons":[1,1,1]})",
        R"({"chapter_id":1,"gear":[],"weapons":[18446744073709551615]})",
        // One owned item taken along more than once, within either list's length.
        R"({"chapter_id":1,"gear":[1,1,1,1,1,1],"weapons":[1,1]})",
        R"({"chapter_id":1,"gear":[],"weapons":[1,1]})",
        R"({"chapter_id":1,"gear":[1],"weapons":[1]})",
        R"([1])",
    };
    for (const char* body : bodies) EXPECT_EQ(PostJson("game/chapters/start", body)["code"], 2200) << body;
    // Checked once after the whole loop: a run opened or energy charged by any of the bodies would
    // still be visible here.
    EXPECT_FALSE(User().ChapterProgression.CurrentRun);
    EXPECT_EQ(StoredEnergy().first, 20);
}

// The stored energy before a start and after it, by the client's regeneration rules
// (cap 20, one point per 12 minutes, 5 a start).
TEST_F(ChapterStartTest, EnergyIsChargedByTheClientsRegenerationRules) {
    // Times are minutes before the test's current time, so a negative value is a stamp in the
    // future. The two "after" fields describe the stored record once the start has been answered,
    // whether it was accepted or refused.
    struct Case {
        const char* name;
        std::int64_t amount;
        std::int64_t minutesAgo;
        int code;
        std::int64_t amountAfter;
        std::int64_t stampMinutesAgoAfter;
    };
    // First row traced: 30 minutes hold two full periods of 12, so 5 becomes 7 and the start
    // leaves 2; the stamp moves on by 24 minutes and is now 6 minutes old. In the row with 30
    // points, 65 minutes hold five periods, so the stamp moves by 60 although no point is gained,
    // and 30 - 5 = 25 is stored. A refused start stores nothing, not even the points regenerated
    // so far.
    const Case cases[] = {
        {"5, 30 minutes ago: 7, the running period carries over", 5, 30, 1000, 2, 6},
        {"4, 12 minutes ago: just enough", 4, 12, 1000, 0, 0},
        {"4, 11 minutes ago: short", 4, 11, 2311, 4, 11},
        {"19, 5 hours ago: capped at 20, restarted below the cap", 19, 300, 1000, 15, 0},
        {"20, 3 days ago: restarted below the cap", 20, 3 * 24 * 60, 1000, 15, 0},
        {"24 above the cap: no gain, restarted below the cap", 24, 5, 1000, 19, 0},
        {"30 above the cap: still above, the stamp moved by the whole gain", 30, 65, 1000, 25, 5},
        {"a stamp in the future: no gain", 3, -60, 2311, 3, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets amount and stamp together, so each case starts from its own energy whatever the
        // previous one left behind.
        SetEnergy(c.amount, NowTicks() - c.minutesAgo * kTicksPerMinute);
        EXPECT_EQ(static_cast<int>(Start().Code()), c.code);
        const auto [amount, stamp] = StoredEnergy();
        EXPECT_EQ(amount, c.amountAfter);
        EXPECT_EQ(stamp, NowTicks() - c.stampMinutesAgoAfter * kTicksPerMinute);
        // The client reads the same record.
        const auto energies = User().Energies();
        // Still a single entry: the charge rewrites the existing energy record and does not append
        // another.
        ASSERT_EQ(energies.size(), 1u);
        EXPECT_EQ(energies[0]->amount, c.amountAfter);
        // An accepted start leaves a run open, and the next case would then be answered 2300.
        // Refused cases opened none, so there is nothing to end.
        if (c.code == 1000) {
            ASSERT_TRUE(End(ProgressOf(RunState::Abandoned)).reply);
        }
    }
}

TEST_F(ChapterStartTest, AMissingEnergyRecordCountsAsFull) {
    // Empties the list itself, so there is neither an amount nor a stamp to work from.
    EditRecord([](nlohmann::json& record) { record["inventory"]["energies"] = nlohmann::json::array(); });
    ASSERT_TRUE(Start().reply);
    // A missing record counts as the cap of 20, so 15 remain after the charge. The start also
    // writes a new record, stamped with the current time because the amount has dropped below the
    // cap.
    EXPECT_EQ(StoredEnergy(), (std::pair<std::int64_t, std::int64_t>(15, NowTicks())));
}

// Four starts at 5 energy each use up exactly the 20 a new player has, as the clock does not move.
// A further start here would need more energy first. Each run is ended before the next start,
// which would otherwise be refused with 2300.
TEST_F(ChapterStartTest, TheSeedFollowsTheServersSeed) {
    const auto first = Start();
    ASSERT_TRUE(first.reply);
    ASSERT_TRUE(End(ProgressOf(RunState::Abandoned)).reply);
    const auto second = Start();
    ASSERT_TRUE(second.reply);
    EXPECT_NE(first.reply->attempt.Seed, second.reply->attempt.Seed) << "each run draws its own seed";
    ASSERT_TRUE(End(ProgressOf(RunState::Abandoned)).reply);

    // A server started again with the same seed draws the same seeds again; another seed does not.
    Restart(seed);
    const auto replayed = Start();
    ASSERT_TRUE(replayed.reply);
    // Compared with the first run, not the second: the restart takes the sequence of seeds back to
    // its beginning, so its first draw must match the first draw of the earlier server.
    EXPECT_EQ(replayed.reply->attempt.Seed, first.reply->attempt.Seed);
    // The ids do not go back with the seeds. They continue from what the database holds, which
    // outlives the restart.
    EXPECT_GT(replayed.reply->attempt.AttemptId, first.reply->attempt.AttemptId) << "attempt ids are never reused";
    ASSERT_TRUE(End(ProgressOf(RunState::Abandoned)).reply);
    Restart(seed + 1);
    const auto reseeded = Start();
    ASSERT_TRUE(reseeded.reply);
    EXPECT_NE(reseeded.reply->attempt.Seed, first.reply->attempt.Seed);
}

// The game's answer to 2300: end the open run as abandoned from the error
// handler, then start again from that end's callback.
TEST_F(ChapterStartTest, AbandonAndStartAgainFromTheRefusalsHandler) {
    // Opens the run that the next start will collide with.
    ASSERT_TRUE(Start().reply);
    // Read after the first start has been charged, so the check at the end covers only what the
    // refusal, the abandoning and the second start cost.
    const auto energyBefore = StoredEnergy().first;
    std::optional<StartResponse> restarted;
    int refusals = 0;
    // Three requests chained through callbacks: the refused start's error handler sends the end,
    // and the end's callback sends the new start. The lambdas hold references to locals of this
    // test, so the test must not return before the chain has finished.
    ChapterModeApi::StartChapter(1, {}, {kRifleUid})
        .SetErrorHandler([&](const GameApi::Request&, const GameApi::Response& refusal) {
            ++refusals;
            EXPECT_EQ(refusal.responseCode, GameApi::ResponseCode::StateError);
            ChapterModeApi::EndChapter(ProgressOf(RunState::Abandoned))
                .SetCallback([&](const EndResponse& ended) {
                    EXPECT_TRUE(ended.loot.empty());
                    ChapterModeApi::StartChapter(1, {}, {kRifleUid})
                        .SetCallback([&](const StartResponse& reply) { restarted = reply; })
                        .Send(*client);
                })
                .Send(*client);
            // Returned while the end request sent just above may still be waiting for its answer;
            // it reports only that this refusal has been dealt with.
            return GameApi::ErrorHandlerResult::Handled;
        })
        .Send(*client);
    // restarted is set by the last callback of the chain, so waiting for it waits for all three
    // requests.
    PumpUntil([&] { return restarted.has_value(); });
    ASSERT_TRUE(restarted);
    // Exactly one refusal: the start sent from the end's callback already finds the run closed.
    EXPECT_EQ(refusals, 1);
    // Only the new start is paid for. The refused one cost nothing, and abandoning the first run
    // gave nothing back.
    EXPECT_EQ(StoredEnergy().first, energyBefore - 5);
    EXPECT_EQ(User().ChapterProgression.CurrentRun->AttemptId, restarted->attempt.AttemptId);
}

}  // namespace
}  // namespace Quor::DevServer::Testing

namespace Quor::DevServer::Testing {
namespace {

using ShippedCatalogueChapterTest = QuorTest::E2e::ServerE2eTest;

// The catalogue the game ships with: every chapter starts, its rolled loot is
// all of kinds the client reads, and a revive has its price.
TEST_F(ShippedCatalogueChapterTest, EveryChapterStartsWithReadableMaxLoot) {
    // Creates the player row, which must exist before the UPDATE below has anything to change.
    Register();
    const auto catalogue = DownloadCatalogue();
    ASSERT_TRUE(catalogue);
    ASSERT_FALSE(catalogue->ChapterMode.chapters.empty());
    ASSERT_TRUE(catalogue->ChapterMode.reviveCostGems) << "the revive offer shows this price";
    {
        // Every chapter unlocked and enough energy for each start.
        Database database(dbPath);
        // json() turns the text into a real array; without it json_set would store one long
        // string. There is no WHERE clause, so the statement applies to every player in this
        // test's database.
        database.Execute(
            "UPDATE players SET record = json_set(record, '$.chapter_progression.chapters', "
            "json('[{\"chapter\":1,\"highest_stage\":10,\"attempts\":1,\"wins\":1,\"highest_reward\":0},"
            "{\"chapter\":2,\"highest_stage\":10,\"attempts\":1,\"wins\":1,\"highest_reward\":0}]'), "
            "'$.inventory.energies[0].amount', 100)");
    }
    for (const auto& chapter : catalogue->ChapterMode.chapters) {
        SCOPED_TRACE(chapter.id);
        const auto started = Call(GameApi::Methods::ChapterModeApi::StartChapter(chapter.id, {}, {kRifleUid}));
        ASSERT_TRUE(started.reply) << static_cast<int>(started.Code());
        EXPECT_FALSE(started.reply->attempt.MaxLoot.empty());
        // A null entry stands for a rid for which the client found no model type.
        for (const auto& model : started.reply->attempt.MaxLoot) EXPECT_TRUE(model) << "a rid the client cannot type";
        // Ends the run inside the loop, because a player with an open run cannot start the next
        // chapter.
        const auto ended = Call(GameApi::Methods::ChapterModeApi::EndChapter(ProgressOf(RunState::Abandoned)));
        EXPECT_TRUE(ended.reply);
    }
}

}  // namespace
}  // namespace Quor::DevServer::Testing
