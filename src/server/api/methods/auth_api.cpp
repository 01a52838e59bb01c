/*
 * Builds the account, session and user-data requests and reads their replies. Each call returns an
 * unsent pending request whose template argument fixes the reply type, and that type's ReadMembers
 * later picks the keys out of the JSON. Register yields the user id, device id and password that
 * Authenticate takes on later sign-ins, and both replies carry a token and a session id. Calls
 * without parameters send a route alone.
 */
#include "server/api/methods/auth_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

using Engine::Json::Field;

void AuthApi::RegisterResponse::ReadMembers(const Engine::Json::Value& reply) {
    // Here and in the readers below, the base part is read before the endpoint's own keys, so the
    // members common to replies are filled as well.
    Response::ReadMembers(reply);
    Field(reply, "user_id", userId);
    Field(reply, "password", password);
    Field(reply, "device_id", deviceId);
    Field(reply, "token", token);
    Field(reply, "session_id", sessionId);
}

// True only when the reply brought all four values. A user id of 0, the mark of none, fails it
// even if the strings are set; the session id is not tested, so a reply without one still counts.
bool AuthApi::RegisterResponse::HasAccount() const {
    return userId != 0 && !deviceId.empty() && !password.empty() && !token.empty();
}

void AuthApi::AuthenticateResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "token", token);
    Field(reply, "session_id", sessionId);
}

void AuthApi::GetGameDataTokenResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    // The generic keys "url" and "token" are stored under game-data names; this token is a
    // separate member from the one that Register and Authenticate return.
    Field(reply, "url", gameDataUrl);
    Field(reply, "token", gameDataAccessToken);
}

void AuthApi::GetGameDataResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "game_data", gameData);
}

void AuthApi::GetUserDataResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "user_data", userData);
}

// The string is taken by value and moved into the body, so a caller's own variable is left intact
// unless it is moved in.
PendingRequest<AuthApi::RegisterResponse> AuthApi::Register(std::int32_t platformId, std::string clientVersion) {
    Parameters body;
    body.Add("platform_id", platformId);
    body.Add("client_version", std::move(clientVersion));
    return PendingRequest<RegisterResponse>(Request("game/auth/register", std::move(body)));
}

// Device id and password are neighbours of the same type, so swapped arguments would still
// compile; keep the order at each call.
PendingRequest<AuthApi::AuthenticateResponse> AuthApi::Authenticate(std::int64_t userId, std::string deviceId,
                                                                    std::string password, std::int32_t platformId,
                                                                    std::string clientVersion) {
    Parameters body;
    body.Add("user_id", userId);
    body.Add("device_id", std::move(deviceId));
    body.Add("password", std::move(password));
    body.Add("platform_id", platformId);
    body.Add("client_version", std::move(clientVersion));
    return PendingRequest<AuthenticateResponse>(Request("game/auth/authenticate", std::move(body)));
}

PendingRequest<AuthApi::GetGameDataTokenResponse> AuthApi::GetGameDataToken() {
    return PendingRequest<GetGameDataTokenResponse>(Request("game/auth/game-data-token"));
}

PendingRequest<AuthApi::GetGameDataResponse> AuthApi::GetGameData() {
    return PendingRequest<GetGameDataResponse>(Request("game/auth/game-data"));
}

PendingRequest<AuthApi::GetUserDataResponse> AuthApi::GetUserData() {
    return PendingRequest<GetUserDataResponse>(Request("game/auth/user-data"));
}

// The id goes into the body as a Guid, and Parameters takes care of its form; the session token is
// moved in as given.
PendingRequest<AuthApi::LinkVoskResponse> AuthApi::LinkVosk(const Engine::Guid& zanit, std::string sessionToken) {
    Parameters body;
    body.Add("zanit", zanit);
    body.Add("session_token", std::move(sessionToken));
    return PendingRequest<LinkVoskResponse>(Request("game/auth/link-vosk", std::move(body)));
}

PendingRequest<AuthApi::HeartbeatResponse> AuthApi::Heartbeat() {
    return PendingRequest<HeartbeatResponse>(Request("game/auth/heartbeat"));
}

PendingRequest<AuthApi::SetPushTokenResponse> AuthApi::SetPushToken(std::string pushToken) {
    Parameters body;
    body.Add("push_token", std::move(pushToken));
    return PendingRequest<SetPushTokenResponse>(Request("game/auth/set-push-token", std::move(body)));
}

// Three integers are followed by two flags, so a mix-up within either group compiles unnoticed.
// The order is terms of service, privacy policy, licence agreement, then personalization and
// sharing. All five values are sent on each call, so a caller changing one must supply the others
// too.
PendingRequest<AuthApi::UpdateLegalResponse> AuthApi::UpdateLegal(std::int32_t tosVersion, std::int32_t ppVersion,
                                                                  std::int32_t eulaVersion, bool allowPersonalization,
                                                                  bool allowThirdPartySharing) {
    Parameters body;
    body.Add("tos", tosVersion);
    body.Add("pp", ppVersion);
    body.Add("eula", eulaVersion);
    body.Add("personalization", allowPersonalization);
    body.Add("sharing", allowThirdPartySharing);
    return PendingRequest<UpdateLegalResponse>(Request("game/auth/update-legal", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
