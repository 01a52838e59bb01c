// Logging in, the session token header and the base URL, from the game's
// queue to the local game server and back.

#include "e2e/server/e2e_fixture.h"

#include "server/api/methods/auth_api.h"

namespace QuorTest::E2e {
namespace {

using Quor::GameApi::ResponseCode;
using Quor::GameApi::Methods::AuthApi;

using E2eSessionTest = ServerE2eTest;

// Follows a session from the client to the local server and back: opened by register or
// authenticate, kept by heartbeats, and lost by a reset, idle time or a token that does not fit.
// Heartbeat is the usual probe, because the server accepts it only with a valid session token. The
// fixture's Register leaves the client ready to send; any other change of token needs
// SetSessionToken. Advance moves time forward, so idle periods cost no real waiting.
TEST_F(E2eSessionTest, RegisterThenAuthenticateOpensASessionTheHeartbeatKeeps) {
    const RegisterResponse account = Register();
    EXPECT_GT(account.userId, 0);
    EXPECT_FALSE(account.password.empty());
    EXPECT_FALSE(account.deviceId.empty());
    EXPECT_FALSE(account.token.empty());
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
    // The client counts its session active for 270 s after a send; the server keeps it longer.
    Advance(299);
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);

    // A relaunch: the old token is still set when authenticate goes out.
    auto login = Call(AuthApi::Authenticate(account.userId, account.deviceId, account.password, kPlatformId,
                                            kClientVersion));
    ASSERT_TRUE(login.reply) << static_cast<int>(login.Code());
    EXPECT_FALSE(login.reply->token.empty());
    EXPECT_NE(login.reply->token, account.token) << "a new token per authenticate";
    // Until this call the client still holds the old token, and the last heartbeat would say
    // nothing about the new one.
    client->SetSessionToken(login.reply->token);
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
}

TEST_F(E2eSessionTest, AuthenticateWithAWrongPasswordIsInvalidCredentials) {
    const RegisterResponse account = Register();
    // Only the password differs from the account just made, so the refusal can be put down to it
    // alone.
    auto login = Call(AuthApi::Authenticate(account.userId, account.deviceId, account.password + "x", kPlatformId,
                                            kClientVersion));
    EXPECT_EQ(login.Code(), ResponseCode::InvalidCredentials);
}

TEST_F(E2eSessionTest, NoTokenIsSentBeforeSetSessionTokenNorAfterReset) {
    // The stand-in refuses a session path without "X-Quor-Token" with its envelope.
    auto before = Call(AuthApi::Heartbeat());
    ASSERT_TRUE(before.failure);
    EXPECT_EQ(before.failure->responseCode, ResponseCode::AuthorizationError);
    EXPECT_FALSE(before.failure->message.empty());
    EXPECT_TRUE(before.failure->utcTimestamp.has_value());

    Register();
    // A success between two refusals of the same call shows that having the token, and then losing
    // it in Reset, makes the difference.
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);

    client->Reset();
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::AuthorizationError);
}

TEST_F(E2eSessionTest, ARequestQueuedBeforeLoginCarriesTheTokenSetBeforeItsSend) {
    // Stays empty until one of the heartbeat's listeners runs. Both write to it, so a refusal also
    // ends the wait and its code appears in the failed comparison.
    std::optional<ResponseCode> heartbeat;
    // Sent directly and not through the fixture's Register, so that the heartbeat can be queued
    // before any frame has run.
    AuthApi::Register(kPlatformId, kClientVersion)
        .SetCallback([&](const AuthApi::RegisterResponse& reply) { client->SetSessionToken(reply.token); })
        .Send(*client);
    // The client has no token yet. This succeeds only because the register reply is dispatched
    // first, its callback sets the token, and the token is read when the heartbeat is sent, not
    // when it is queued.
    AuthApi::Heartbeat()
        .SetCallback([&](const AuthApi::HeartbeatResponse& reply) { heartbeat = reply.responseCode; })
        .SetErrorHandler([&](const Quor::GameApi::Request&, const Quor::GameApi::Response& reply) {
            heartbeat = reply.responseCode;
            return Quor::GameApi::ErrorHandlerResult::Handled;
        })
        .Send(*client);
    PumpUntil([&] { return heartbeat.has_value(); });
    EXPECT_EQ(heartbeat, ResponseCode::Success);
}

TEST_F(E2eSessionTest, TheServerRefusesTokensThatAreNotAValidSession) {
    Register();
    // A real token issued by the same server for another purpose, which must not open a session
    // path.
    const std::string catalogueToken = Call(AuthApi::GetGameDataToken()).reply.value().gameDataAccessToken;
    const std::string validToken = sessionToken;

    struct Case {
        const char* name;
        std::string token;
        std::int64_t idleSeconds;
    };
    // The idle row has to stay last, because it ages the session by 24 * 3600 = 86400 seconds. It
    // uses the correct token, so only the idle time can cause the refusal.
    const Case cases[] = {
        {"unknown token", "0123456789abcdef0123456789abcdef", 0},
        {"the catalogue token", catalogueToken, 0},
        {"the session token with a suffix", validToken + "0", 0},
        {"an idle session", validToken, 24 * 3600},
    };
    for (const auto& c : cases) {
        Advance(c.idleSeconds);
        client->SetSessionToken(c.token);
        auto heartbeat = Call(AuthApi::Heartbeat());
        ASSERT_TRUE(heartbeat.failure) << c.name;
        EXPECT_EQ(heartbeat.failure->responseCode, ResponseCode::AuthorizationError) << c.name;
    }
}

TEST_F(E2eSessionTest, RegisterIgnoresAStaleToken) {
    // Register has to work for a client that still carries a dead token; the heartbeat below then
    // shows that the new token took its place.
    client->SetSessionToken("0123456789abcdef0123456789abcdef");
    const RegisterResponse account = Register();
    EXPECT_GT(account.userId, 0);
    EXPECT_EQ(Call(AuthApi::Heartbeat()).Code(), ResponseCode::Success);
}

TEST_F(E2eSessionTest, BaseUrlsResolveWithAndWithoutATrailingSlash) {
    std::string root = server->BaseUrl();  // "http://127.0.0.1:<port>/"
    // Dropping the final slash lets each row spell out its own ending.
    root.pop_back();
    struct Case {
        std::string base;
        ResponseCode expected;
    };
    const Case cases[] = {
        {root + "/", ResponseCode::Success},
        {root, ResponseCode::Success},
        // Without the slash the last segment is replaced: "/game/auth/register".
        {root + "/v1", ResponseCode::Success},
        // With it the path is kept: "/v1/game/auth/register", which this server does not serve.
        {root + "/v1/", ResponseCode::ClientError},
    };
    for (const auto& c : cases) {
        // Each base URL gets a client of its own, and the fixture's client is left alone. Register
        // suits this because it needs no session token.
        auto handler = MakeClient(c.base);
        auto reply = Call(*handler, AuthApi::Register(kPlatformId, kClientVersion));
        EXPECT_EQ(reply.Code(), c.expected) << c.base;
        if (c.expected != ResponseCode::Success) {
            ASSERT_TRUE(reply.failure) << c.base;
            // The text shows that the server itself answered and did not know the path, which sets
            // this apart from a failure to connect.
            EXPECT_EQ(reply.failure->message, "Unknown endpoint") << c.base;
        }
    }
}

}  // namespace
}  // namespace QuorTest::E2e
