// Account, session and player-record endpoints.

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/client_version.h"
#include "devserver/daily_reward_track.h"
#include "devserver/new_player.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

namespace Quor::DevServer::Handlers {

namespace {

// The one platform_id that CheckClient lets through.
constexpr std::int32_t kPlatformId = 4;

// Reads platform_id and client_version, refusing a foreign platform (2200) or an old client (2010).
void CheckClient(const RequestContext& context) {
    const BodyReader body = context.Body();
    // Both fields are read before either is judged, so an unreadable client_version is reported
    // even when the platform is wrong too.
    const std::int32_t platform = body.Int32("platform_id");
    const std::string version = body.String("client_version");
    if (platform != kPlatformId) throw ApiError(ResultCode::ParameterError, "Unknown platform");
    if (!ClientVersionAtLeast(version, context.state.options.minimumClientVersion))
        throw ApiError(ResultCode::ClientVersionNotSupported, "This client version is no longer supported");
}

// Register and Authenticate both finish here, so a new account and a returning one get their
// session in the same two reply fields.
void ReplySession(RequestContext& context, const IssuedSession& session) {
    context.reply["token"] = session.token;
    context.reply["session_id"] = session.sessionId;
}

}  // namespace

// Takes no credentials from the client: the device id and the password are drawn here and sent
// back with the user id. The client has to keep all three, since Authenticate asks for them again.
void Register(RequestContext& context) {
    CheckClient(context);
    ServerState& state = context.state;
    const std::string deviceId = RandomToken();
    const std::string password = RandomToken();
    // The account comes first because its user id is the key under which the player record is
    // inserted.
    const std::int64_t userId = state.accounts.CreateAccount(deviceId, password, context.now);
    state.players.Insert(userId, CreateNewPlayer(state.catalogue, context.now, RandomGuid(), state.options.newPlayerLoadout), context.now);

    context.reply["user_id"] = userId;
    context.reply["password"] = password;
    context.reply["device_id"] = deviceId;
    ReplySession(context, state.accounts.CreateSession(userId, context.now));
}

void Authenticate(RequestContext& context) {
    const BodyReader body = context.Body();
    const std::int64_t userId = body.Int64("user_id");
    const std::string deviceId = body.String("device_id");
    const std::string password = body.String("password");
    // The client check runs before the credentials are looked at, so an outdated client with a
    // wrong password is told about its version, not about the password.
    CheckClient(context);
    // An unknown user id, a wrong device id and a wrong password all end in the same refusal.
    if (!context.state.accounts.VerifyCredentials(userId, deviceId, password))
        throw ApiError(ResultCode::InvalidCredentials, "Unknown account or wrong credentials");
    ReplySession(context, context.state.accounts.CreateSession(userId, context.now));
}

void Heartbeat(RequestContext&) {
    // The router has already validated the token and refreshed the session.
}

void GameDataToken(RequestContext& context) {
    ServerState& state = context.state;
    // The path is joined on without a separator, so baseUrl has to end in a slash.
    context.reply["url"] = state.baseUrl + "game-data";
    // Reads context.session directly, so this handler depends on its table entry asking for a
    // session. The expiry is an absolute time: at now 1000 with catalogueTokenSeconds 300 the
    // token runs until 1300.
    context.reply["token"] = state.accounts.IssueCatalogueToken(context.session->sessionId,
                                                                context.now + state.options.catalogueTokenSeconds);
}

void UserData(RequestContext& context) {
    ServerState& state = context.state;
    const std::int64_t userId = context.UserId();
    PlayerRecord player = state.players.Load(userId);

    nlohmann::json daily = state.players.LoadDailyState(userId);
    DailyRewardTrack track(state.catalogue, daily, state.draws);
    // Refresh brings the daily state up to the current time through the track, so it has to come
    // before both the save and the brief record below.
    track.Refresh(context.now);
    state.players.SaveDailyState(userId, daily);

    // A copy of the record: the two fields added below go out in the reply and are not written to
    // the stored player.
    nlohmann::json record = player.Json();
    record["daily_reward_brief"] = track.BriefRecord();
    const std::int64_t age = context.now - state.accounts.CreatedAt(userId);
    // The age in seconds is held to the range of a 32-bit integer: a creation time 5 seconds ahead
    // of now gives -5 and is sent as 0.
    record["account_age"] = std::clamp<std::int64_t>(age, 0, std::numeric_limits<std::int32_t>::max());
    context.reply["user_data"] = std::move(record);
}

void UpdateLegal(RequestContext& context) {
    const BodyReader body = context.Body();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // All five fields are read before the player is loaded, so one bad value leaves the stored
    // choices as they were.
    nlohmann::json legal = {{"tos_version", body.Int32InRange("tos", 0, kMax)},
                            {"pp_version", body.Int32InRange("pp", 0, kMax)},
                            {"eula_version", body.Int32InRange("eula", 0, kMax)},
                            {"allow_personalization", body.Bool("personalization")},
                            {"allow_sharing", body.Bool("sharing")}};
    PlayerRecord player = context.state.players.Load(context.UserId());
    // Replaces the whole legal object, so nothing from an earlier acceptance is merged in.
    player.Json()["legal"] = std::move(legal);
    context.state.players.Save(context.UserId(), player);
}

void SetPushToken(RequestContext& context) {
    context.state.accounts.SetPushToken(context.UserId(), context.Body().String("push_token"));
}

void LinkVosk(RequestContext& context) {
    const BodyReader body = context.Body();
    std::string zanit = body.String("zanit");
    body.String("session_token");  // cannot be checked offline; its presence and type still are
    if (!IsGuid(zanit)) throw ApiError(ResultCode::ParameterError, "Parameter 'zanit' must be a GUID");
    // Stored in lower case, so one GUID has one spelling: "AB12..." becomes "ab12...". The
    // unsigned char parameter matters because std::tolower is undefined for negative values.
    std::transform(zanit.begin(), zanit.end(), zanit.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    PlayerRecord player = context.state.players.Load(context.UserId());
    // Sets this one member and leaves others under "vosk" alone; the object is created when the
    // record has none.
    player.Json()["vosk"]["zanit"] = zanit;
    context.state.players.Save(context.UserId(), player);
}

}  // namespace Quor::DevServer::Handlers
