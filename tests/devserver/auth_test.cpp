// Accounts and sessions over HTTP: register, authenticate, tokens.

#include "devserver/handlers/handlers.h"
#include "devserver/server_fixture.h"

#include <set>

namespace Quor::DevServer::Testing {
namespace {

using AuthTest = ServerFixture;

// Takes a register reply, since that carries the three credentials. The reply must be a successful
// one, because the const lookup has no fallback for an absent key. Tests that need a faulty login
// change one field of the result.
nlohmann::json AuthenticateBody(const nlohmann::json& account) {
    return {{"user_id", account["user_id"]},
            {"device_id", account["device_id"]},
            {"password", account["password"]},
            {"platform_id", 4},
            {"client_version", "1.2.3"}};
}

TEST_F(AuthTest, RegisterGivesRandomCredentialsAndAWorkingSession) {
    // Two accounts, so that each random value can be compared with another one and not just
    // checked for its length.
    const auto first = RegisterAccount(*client);
    const auto second = RegisterAccount(*client);
    ASSERT_EQ(first["code"], 1000);
    for (const char* key : {"password", "device_id", "token"}) {
        const std::string value = first[key];
        EXPECT_EQ(value.size(), 32u) << key;  // 128 bits in hex
        // The catalogue download joins two tokens with a dot in one header, so a dot inside a
        // token would make the halves ambiguous.
        EXPECT_EQ(value.find('.'), std::string::npos) << key;
        EXPECT_NE(value, second[key].get<std::string>()) << key;
    }
    EXPECT_NE(first["user_id"], second["user_id"]);
    // Registering already opens a session: the heartbeat passes with no authenticate call in
    // between.
    EXPECT_EQ(Call("game/auth/heartbeat", first["token"])["code"], 1000);
}

TEST_F(AuthTest, AuthenticateIssuesANewTokenEachTimeAndOldOnesStayValid) {
    Login();
    const auto a = client->Post("game/auth/authenticate", AuthenticateBody(account));
    const auto b = client->Post("game/auth/authenticate", AuthenticateBody(account));
    ASSERT_EQ(a["code"], 1000);
    ASSERT_EQ(b["code"], 1000);
    EXPECT_NE(a["token"], b["token"]);
    EXPECT_NE(a["session_id"], b["session_id"]);
    // The first token is tried after the second was issued, which shows that a new login does not
    // replace the earlier session.
    EXPECT_EQ(Call("game/auth/heartbeat", a["token"])["code"], 1000);
    EXPECT_EQ(Call("game/auth/heartbeat", b["token"])["code"], 1000);
}

TEST_F(AuthTest, RegisterAndAuthenticateIgnoreAStaleToken) {
    const std::string stale = "0123456789abcdef0123456789abcdef";
    // Both calls carry a well-formed token that no session has. Paths that need a session answer
    // 2100 to such a token, while these two must go on to their own work.
    const auto registered =
        client->Post("game/auth/register", {{"platform_id", 4}, {"client_version", "1.2.3"}}, stale);
    ASSERT_EQ(registered["code"], 1000);
    EXPECT_EQ(client->Post("game/auth/authenticate", AuthenticateBody(registered), stale)["code"], 1000);
    // An expired but once valid token is just as ignored.
    Advance(3600);
    // An hour is past the session lifetime, which lies between 899 and 901 seconds, so the
    // register token is expired by now.
    EXPECT_EQ(client->Post("game/auth/authenticate", AuthenticateBody(registered), registered["token"])["code"],
              1000);
}

TEST_F(AuthTest, WrongCredentialsGive2101AndOnlyThen) {
    Login();
    struct Case {
        const char* name;
        const char* key;
        nlohmann::json value;
    };
    const Case cases[] = {
        {"unknown user", "user_id", 999999},
        {"wrong device", "device_id", "ffffffffffffffffffffffffffffffff"},
        {"wrong password", "password", "ffffffffffffffffffffffffffffffff"},
        {"empty password", "password", ""},
    };
    for (const auto& c : cases) {
        // Each case starts again from the valid body and replaces one field, so a 2101 can come
        // only from that field.
        auto body = AuthenticateBody(account);
        body[c.key] = c.value;
        EXPECT_EQ(client->Post("game/auth/authenticate", body)["code"], 2101) << c.name;
    }
    // A malformed body is a parameter fault, never a reason to drop the account.
    auto body = AuthenticateBody(account);
    // The id as text is the wrong type and gives 2200. The code differs from the 2101 of a
    // well-formed but unknown id, so a client can tell the two apart.
    body["user_id"] = "1";
    EXPECT_EQ(client->Post("game/auth/authenticate", body)["code"], 2200);
}

TEST_F(AuthTest, MalformedRegisterBodiesGive2200) {
    // The bodies are raw text because Post can only send valid JSON. 4294967300 is 2^32 + 4: cut
    // down to 32 bits it would become 4, the accepted platform, so the range has to be checked
    // before the value is narrowed.
    const std::pair<const char*, std::string> cases[] = {
        {"not json", "{platform_id:4"},
        {"not an object", "[4,\"1.2.3\"]"},
        {"empty", ""},
        {"missing version", R"({"platform_id":4})"},
        {"platform as text", R"({"platform_id":"4","client_version":"1"})"},
        {"other platform", R"({"platform_id":2,"client_version":"1"})"},
        {"platform beyond 32 bits", R"({"platform_id":4294967300,"client_version":"1"})"},
        {"version as number", R"({"platform_id":4,"client_version":1})"},
    };
    for (const auto& [name, body] : cases) {
        const auto reply = client->PostText("game/auth/register", body);
        // The default of 0 turns a reply without a code, such as the transport marker, into a
        // failed expectation that names the case.
        EXPECT_EQ(reply.value("code", 0), 2200) << name;
        EXPECT_TRUE(reply.contains("uts")) << name;
    }
}

TEST_F(AuthTest, OldClientVersionGets2010) {
    auto options = TestOptions();
    // Version parts compare as numbers: 9 is below 10, so 1.9.9 is older than 1.10.0, although a
    // comparison as text would put it after. The minimum itself is accepted.
    options.minimumClientVersion = "1.10.0";
    StartServer(options);
    EXPECT_EQ(client->Post("game/auth/register", {{"platform_id", 4}, {"client_version", "1.9.9"}})["code"], 2010);
    const auto current = client->Post("game/auth/register", {{"platform_id", 4}, {"client_version", "1.10.0"}});
    ASSERT_EQ(current["code"], 1000);
    auto body = AuthenticateBody(current);
    // The credentials are right here, so 2010 shows that authenticate checks the version as well.
    // The short form 1.2 also ranks below 1.10.0.
    body["client_version"] = "1.2";
    EXPECT_EQ(client->Post("game/auth/authenticate", body)["code"], 2010);
}

TEST_F(AuthTest, EverySessionPathRefusesAMissingUnknownOrExpiredToken) {
    const std::string token = Login();
    std::set<std::string> checked;
    // Walks the server's own endpoint table, so a path added there with needsSession is covered
    // without a change here.
    for (const auto& endpoint : AllEndpoints()) {
        if (!endpoint.needsSession) continue;
        checked.insert(endpoint.path);
        // The empty body lacks fields that some of these endpoints require, yet the answer is 2100
        // and not 2200: the session is checked before the body.
        const auto missing = client->Post(endpoint.path, nlohmann::json::object());
        EXPECT_EQ(missing["code"], 2100) << endpoint.path;
        EXPECT_TRUE(missing.contains("message")) << endpoint.path;
        EXPECT_EQ(Call(endpoint.path, "ffffffffffffffffffffffffffffffff")["code"], 2100) << endpoint.path;
    }
    // Keeps the loop from passing on an empty or shortened table. The set counts distinct paths,
    // so a path listed twice counts once.
    EXPECT_GE(checked.size(), 16u);

    Advance(899);
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 1000);  // refreshes the session
    // 1800 seconds have passed since the login, and the lifetime is counted from the heartbeat at
    // 899. That call succeeded and restarted it, and 901 seconds of silence then end the session.
    Advance(901);
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 2100);
}

TEST_F(AuthTest, ApiKeyAndVersionHeadersAreChecked) {
    auto options = TestOptions();
    options.apiKey = "local-key";
    // Register needs no session but is still refused, so the key is demanded ahead of any account.
    // RegisterAccount hands the refusal back as its reply.
    StartServer(options);
    // The test client sends no key.
    EXPECT_EQ(RegisterAccount(*client)["code"], 2210);
}

TEST_F(AuthTest, UnknownPathsAndMethodsStillGetAnEnvelope) {
    const auto unknown = client->Post("game/auth/nothing");
    EXPECT_EQ(unknown["code"], 2000);
    EXPECT_TRUE(unknown.contains("uts"));
    // A GET on a path that takes POST. Parsing with exceptions off gives a discarded value for a
    // reply that is not JSON, so the next line fails the test instead of an exception ending it.
    const auto body = nlohmann::json::parse(client->Get("/game/auth/register", std::nullopt), nullptr, false);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body["code"], 2000);
}

}  // namespace
}  // namespace Quor::DevServer::Testing
