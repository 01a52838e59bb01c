// The catalogue token and the download it authorises.

#include "devserver/server_fixture.h"

#include <fstream>
#include <sstream>
#include "scratch_path.h"

namespace Quor::DevServer::Testing {
namespace {

using CatalogueDownloadTest = ServerFixture;

std::string FileText(const char* path) {
    // Binary mode keeps line endings as they are on disk, since the text is compared byte for byte
    // with the download.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The path part of the absolute URL the server hands out.
std::string PathOf(const std::string& url) {
    const auto hostStart = url.find("//");
    return url.substr(url.find('/', hostStart + 2));
}

TEST_F(CatalogueDownloadTest, ValidAuthorizationGetsTheFileBytes) {
    const std::string token = Login();
    const auto issued = Call("game/auth/game-data-token", token);
    ASSERT_EQ(issued["code"], 1000);
    const std::string url = issued["url"];
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(url.rfind(server->BaseUrl(), 0), 0u) << "absolute URL on this server";
    const std::string catalogueToken = issued["token"];
    EXPECT_EQ(catalogueToken.find('.'), std::string::npos);

    const std::string expected = FileText(QUOR_DEVSERVER_TEST_CATALOGUE);
    // The header holds the session token, a dot and the catalogue token, in that order.
    EXPECT_EQ(client->Get(PathOf(url), token + "." + catalogueToken), expected);
    // Reusable within its lifetime.
    Advance(600);
    // The same pair works a second time, so a download does not use the token up. The 600 seconds
    // also stay inside the session's own lifetime, which no call has refreshed in between.
    EXPECT_EQ(client->Get(PathOf(url), token + "." + catalogueToken), expected);
}

TEST_F(CatalogueDownloadTest, WrongAuthorizationGetsA2100Envelope) {
    const std::string token = Login();
    const std::string catalogueToken = Call("game/auth/game-data-token", token)["token"];
    // A second session with a genuine catalogue token of its own. Pairing that token with the
    // first session must fail, which shows that a catalogue token is bound to the session that
    // asked for it.
    const std::string otherToken = Login();
    const std::string otherCatalogueToken = Call("game/auth/game-data-token", otherToken)["token"];

    // An absent optional sends no header at all, while the empty string sends one without content;
    // both have to be refused.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"no header", std::nullopt},
        {"empty", ""},
        {"session token only", token},
        {"catalogue token only", catalogueToken},
        {"halves swapped", catalogueToken + "." + token},
        {"unknown session", "ffffffffffffffffffffffffffffffff." + catalogueToken},
        {"unknown catalogue token", token + ".ffffffffffffffffffffffffffffffff"},
        {"another session's catalogue token", token + "." + otherCatalogueToken},
        {"extra part", token + "." + catalogueToken + ".x"},
    };
    for (const auto& [name, authorization] : cases) {
        const auto reply = nlohmann::json::parse(client->Get("/game-data", authorization), nullptr, false);
        ASSERT_TRUE(reply.is_object()) << name;
        EXPECT_EQ(reply["code"], 2100) << name;
        // The catalogue is itself a JSON object, so the object check alone would not notice it
        // being sent. Its "resources" key would give it away.
        EXPECT_FALSE(reply.contains("resources")) << name;
    }
}

TEST_F(CatalogueDownloadTest, CatalogueTokenExpires) {
    const std::string token = Login();
    const std::string catalogueToken = Call("game/auth/game-data-token", token)["token"];
    // Five steps of 800 seconds make 4000, each short enough for the heartbeat to keep the
    // session. The refusal below can then come only from the age of the catalogue token.
    for (int i = 0; i < 5; ++i) {  // keep the session alive past the catalogue token
        Advance(800);
        ASSERT_EQ(Call("game/auth/heartbeat", token)["code"], 1000);
    }
    const auto reply = nlohmann::json::parse(client->Get("/game-data", token + "." + catalogueToken));
    EXPECT_EQ(reply["code"], 2100);
}

TEST_F(CatalogueDownloadTest, ServerRefusesToStartOnABrokenCatalogue) {
    const std::string path = QuorTest::ScratchPath("broken_catalogue") + ".json";
    // One text that is cut off, one object without "resources" and one that is valid JSON but no
    // object. Start has to report each by returning false.
    for (const char* text : {"{\"resources\":[]", "{\"entities\":[]}", "[]"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the server reads it. Opening it again in the next round empties the file first.
        std::ofstream(path) << text;
        auto options = TestOptions();
        options.cataloguePath = path;
        DevServer broken(options);
        EXPECT_FALSE(broken.Start()) << text;
    }
    auto options = TestOptions();
    // Nothing is written to this path, so the server meets a catalogue that does not exist.
    options.cataloguePath = QuorTest::ScratchPath("missing_catalogue") + ".json";
    DevServer missing(options);
    EXPECT_FALSE(missing.Start());
}

TEST(ShippedCatalogue, GivesANewPlayerAnEquippedPrimaryWeaponAndFullEnergy) {
    // The catalogue path keeps its default here, unlike in the other tests, so this server loads
    // the catalogue it would use in normal operation.
    ServerOptions options;
    options.passwordStrength = PasswordHashStrength::Minimal;
    DevServer server(options);
    ASSERT_TRUE(server.Start());
    ApiClient client(server.Port());
    const std::string token = RegisterAccount(client)["token"];
    const auto inventory = client.Post("game/auth/user-data", nlohmann::json::object(), token)["user_data"]["inventory"];
    ASSERT_FALSE(inventory["slots"].empty());
    EXPECT_EQ(inventory["slots"][0]["id"], 1);
    // A slot names its item by uid, the weapon's own number, while the expectation is about the
    // rid, its kind. The loop translates one into the other, and 0 stays when no weapon matches,
    // which fails the check.
    int equippedRid = 0;
    for (const auto& weapon : inventory["weapons"])
        if (weapon["uid"] == inventory["slots"][0]["item"]) equippedRid = weapon["rid"];
    EXPECT_EQ(equippedRid, 4) << "the default primary weapon";
    ASSERT_FALSE(inventory["energies"].empty());
    EXPECT_GT(inventory["energies"][0]["amount"].get<int>(), 0);
}

}  // namespace
}  // namespace Quor::DevServer::Testing
