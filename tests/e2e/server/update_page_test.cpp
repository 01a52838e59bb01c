// The update page the update popup opens: the base URL's text followed by
// "/update/android" or "/update/ios", joined as plain text.

#include "e2e/server/e2e_fixture.h"

namespace QuorTest::E2e {
namespace {

using E2eUpdatePageTest = ServerE2eTest;

TEST_F(E2eUpdatePageTest, TheServerServesThePageAtTheJoinedAddress) {
    std::string root = server->BaseUrl();  // ends in "/", so the joined address has "//update/..."
    root.pop_back();
    for (const std::string& base : {server->BaseUrl(), root}) {
        for (const char* platform : {"/update/android", "/update/ios"}) {
            const std::string url = base + platform;
            std::optional<Engine::Http::Result> result;
            client->HttpClient().Get(url, {}, [&](Engine::Http::Result&& received) { result = std::move(received); });
            PumpUntil([&] { return result.has_value(); });
            ASSERT_TRUE(result && result->transportOk) << url;
            EXPECT_EQ(result->status, 200) << url;
            EXPECT_NE(result->body.find("update"), std::string::npos) << url << ": " << result->body;
        }
    }
}

}  // namespace
}  // namespace QuorTest::E2e
