#include "reply_seeds.h"

#include "devserver/dev_server.h"
#include "devserver/storage/inbox_store.h"
#include "fuzz_support.h"
#include "reply_classes.h"
#include "server/api/api_version.h"
#include "server/api/methods/ad_api.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/gear_api.h"
#include "server/api/methods/iap_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/methods/inbox_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/api/methods/player_api.h"
#include "server/api/methods/store_api.h"
#include "server/api/methods/talents_api.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/data/chapter_run.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>

namespace Quor::Fuzz {
namespace {

using namespace GameApi::Methods;
namespace Data = GameApi::DataObjects;

// The same instant as the local timestamp that Session sends, since 02:00 at +02:00 is midnight
// UTC. The header stays fixed when the server's clock is moved on.
constexpr std::int64_t kStartTime = 1'735'689'600;  // 2025-01-01T00:00:00Z

// Keeps a count for each class, so several replies of one class, such as a success and a refusal,
// land in separate files.
class SeedWriter {
public:
    explicit SeedWriter(std::filesystem::path folder) : folder(std::move(folder)) {}

    template <class Reply>
    void Save(const std::string& body) {
        // The class is found by its C++ type, not by its name. Without a row there is no byte that
        // would lead the fuzzer back to this class, so the run stops instead of writing a seed
        // that would be read as another class.
        std::optional<std::size_t> index = ReplyClassIndex(typeid(Reply));
        if (!index) {
            std::fprintf(stderr, "no reply class row for %s\n", typeid(Reply).name());
            std::abort();
        }
        std::string name(ReplyClasses()[*index].name);
        // The name becomes part of a file name, where a colon is not allowed on every platform.
        // "A::B" turns into "A__B".
        for (char& c : name)
            if (c == ':') c = '_';
        // The fuzzer takes this byte modulo the table size, so an index below that size selects
        // its own row again. One byte holds 0 to 255, which limits the table to 256 rows.
        // Reordering the rows changes what seeds already on disk stand for.
        std::string bytes(1, static_cast<char>(*index));
        bytes += body;
        // A missing count starts at 0 and is raised before use, so the first file of a class ends
        // in "-1.reply" and the next in "-2.reply". A new writer starts over at 1.
        WriteFileOrDie(folder / (name + "-" + std::to_string(++counts[name]) + ".reply"), bytes);
    }

private:
    std::filesystem::path folder;
    std::map<std::string, int> counts;
};

// Sends the game's own request to the stand-in and keeps the reply under the
// request's reply class; the parsed reply, or null when nothing came back.
class Session {
public:
    // Holds the writer by reference, so the writer has to outlive the session.
    Session(int port, SeedWriter& seeds) : client("127.0.0.1", port), seeds(seeds) {}

    // The reply class is deduced from the request's type, so a caller can't file a body under the
    // wrong class.
    template <class Reply>
    nlohmann::json Send(const GameApi::PendingRequest<Reply>& request, bool withToken = true) {
        httplib::Headers headers = {{"X-Quor-ApiVersion", GameApi::ApiVersion::String},
                                    {"X-Quor-LocalTimestamp", "2025-01-01T02:00:00+02:00"}};
        // An empty token sends no header at all, which is how the very first Heartbeat goes out
        // without a session. Registering and logging in pass false to leave out a token already
        // set.
        if (withToken && !token.empty()) headers.emplace("X-Quor-Token", token);
        const GameApi::Request& sent = request.GetRequest();
        const std::string body = GameApi::Parameters::ParameterWriter::Write(sent.GetParameters());
        auto result = client.Post(("/" + sent.Address()).c_str(), headers, body, "application/json");
        // Only a failed exchange ends here. A reply with an HTTP error status is still a result,
        // so its body is kept as a seed.
        if (!result) return nullptr;
        seeds.Save<Reply>(result->body);
        // The body is saved before it is parsed, so one that isn't JSON still becomes a seed. The
        // false turns off exceptions, and a body that does not parse comes back to the caller as
        // null.
        nlohmann::json parsed = nlohmann::json::parse(result->body, nullptr, false);
        return parsed.is_discarded() ? nlohmann::json() : parsed;
    }

