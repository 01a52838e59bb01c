// The player's tutorial flags across launches against the local server: a
// second weapon equipped completes its tutorial once, the flag is sent once,
// and the next launch's player record returns it.

#include "launch_fixture.h"

#include "devserver/storage/inbox_store.h"
#include "levels/tutorial_progress.h"
#include "server/api/methods/inbox_api.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/data/resource_models.h"
#include "server/equipment/gear_types.h"
#include "server/inventory/inventory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace LaunchTesting {
namespace {

using Quor::GameApi::Methods::InboxApi;
using Quor::GameApi::Methods::TutorialProgressionApi;

// The local server's catalogue: weapon 5 is a secondary weapon.
constexpr int kShotgun = 5;

class LaunchTutorialTest : public LaunchFixture {
protected:
    // Mails the player a shotgun and claims it; gives its uid.
    std::int64_t ClaimShotgun() {
        // The mailed item carries uid 0; the uid the player's copy really has is read from the
        // claim's reply.
        const nlohmann::json resources = nlohmann::json::array({{{"rid", kShotgun}, {"uid", 0}, {"tier", 1}, {"level", 1}}});
        Quor::DevServer::NewMessage message;
        message.title = "shotgun";
        // Published a minute ago and expiring in an hour, so the message is current while the test
        // runs.
        message.published = std::time(nullptr) - 60;
        message.expires = std::time(nullptr) + 3600;
        // The message keeps a pointer to the local JSON, which therefore has to live until
        // PostMessage has returned.
        message.resources = &resources;
        const std::int64_t messageId = server->PostMessage(Controller()->UserId(), message);
        std::int64_t uid = 0;
        bool claimed = false;
        InboxApi::ClaimMessage(messageId)
            .SetCallback([&](const InboxApi::ClaimMessageResponse& reply) {
                // The reply lists resources by base type; the cast picks out gear. Without any
                // gear uid stays 0, which the test rejects before it equips anything.
                for (const auto& resource : reply.resources)
                    if (auto gear = std::dynamic_pointer_cast<Quor::GameApi::DataObjects::GearResourceModel>(resource))
                        uid = gear->uid;
                claimed = true;
            })
            .Send(*Controller()->RequestHandler());
        EXPECT_TRUE(RunUntil([&] { return claimed; }));
        return uid;
    }
    // Sends the flags straight through the API. The ASSERT inside ends just this helper, so the
    // caller wraps it in ASSERT_NO_FATAL_FAILURE to stop the test too.
    void SaveOnServer(int flags) {
        bool saved = false;
        TutorialProgressionApi::SaveTutorialProgress(flags)
            .SetCallback([&](const TutorialProgressionApi::SaveTutorialProgressResponse&) { saved = true; })
            .Send(*Controller()->RequestHandler());
        ASSERT_TRUE(RunUntil([&] { return saved; }));
    }
};

TEST_F(LaunchTutorialTest, ASecondWeaponEquippedIsSavedOnceAndComesBackWithTheNextRecord) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    EXPECT_TRUE(Controller()->IsFirstPlay());
    ASSERT_NO_FATAL_FAILURE(SaveOnServer(1));  // the first play is over
    const std::int64_t shotgun = ClaimShotgun();
    ASSERT_NE(shotgun, 0);

    // The flag and the shotgun were both changed on the server, and the new process picks them up
    // with its player record.
    RestartProcess();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    EXPECT_EQ(Controller()->TutorialProgression(), 1);
    EXPECT_FALSE(Controller()->IsFirstPlay());
    Quor::Inventory* inventory = Controller()->GetInventory();
    ASSERT_NE(inventory, nullptr);
    ASSERT_GE(inventory->GetAllWeapons().size(), 2u);
    inventory->Equip(Quor::Equipment::GearSlotType::SecondaryWeapon, shotgun);
    // The flags are bits: 1 for the first play was already set, and the second weapon adds 2,
    // giving 3.
    EXPECT_EQ(Controller()->TutorialProgression(), 3);
    // Equipping the same weapon again must not send the flag a second time; the 60 frames give a
    // wrong extra save time to show up.
    inventory->Equip(Quor::Equipment::GearSlotType::SecondaryWeapon, shotgun);
    RunFrames(60);
    EXPECT_EQ(Count("game/tutorial/save"), 1);

    RestartProcess();
    ASSERT_TRUE(RunUntil([&] { return InMenu(); }));
    EXPECT_EQ(Controller()->TutorialProgression(), 3);
    // The tutorial object must agree with the controller's number, so the same 3 is compared as
    // its enum value.
    EXPECT_EQ(Controller()->Tutorials().CurrentProgressState(),
              static_cast<Quor::Levels::TutorialProgress::Progress>(3));
}

}  // namespace
}  // namespace LaunchTesting
