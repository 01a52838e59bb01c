// The test-only failure switch that end-to-end tests use.

#include "devserver/failure_rules.h"
#include "devserver/server_fixture.h"

#include <chrono>

namespace Quor::DevServer::Testing {
namespace {

using FailureRulesTest = ServerFixture;

TEST_F(FailureRulesTest, AnswersTheChosenCodeForThatPathOnly) {
    // Where the switch is not allowed no rule can be set, so the test is skipped and does not
    // fail.
    if (!FailureRules::Allowed()) GTEST_SKIP() << "release build";
    const std::pair<FailureKind, int> cases[] = {
        {FailureKind::Fail, 3000},
        {FailureKind::ClientVersionNotSupported, 2010},
        {FailureKind::InvalidCredentials, 2101},
    };
    for (const auto& [kind, code] : cases) {
        // The three rounds set rules for the same path without clearing in between, so a new rule
        // has to replace the one before it.
        ASSERT_TRUE(server->Failures().Set("game/auth/register", {kind}));
        const auto reply = RegisterAccount(*client);
        EXPECT_EQ(reply["code"], code);
        // An injected failure still carries the server time, like an ordinary reply.
        EXPECT_TRUE(reply.contains("uts"));
    }
    // Login needs the register path, which the last rule would still refuse.
    server->Failures().ClearAll();
    const std::string token = Login();
    ASSERT_TRUE(server->Failures().Set("game/auth/user-data", {FailureKind::Fail}));
    EXPECT_EQ(Call("game/auth/heartbeat", token)["code"], 1000);
    EXPECT_EQ(Call("game/auth/user-data", token)["code"], 3000);
}

TEST_F(FailureRulesTest, LimitedRulesRunOut) {
    if (!FailureRules::Allowed()) GTEST_SKIP() << "release build";
    // The second field is how many requests the rule applies to: two fail and the third is
    // answered normally.
    ASSERT_TRUE(server->Failures().Set("game/auth/register", {FailureKind::Fail, 2}));
    EXPECT_EQ(RegisterAccount(*client)["code"], 3000);
    EXPECT_EQ(RegisterAccount(*client)["code"], 3000);
    EXPECT_EQ(RegisterAccount(*client)["code"], 1000);
}

TEST_F(FailureRulesTest, CatalogueDownloadCanFail) {
    if (!FailureRules::Allowed()) GTEST_SKIP() << "release build";
    const std::string token = Login();
    const std::string catalogueToken = Call("game/auth/game-data-token", token)["token"];
    // The rule's path has no leading slash, although the request below is made to "/game-data".
    ASSERT_TRUE(server->Failures().Set("game-data", {FailureKind::Fail, 1}));
    EXPECT_EQ(nlohmann::json::parse(client->Get("/game-data", token + "." + catalogueToken))["code"], 3000);
    // The same token works on the second try, so a failed download does not use it up.
    EXPECT_TRUE(nlohmann::json::parse(client->Get("/game-data", token + "." + catalogueToken)).contains("resources"));
}

TEST_F(FailureRulesTest, StallOutlastsTheClientTimeoutThenAnswersNormally) {
    if (!FailureRules::Allowed()) GTEST_SKIP() << "release build";
    ASSERT_TRUE(server->Failures().Set("game/auth/register",
                                       {FailureKind::Stall, 1, std::chrono::milliseconds(600)}));
    // Shorter than the stall of 600 ms, so the client gives up first and reports a transport
    // error, not a reply code.
    client->SetReadTimeoutMs(200);
    EXPECT_TRUE(RegisterAccount(*client).contains("transport"));
    // A new client has a new connection and the usual timeout; the rule was good for one request
    // and is spent.
    client = std::make_unique<ApiClient>(server->Port());
    EXPECT_EQ(RegisterAccount(*client)["code"], 1000);
}

TEST_F(FailureRulesTest, StopReleasesAStalledRequest) {
    if (!FailureRules::Allowed()) GTEST_SKIP() << "release build";
    ASSERT_TRUE(server->Failures().Set("game/auth/register",
                                       {FailureKind::Stall, -1, std::chrono::milliseconds(60'000)}));
    // The client leaves after 100 ms while the server still holds the request, which is the state
    // Stop has to cope with.
    client->SetReadTimeoutMs(100);
    EXPECT_TRUE(RegisterAccount(*client).contains("transport"));
    server->Stop();  // returns instead of waiting out the minute
    EXPECT_FALSE(server->IsRunning());
}

}  // namespace
}  // namespace Quor::DevServer::Testing
