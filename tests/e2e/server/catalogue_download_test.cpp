// The catalogue download as the launch makes it: a token from the local game
// server, a plain GET with one "authorization" header, and the parse.

#include "e2e/server/e2e_fixture.h"

#include "server/api/methods/auth_api.h"
#include "server/api/reply_reader.h"
#include "server/data/game_data.h"

#include <fstream>
#include <sstream>

namespace QuorTest::E2e {
namespace {

using Quor::GameApi::Response;
using Quor::GameApi::ResponseCode;
using Quor::GameApi::DataObjects::GameData;
using Quor::GameApi::Methods::AuthApi;

// Reads in binary mode, so the comparison with the download sees the exact bytes. A file that
// cannot be opened gives an empty string, not an error.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

using E2eCatalogueDownloadTest = ServerE2eTest;

// Walks the chain in the order it depends on: registering sets sessionToken, which the token call
// needs, and that reply supplies both the address and the second half of the header.
TEST_F(E2eCatalogueDownloadTest, TheAuthorizedDownloadIsTheShippedCatalogueAndParses) {
    Register();
    auto issued = Call(AuthApi::GetGameDataToken());
    ASSERT_TRUE(issued.reply) << static_cast<int>(issued.Code());
    const std::string& url = issued.reply->gameDataUrl;
    const std::string& catalogueToken = issued.reply->gameDataAccessToken;
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(url.rfind(server->BaseUrl(), 0), 0u) << "an absolute address on this server: " << url;
    EXPECT_EQ(catalogueToken.find('.'), std::string::npos) << "joined with '.' in the header";

    // The session token comes first and the catalogue token second; the next test sends the halves
    // swapped and expects a refusal.
    const std::string body = Get(url, sessionToken + "." + catalogueToken);
    EXPECT_EQ(body, FileText(Quor::DevServer::DefaultCataloguePath()));
    // The parse gives null for a body that is no catalogue, so the pointer is asserted before the
    // fields are read.
    const auto gameData = GameData::ConstructFromJson(body);
    ASSERT_TRUE(gameData);
    EXPECT_FALSE(gameData->Resources.empty());
    EXPECT_FALSE(gameData->Weapons.empty());
    EXPECT_FALSE(gameData->ChapterMode.chapters.empty());
    EXPECT_TRUE(gameData->Inventory.has_value());

    // The token stays usable for the launch, e.g. for a second download.
    EXPECT_EQ(Get(url, sessionToken + "." + catalogueToken), body);
}

TEST_F(E2eCatalogueDownloadTest, AWrongAuthorizationGetsAnEnvelopeThatIsNoCatalogue) {
    Register();
    auto issued = Call(AuthApi::GetGameDataToken());
    ASSERT_TRUE(issued.reply);
    const std::string url = issued.reply->gameDataUrl;
    const std::string catalogueToken = issued.reply->gameDataAccessToken;

    // Each case spoils one thing: a missing half, the wrong order, or a valid session token
    // followed by a catalogue token the server did not issue.
    const std::pair<const char*, std::string> cases[] = {
        {"session token only", sessionToken},
        {"halves swapped", catalogueToken + "." + sessionToken},
        {"unknown catalogue token", sessionToken + ".0123456789abcdef0123456789abcdef"},
    };
    for (const auto& [name, authorization] : cases) {
        const std::string body = Get(url, authorization);
        // Declared inside the loop, so a response code from the previous case cannot carry over
        // into this one.
        Response envelope;
        ASSERT_TRUE(Quor::GameApi::ReadReply(body, envelope)) << name << ": " << body;
        EXPECT_EQ(envelope.responseCode, ResponseCode::AuthorizationError) << name;
        // The same body is tried as a catalogue, since a refusal is also well-formed JSON and must
        // not pass for game data.
        EXPECT_EQ(GameData::ConstructFromJson(body), nullptr) << name << ": the launch restarts";
    }
}

}  // namespace
}  // namespace QuorTest::E2e