    // Set by the caller. Send never picks a token out of a reply.
    std::string token;

private:
    httplib::Client client;
    SeedWriter& seeds;
};

// Null, a value that isn't a string and text that is no Guid all give the default Guid, so the
// request that needs one is still sent and its reply collected.
Engine::Guid GuidOr(const nlohmann::json& text) {
    std::optional<Engine::Guid> guid = text.is_string() ? Engine::Guid::Parse(text.get<std::string>()) : std::nullopt;
    return guid.value_or(Engine::Guid());
}

// Replies in the shapes the real server gives where the stand-in has no endpoint.
void WriteUnservedReplies(SeedWriter& seeds) {
    // The attempt carries progress of a run under way, so the nested objects are filled too. Loot
    // comes in two shapes: a counted resource with an amount, and a single item with uid, tier and
    // level.
    seeds.Save<ChapterModeApi::StartChapterResponse>(
        R"({"code":1000,"message":"","attempt":{"chapter":1,"attempt_id":5,"seed":42,"start_time":1735689600,)"
        R"("gear":[7],"weapons":[8],"max_loot":[{"rid":1,"amount":50}],"progress":{"state":1,"stage":2,)"
        R"("loot":[{"rid":1,"amount":5},{"rid":100,"uid":9,"tier":1,"level":1}],"brakk_level":3,"brakk_xp":10,)"
        R"("revives":0,"play_time":12.5,"kills":4,"health":80,"armor":10}}})");
    seeds.Save<ChapterModeApi::UpdateChapterResponse>(R"({"code":1000,"message":""})");
    // Mixes both loot shapes and adds an amount with a regen_epoch, set to the same second as
    // kStartTime.
    seeds.Save<ChapterModeApi::EndChapterResponse>(
        R"({"code":1000,"message":"","loot":[{"rid":1,"amount":10},{"rid":100,"uid":9,"tier":1,"level":1},)"
        R"({"rid":4,"uid":10,"tier":0,"level":1},{"rid":20,"amount":2,"regen_epoch":1735689600}]})");
    seeds.Save<ChapterModeApi::ClaimStageRewardResponse>(
        R"({"code":1000,"message":"","stage":3,"resources":[{"rid":2,"amount":5},{"rid":50,"uid":12,"tier":0,"level":1}]})");
    seeds.Save<GearApi::UpgradeResponse>(R"({"code":1000,"message":"","sequence_id":3})");
    seeds.Save<GearApi::FuseResponse>(
        R"({"code":1000,"message":"","output":{"rid":100,"uid":11,"tier":2,"level":1},)"
        R"("refund":[{"rid":1,"amount":30}],"sequence_id":4})");
    seeds.Save<GearApi::DismantleResponse>(R"({"code":1000,"message":"","refund":[{"rid":1,"amount":30}]})");
    seeds.Save<IapApi::BeginPurchaseResponse>(R"({"code":1000,"message":"","can_purchase":true,"purchase_id":"p-1"})");
    seeds.Save<IapApi::ValidatePurchaseResponse>(
        R"({"code":1000,"message":"","purchase_id":"p-1","purchased_resources":[{"rid":2,"amount":100}]})");
    seeds.Save<IapApi::RecoverPurchaseResponse>(
        R"({"code":1000,"message":"","purchase_id":"p-1","purchased_resources":[{"rid":3,"amount":1}]})");
    seeds.Save<StoreApi::PurchaseItemResponse>(
        R"({"code":1000,"message":"","resources":[{"rid":1,"amount":25},{"rid":40,"uid":13,"tier":0,"level":1}]})");
    seeds.Save<StoreApi::AdPurchaseResponse>(R"({"code":1000,"message":"","resources":[{"rid":2,"amount":3}]})");
    seeds.Save<TalentsApi::BuyResponse>(R"({"code":1000,"message":"","talent":3})");
}

}  // namespace

// A single request that fails later on only leaves its seed out; the result stays true. The two
// refusals sent first are written before the registration is checked, so a false result can leave
// files behind.
bool WriteReplySeeds(const std::filesystem::path& folder) {
    // The server reads this through options.clock. It is declared before the server and so is
    // destroyed after it.
    std::atomic<std::int64_t> now{kStartTime};
    DevServer::ServerOptions options;
    options.passwordStrength = DevServer::PasswordHashStrength::Minimal;
    options.clock = [&now] { return now.load(); };
    options.sessionIdleSeconds = 24 * 3600;  // the clock jumps hours ahead for the idle rewards
    DevServer::DevServer server(options);
    if (!server.Start()) return false;

    SeedWriter seeds(folder);
    Session session(server.Port(), seeds);
    // Refusals first: no session, then a stale one.
    session.Send(AuthApi::Heartbeat());
    session.token = "stale";
    session.Send(AuthApi::GetUserData());

    // This reply supplies the user id, device id and password for the login below, and the user id
    // that the inbox message is posted to.
    const nlohmann::json account = session.Send(AuthApi::Register(4, "1.0.0"), false);
    if (!account.is_object() || !account.contains("token")) return false;
    session.Send(AuthApi::Register(4, "0"), false);
    const nlohmann::json login =
        session.Send(AuthApi::Authenticate(account.value("user_id", std::int64_t{0}), account.value("device_id", ""),
                                           account.value("password", ""), 4, "1.0.0"),
                     false);
    session.Send(AuthApi::Authenticate(account.value("user_id", std::int64_t{0}), "other", "wrong", 4, "1.0.0"), false);
    // Falls back to the registration's token when the login reply has none. From here on it
    // replaces "stale" in the requests.
    session.token = login.value("token", account.value("token", ""));

    session.Send(AuthApi::GetGameDataToken());
    session.Send(AuthApi::GetGameData());
    session.Send(AuthApi::GetUserData());
    session.Send(AuthApi::Heartbeat());
    session.Send(AuthApi::SetPushToken("push-token"));
    session.Send(AuthApi::UpdateLegal(1, 1, 1, true, false));
    session.Send(AuthApi::LinkVosk(GuidOr("0f8fad5b-d9cb-469f-a165-70867728950e"), session.token));
    session.Send(TutorialProgressionApi::SaveTutorialProgress(3));
    session.Send(PlayerApi::LevelUp());
    session.Send(InventoryApi::Equip(1, 1));
    session.Send(StoreApi::GetItems());
    session.Send(StoreApi::PurchaseItem(1));

    session.Send(DailyRewardApi::GetState());
    session.Send(DailyRewardApi::Claim());
    session.Send(DailyRewardApi::Claim());  // already claimed today
    session.Send(IdleRewardApi::GetState());
    // Moves the server 14,400 seconds on, so the state is read once with no time passed and once
    // with four hours behind it, before the claim.
    now += 4 * 3600;
    session.Send(IdleRewardApi::GetState());
    session.Send(IdleRewardApi::Claim());
    session.Send(IdleRewardApi::Boost());

    session.Send(AdApi::GetState());
    const nlohmann::json watch = session.Send(AdApi::BeginWatch(Data::Ads::AdRewardType::IdleRewardBoost));
    // Calling value() on something that isn't an object throws, so each level is checked first.
    // Any gap ends as null, which GuidOr turns into the default Guid.
    const nlohmann::json rewardToken = watch.is_object() ? watch.value("reward_token", nlohmann::json()) : nlohmann::json();
    const nlohmann::json tokenId = rewardToken.is_object() ? rewardToken.value("id", nlohmann::json()) : nlohmann::json();
    session.Send(IdleRewardApi::AdBoost(GuidOr(tokenId)));
    session.Send(IdleRewardApi::AdBoost(GuidOr(tokenId)));  // spent
    const nlohmann::json second = session.Send(AdApi::BeginWatch(Data::Ads::AdRewardType::Revive));
    const nlohmann::json secondToken = second.is_object() ? second.value("reward_token", nlohmann::json()) : nlohmann::json();
    // This request takes the id as text, where AdBoost takes a parsed Guid.
    session.Send(AdApi::CancelWatch(secondToken.is_object() ? secondToken.value("id", "") : ""));
    session.Send(AdApi::GetState());

    const nlohmann::json gift = nlohmann::json::parse(R"([{"rid":3,"amount":5},{"rid":100,"tier":1,"level":1}])");
    // The later time counts from the moved clock: kStartTime + 14,400 + 3,600. Counted from
    // kStartTime alone, it would lie three hours in the server's past.
    DevServer::NewMessage message{1, "Welcome", "A gift", kStartTime, now + 3600, &gift};
    const std::int64_t messageId = server.PostMessage(account.value("user_id", std::int64_t{0}), message);
    session.Send(InboxApi::GetMessages());
    session.Send(InboxApi::ReadMessage(messageId));
    session.Send(InboxApi::ClaimMessage(messageId));
    session.Send(InboxApi::ClaimMessage(messageId));  // claimed already
    session.Send(InboxApi::DeleteMessage(messageId));
    session.Send(InboxApi::ReadMessage(messageId + 1000));
    session.Send(AuthApi::GetUserData());  // after every change above

    // Endpoints the stand-in does not serve answer with a refusal envelope.
    Data::Chapters::ChapterProgress progress;
    session.Send(ChapterModeApi::StartChapter(1, {1}, {2}));
    session.Send(ChapterModeApi::UpdateChapter(progress));
    session.Send(ChapterModeApi::Revive());
    session.Send(ChapterModeApi::EndChapter(progress));
    session.Send(ChapterModeApi::ClaimStageReward(1));
    session.Send(GearApi::Upgrade(1));
    session.Send(GearApi::Fuse({1, 2, 3}));
    session.Send(GearApi::Dismantle(1));
    session.Send(IapApi::BeginPurchase("sku", 1));
    session.Send(IapApi::ValidatePurchase("p", "t", "r", "EUR", "DE", 4.99));
    session.Send(IapApi::ConfirmPurchase("p"));
    session.Send(IapApi::RecoverPurchase("sku", "t", "r", "EUR", "DE", 4.99));
    session.Send(IapApi::CancelPurchase("p"));
    session.Send(StoreApi::AdPurchaseItem(1, Engine::Guid()));
    session.Send(TalentsApi::Buy());
    // The same writer goes on counting, so these files don't reuse the names of the refusals just
    // collected.
    WriteUnservedReplies(seeds);
    return true;
}

}  // namespace Quor::Fuzz
