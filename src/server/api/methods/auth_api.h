#pragma once
// Account and session endpoints: register, authenticate, catalogue token,
// player record, heartbeat, account-service link, push token, legal consent.

#include "engine/json/guid.h"
#include "server/api/pending_request.h"
#include "server/data/user_data.h"

#include <cstdint>
#include <string>

namespace Quor::GameApi::Methods {

class AuthApi {
public:
    AuthApi() = delete;

    class RegisterResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        // The account the device keeps is all here: user id, device id,
        // password and session token, none missing or empty.
        bool HasAccount() const;
        std::int64_t userId = 0;     // "user_id"
        std::string password;        // "password": the device account's secret
        std::string deviceId;        // "device_id"
        std::string token;           // "token": the session token
        std::int64_t sessionId = 0;  // "session_id"
    };
    class AuthenticateResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        // The reply carries a session token.
        bool HasSession() const { return !token.empty(); }
        std::string token;           // "token"
        std::int64_t sessionId = 0;  // "session_id"
    };
    class GetGameDataTokenResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::string gameDataUrl;          // "url": absolute catalogue address
        std::string gameDataAccessToken;  // "token"
    };
    class GetGameDataResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::string gameData;  // "game_data": the catalogue document as text
    };
    class GetUserDataResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::UserData userData;  // "user_data"
    };
    class LinkVoskResponse : public Response {
    public:
        using Response::Response;
    };
    class HeartbeatResponse : public Response {
    public:
        using Response::Response;
    };
    class SetPushTokenResponse : public Response {
    public:
        using Response::Response;
    };
    class UpdateLegalResponse : public Response {
    public:
        using Response::Response;
    };

    static PendingRequest<RegisterResponse> Register(std::int32_t platformId, std::string clientVersion);
    static PendingRequest<AuthenticateResponse> Authenticate(std::int64_t userId, std::string deviceId,
                                                             std::string password, std::int32_t platformId,
                                                             std::string clientVersion);
    static PendingRequest<GetGameDataTokenResponse> GetGameDataToken();
    // Not used by the launch: the catalogue is downloaded from its URL.
    static PendingRequest<GetGameDataResponse> GetGameData();
    static PendingRequest<GetUserDataResponse> GetUserData();
    static PendingRequest<LinkVoskResponse> LinkVosk(const Engine::Guid& zanit, std::string sessionToken);
    static PendingRequest<HeartbeatResponse> Heartbeat();
    static PendingRequest<SetPushTokenResponse> SetPushToken(std::string pushToken);
    static PendingRequest<UpdateLegalResponse> UpdateLegal(std::int32_t tosVersion, std::int32_t ppVersion,
                                                           std::int32_t eulaVersion, bool allowPersonalization,
                                                           bool allowThirdPartySharing);
};

}  // namespace Quor::GameApi::Methods
