// game/chapters/update and game/chapters/end: the saved progress, the loot a
// finished run grants, the chapter statistics and the run's close.

#include "devserver/chapter_fixture.h"

#include "engine/json/json.h"

namespace Quor::DevServer::Testing {
namespace {

using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::EquipmentResourceModel;
using GameApi::DataObjects::GearResourceModel;
using GameApi::DataObjects::LauncherResourceModel;
using GameApi::DataObjects::ResourceModelPtr;
using GameApi::DataObjects::StatModifier;
using GameApi::DataObjects::Abilities::AbilityState;

using ChapterRunTest = ChapterServerTest;

ResourceModelPtr CurrencyOf(int rid, std::int64_t amount) {
    return std::make_shared<CurrencyResourceModel>(rid, amount);
}

template <class Model>
ResourceModelPtr GearOf(int rid, std::int64_t uid, int tier = 1) {
    // The constructor takes only the kind of item. The uid matters most to the tests, because the
    // server matches claimed gear by it.
    auto gear = std::make_shared<Model>(rid);
    gear->uid = uid;
    gear->tier = tier;
    gear->level = 1;
    return gear;
}

// A mid-run save with every kind of value set.
Progress SavedProgress() {
    // Each value has to fit the first chapter's limits, for example stage 3 of 12 and run level 4
    // of at most 4. The refusal cases change one key of this record and rely on the rest being
    // accepted.
    Progress progress = ProgressOf(RunState::InProgress, 3);
    progress.Loot = {CurrencyOf(kGold, 60)};
    progress.BrakkLevel = 4;
    progress.BrakkExperience = 17;
    progress.Abilities = {AbilityState{12, 2}};
    progress.Revives = {2};
    progress.PlayTime = 95;
    progress.Kills = 23;
    progress.Health = 140;
    progress.Armor = 9;
    progress.StatModifiers = {StatModifier{16, 2, 12.5f}};
    progress.UltimatePoints = 40;
    return progress;
}

// Comparing the serialised text covers every written field at once, so the tests need no
// comparison operator for the type.
std::string Dump(const Progress& progress) { return Engine::Json::Value(progress).dump(); }

TEST_F(ChapterRunTest, UpdateKeepsTheProgressForAResumeAcrossARestart) {
    EXPECT_EQ(Update(SavedProgress()), 2300) << "no run open";
    ASSERT_TRUE(Start().reply);
    const Progress saved = SavedProgress();
    EXPECT_EQ(Update(saved), 1000);
    // Differs from the saved record in its state alone. The server answers 1000 but keeps the run
    // in progress, which is why the comparison after the restart is with the first record.
    Progress finished = SavedProgress();
    finished.State = RunState::Won;
    EXPECT_EQ(Update(finished), 1000) << "only the end finishes a run";

    Restart();
    const auto run = User().ChapterProgression.CurrentRun;
    ASSERT_TRUE(run);
    EXPECT_EQ(Dump(run->Progress), Dump(saved)) << "the state stays in progress";
    EXPECT_EQ(Update(saved), 1000) << "the restarted server still holds the run";
    // The restored run can also be ended, so the restart has lost nothing that the end needs.
    EXPECT_TRUE(End(ProgressOf(RunState::Lost, 3)).reply);
}

TEST_F(ChapterRunTest, MisfitProgressIsRefusedAndNeverStored) {
    ASSERT_TRUE(Start().reply);
    // A good save comes first, so the last check can tell whether any refused body replaced it,
    // even in part.
    ASSERT_EQ(Update(SavedProgress()), 1000);
    const std::string good = Dump(SavedProgress());
    // Builds a request body from the good record with one key replaced. A discarded value means
    // the key is to be removed. Each call parses the record anew, so the cases do not affect one
    // another.
    const auto with = [&good](const std::string& key, const nlohmann::json& value) {
        nlohmann::json progress = nlohmann::json::parse(good);
        if (value.is_discarded()) progress.erase(key);
        else progress[key] = value;
        return nlohmann::json{{"progress", progress}}.dump();
    };
    // Marks a key to leave out. A null could not serve for this, because it is a value that can
    // stand in a body.
    const nlohmann::json missing(nlohmann::json::value_t::discarded);
    // The large numbers sit just outside a type's range: 2147483648 is one more than a signed
    // 32-bit integer holds, and 18446744073709551615 is the unsigned 64-bit maximum, about twice
    // the signed one. 1e300 has no finite float value, while 3.4e38 still has one and so has to be
    // caught by the limit on the amount.
    const std::pair<const char*, std::string> bodies[] = {
        {"no progress", "{}"},
        {"progress not an object", R"({"progress":[1]})"},
        {"missing health", with("health", missing)},
        {"kills as text", with("kills", "23")},
        {"kills beyond 32 bits", with("kills", 2147483648LL)},
        {"negative stage", with("stage", -1)},
        {"unknown state", with("state", 4)},
        {"unknown revive kind", with("revives", nlohmann::json::array({5}))},
        {"loot entry not an object", with("loot", nlohmann::json::array({1}))},
        {"loot entry without rid", with("loot", nlohmann::json::array({{{"amount", 5}}}))},
        {"loot amount as text", with("loot", nlohmann::json::array({{{"rid", 1}, {"amount", "5"}}}))},
        {"ability id as text", with("abilities", nlohmann::json::array({{{"id", "a"}, {"bonus", 0}}}))},
        {"modifier amount beyond a float",
         with("stat_mods", nlohmann::json::array({{{"stat_type", 1}, {"mod_type", 1}, {"amount", 1e300}}}))},
        {"abilities as an object", with("abilities", nlohmann::json::object())},
        // A modifier a resume would apply to the hero: a known kind, an amount no run grants refused.
        {"modifier of kind 0", with("stat_mods", nlohmann::json::array({{{"stat_type", 1}, {"mod_type", 0}, {"amount", 1}}}))},
        {"modifier of kind 4", with("stat_mods", nlohmann::json::array({{{"stat_type", 1}, {"mod_type", 4}, {"amount", 1}}}))},
        {"damage modifier at the float maximum",
         with("stat_mods", nlohmann::json::array({{{"stat_type", 1}, {"mod_type", 3}, {"amount", 3.4e38}}}))},
        {"modifier amount just beyond the bound",
         with("stat_mods", nlohmann::json::array({{{"stat_type", 1}, {"mod_type", 2}, {"amount", -1000001.0}}}))},
        // Values of the right type beyond what this chapter or the client can hold: the first
        // chapter has 12 rooms and a run level of at most 4 (three experience steps).
        {"stage beyond the chapter's rooms", with("stage", 13)},
        {"stage at the 32-bit maximum", with("stage", 2147483647)},
        {"run level 0", with("brakk_level", 0)},
        {"run level beyond the experience table", with("brakk_level", 5)},
        {"negative kills", with("kills", -1)},
        {"negative experience", with("brakk_xp", -1)},
        {"loot of a resource the catalogue lacks", with("loot", nlohmann::json::array({{{"rid", 999}, {"amount", 5}}}))},
        {"energy loot beyond 32 bits",
         with("loot", nlohmann::json::array({{{"rid", kEnergy}, {"amount", 2147483648LL}}}))},
        {"currency loot beyond 64 bits",
         with("loot", nlohmann::json::array({{{"rid", kGold}, {"amount", 18446744073709551615ULL}}}))},
        {"gear tier beyond 32 bits",
         with("loot", nlohmann::json::array({{{"rid", kHelmet}, {"uid", 2}, {"tier", 2147483648LL}}}))},
    };
    // Both endpoints take the same progress record, so each body is sent to both. A refused end
    // must not close the run, or the cases after it would get 2300 instead of 2200.
    for (const auto& [name, body] : bodies) {
        EXPECT_EQ(PostJson("game/chapters/update", body)["code"], 2200) << name;
        EXPECT_EQ(PostJson("game/chapters/end", body)["code"], 2200) << name;
    }
    // Over the 1 MiB body cap: refused at the transport.
    nlohmann::json huge = nlohmann::json::parse(good);
    // Each element takes two bytes as text, a digit and a comma, so the list alone is about 1.2
    // million bytes against a cap of 1,048,576.
    huge["rest_choices"] = std::vector<int>(600'000, 1);
    EXPECT_EQ(PostJson("game/chapters/update", nlohmann::json{{"progress", huge}}.dump())["code"], 2200);

    const auto run = User().ChapterProgression.CurrentRun;
    ASSERT_TRUE(run) << "the run stays open";
    // Equality with the first save shows that no refused body was stored, not even its valid keys.
    EXPECT_EQ(Dump(run->Progress), good);
}

TEST_F(ChapterRunTest, UnknownKeysAreDroppedAndAFullSizedSaveIsKept) {
    ASSERT_TRUE(Start().reply);
    nlohmann::json progress = nlohmann::json::parse(Dump(SavedProgress()));
    progress["injected"] = {{"anything", 1}};
    // An extra key inside a loot entry, to show that nested objects are cleaned as well as the top
    // level.
    progress["loot"][0]["category"] = 1;
    // About 100,000 bytes of text, far above an ordinary save but well below the body cap, so it
    // has to be kept in full.
    progress["rest_choices"] = std::vector<int>(50'000, 3);
    ASSERT_EQ(PostJson("game/chapters/update", nlohmann::json{{"progress", progress}}.dump())["code"], 1000);
    const nlohmann::json stored = StoredRecord()["chapter_progression"]["current_run"]["progress"];
    EXPECT_FALSE(stored.contains("injected"));
    // The whole entry is compared, so a surviving "category" would make the two objects differ.
    EXPECT_EQ(stored["loot"][0], nlohmann::json({{"rid", kGold}, {"amount", 60}}));
    EXPECT_EQ(stored["rest_choices"].size(), 50'000u);
    // The first size was read straight from the database. This one has gone through the server's
    // reply and the game's own parser.
    EXPECT_EQ(User().ChapterProgression.CurrentRun->Progress.RestChoices.size(), 50'000u);
}

// max_loot: gold 100, helmet uid 2 (tier 2), launcher uid 3.
TEST_F(ChapterRunTest, AFinishedRunGrantsItsLootCappedByMaxLoot) {
    const auto started = Start();
    ASSERT_TRUE(started.reply);
    ASSERT_EQ(started.reply->attempt.MaxLoot.size(), 3u);
    // Balances are compared with their value before the end, so the test does not depend on what a
    // new player starts with.
    const std::int64_t goldBefore = Currency(kGold);
    const std::int64_t tokensBefore = Currency(kTokens);

    Progress won = ProgressOf(RunState::Won, 7);
    won.Loot = {
        CurrencyOf(kGold, 80),
        CurrencyOf(kGold, 70),                      // 150 claimed, 100 granted
        CurrencyOf(kTokens, 5),                     // not in max_loot
        GearOf<EquipmentResourceModel>(kHelmet, 2, 1),  // kept as max_loot has it (tier 2)
        GearOf<EquipmentResourceModel>(kHelmet, 2, 1),  // once
        GearOf<EquipmentResourceModel>(kHelmet, 9),     // a uid max_loot never held
        GearOf<LauncherResourceModel>(kLauncher, 1),    // the rifle's uid
        GearOf<LauncherResourceModel>(kLauncher, 3),
    };
    const auto ended = End(won);
    ASSERT_TRUE(ended.reply) << static_cast<int>(ended.Code());
    const auto& loot = ended.reply->loot;
    // Eight claims shrink to three: the two gold entries become one, the repeated helmet counts
    // once, and the tokens, the helmet with uid 9 and the launcher with uid 1 are dropped.
    ASSERT_EQ(loot.size(), 3u);
    // The cast gives null when the reply was typed as another kind of resource, so the check
    // behind it also tests the type.
    const auto gold = std::dynamic_pointer_cast<CurrencyResourceModel>(loot[0]);
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->amount, 100);
    const auto helmet = std::dynamic_pointer_cast<EquipmentResourceModel>(loot[1]);
    ASSERT_TRUE(helmet);
    EXPECT_EQ(helmet->uid, 2);
    // The claim said tier 1. The server grants its own stored copy of the item, so a client cannot
    // change an item's properties through the claim.
    EXPECT_EQ(helmet->tier, 2);
    const auto launcher = std::dynamic_pointer_cast<LauncherResourceModel>(loot[2]);
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->uid, 3);

    // The inventory grew by exactly the reply, as the client adds it.
    EXPECT_EQ(Currency(kGold), goldBefore + 100);
    EXPECT_EQ(Currency(kTokens), tokensBefore);
    auto user = User();
    ASSERT_EQ(user.Equipment().size(), 1u);
    EXPECT_EQ(user.Equipment()[0]->uid, 2);
    EXPECT_EQ(user.Equipment()[0]->tier, 2);
    ASSERT_EQ(user.Launchers().size(), 1u);
    EXPECT_EQ(user.Launchers()[0]->uid, 3);
    // Still the rifle alone: the launcher claimed under the rifle's uid has neither replaced it
    // nor been added beside it.
    EXPECT_EQ(user.Weapons().size(), 1u);
    EXPECT_FALSE(user.ChapterProgression.CurrentRun);

    // A second end finds no run and grants nothing more.
    EXPECT_EQ(static_cast<int>(End(won).Code()), 2300);
    EXPECT_EQ(Currency(kGold), goldBefore + 100);

    // The next run's gear comes with uids past the kept ones.
    const auto next = Start();
    ASSERT_TRUE(next.reply);
    // Uid 1 is the rifle, 2 the helmet and 3 the launcher, all still owned, so the new run's
    // helmet gets 4. The gold at index 0 has no uid, which is why the gear is read from index 1.
    EXPECT_EQ(std::dynamic_pointer_cast<GearResourceModel>(next.reply->attempt.MaxLoot[1])->uid, 4);
}

TEST_F(ChapterRunTest, NegativeOrMissingAmountsGrantNothing) {
    ASSERT_TRUE(Start().reply);
    const std::int64_t goldBefore = Currency(kGold);
    nlohmann::json progress = nlohmann::json::parse(Dump(ProgressOf(RunState::Lost, 1)));
    // One entry would take gold away and the other has no amount. Both are well-formed enough to
    // be accepted, unlike an amount given as text, and then count for nothing.
    progress["loot"] = nlohmann::json::array({{{"rid", kGold}, {"amount", -500}}, {{"rid", kGold}}});
    const auto reply = PostJson("game/chapters/end", nlohmann::json{{"progress", progress}}.dump());
    EXPECT_EQ(reply["code"], 1000);
    // The key has to be there with an empty list. A reply without it would compare as null and
    // fail.
    EXPECT_EQ(reply["loot"], nlohmann::json::array());
    EXPECT_EQ(Currency(kGold), goldBefore);
}

TEST_F(ChapterRunTest, EndRefusals) {
    EXPECT_EQ(static_cast<int>(End(ProgressOf(RunState::Won, 1)).Code()), 2300) << "no run open";
    ASSERT_TRUE(Start().reply);
    // A run still in progress is no way to end one. The code is 2200 for the unsuitable body, not
    // the 2300 of a missing run.
    EXPECT_EQ(static_cast<int>(End(ProgressOf(RunState::InProgress, 1)).Code()), 2200);
    EXPECT_TRUE(User().ChapterProgression.CurrentRun) << "a refused end leaves the run open";
}

// How each end changes chapter 1's statistics, one run after the other.
TEST_F(ChapterRunTest, StatisticsFollowEachEnd) {
    struct Step {
        RunState state;
        int stage;
        int attempts, wins, highestStage;
    };
    // The expected numbers add up from row to row. Losses and wins both count as attempts, and the
    // highest stage only rises: losing at 2 after winning at 10 leaves 10. The abandoned run at
    // stage 12 changes nothing, so the 12 in the last row comes from the win alone.
    const Step steps[] = {
        {RunState::Abandoned, 9, 0, 0, 0},
        {RunState::Lost, 4, 1, 0, 4},
        {RunState::Won, 10, 2, 1, 10},
        {RunState::Lost, 2, 3, 1, 10},
        {RunState::Abandoned, 12, 3, 1, 10},
        {RunState::Won, 12, 4, 2, 12},
    };
    for (const Step& step : steps) {
        // Puts state and stage into one number for the failure message. The stages stay below 100,
        // so the last two digits are the stage.
        SCOPED_TRACE(static_cast<int>(step.state) * 100 + step.stage);
        PlayRun(step.state, step.stage);
        const auto chapters = User().ChapterProgression.Chapters;
        // No attempt so far means there is no entry for the chapter at all, rather than one filled
        // with zeros.
        if (step.attempts == 0) {
            EXPECT_TRUE(chapters.empty()) << "an abandoned run changes no statistics";
            continue;
        }
        ASSERT_EQ(chapters.size(), 1u);
        EXPECT_EQ(chapters[0].ChapterId, 1);
        EXPECT_EQ(chapters[0].Attempts, step.attempts);
        EXPECT_EQ(chapters[0].Wins, step.wins);
        EXPECT_EQ(chapters[0].HighestStageCompleted, step.highestStage);
    }
}

TEST_F(ChapterRunTest, AbandonedGrantsNothingAndAWinUnlocksTheNextChapter) {
    ASSERT_TRUE(Start().reply);
    Progress abandoned = ProgressOf(RunState::Abandoned, 3);
    // 50 gold is within the 100 this run may grant, so a lost or won run would have paid it. Only
    // the abandoned state keeps it back.
    abandoned.Loot = {CurrencyOf(kGold, 50)};
    const std::int64_t goldBefore = Currency(kGold);
    const auto ended = End(abandoned);
    ASSERT_TRUE(ended.reply);
    EXPECT_TRUE(ended.reply->loot.empty());
    EXPECT_EQ(Currency(kGold), goldBefore);
    // An abandoned run does not open the next chapter. The same call has to succeed once the first
    // chapter is won.
    EXPECT_EQ(static_cast<int>(Start(2).Code()), 2320);

    // Winning at stage 10 of 12 is enough: the unlock follows the state and does not need the last
    // room.
    PlayRun(RunState::Won, 10);
    const auto second = Start(2);
    ASSERT_TRUE(second.reply);
    ASSERT_TRUE(End(ProgressOf(RunState::Lost, 1)).reply);
    const auto chapters = User().ChapterProgression.Chapters;
    // The loss in chapter 2 adds an entry of its own beside the one from the win in chapter 1.
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].ChapterId, 1);
    EXPECT_EQ(chapters[1].ChapterId, 2);
    EXPECT_EQ(chapters[1].Attempts, 1);
}

TEST_F(ChapterRunTest, StatisticsStayInCatalogueOrder) {
    // A record that lists chapter 2 alone and a win in it: chapter 1 comes first again.
    EditRecord([](nlohmann::json& record) {
        // Written straight into the record, because play does not lead here: chapter 2 opens only
        // after a win in chapter 1, which would already have left an entry for chapter 1.
        record["chapter_progression"]["chapters"] = nlohmann::json::parse(
            R"([{"chapter":2,"highest_stage":1,"attempts":1,"wins":1,"highest_reward":0}])");
    });
    PlayRun(RunState::Lost, 2);
    const auto chapters = User().ChapterProgression.Chapters;
    ASSERT_EQ(chapters.size(), 2u);
    // The new entry was created last but stands first, so it is placed by its chapter and not
    // appended.
    EXPECT_EQ(chapters[0].ChapterId, 1);
    EXPECT_EQ(chapters[0].Attempts, 1);
    EXPECT_EQ(chapters[1].ChapterId, 2);
}

}  // namespace
}  // namespace Quor::DevServer::Testing
