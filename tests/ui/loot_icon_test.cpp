// The loot icon on its real template: what Init shows, and that a missing
// reference only skips its step.

#include "engine/content/color.h"
#include "engine/ui/image.h"
#include "ui/framework/loot_icon.h"

#include "ui_root_fixture.h"

#include <gtest/gtest.h>

namespace Quor::UI {
namespace {

class LootIconTest : public Testing::UiRootFixture {
protected:
    static Engine::UI::Image& ImageOf(LootIcon& icon, const char* path) {
        return *icon.GetTransform().Find(path)->GetGameObject().GetComponent<Engine::UI::Image>();
    }
};

TEST_F(LootIconTest, InitShowsTextAndAnUntintedIconAndChangesTheFrameOnlyWhenGiven) {
    LootIcon& icon =
        *Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/loot_icon"))->GetComponent<LootIcon>();
    Engine::UI::Image& picture = ImageOf(icon, "Icon");
    picture.SetColor({0.2f, 0.3f, 0.4f, 0.0f});

    icon.Init("x30", "icons/gold", "frames/rare");
    EXPECT_EQ(icon.Label(), "x30");
    EXPECT_EQ(picture.Sprite(), "icons/gold");
    EXPECT_EQ(picture.GetColor(), Engine::Color{});
    EXPECT_EQ(ImageOf(icon, "Frame").Sprite(), "frames/rare");

    // A second fill without a frame keeps the one shown.
    icon.Init("Rifle", "icons/rifle", "");
    EXPECT_EQ(icon.Label(), "Rifle");
    EXPECT_EQ(icon.Icon(), "icons/rifle");
    EXPECT_EQ(icon.Frame(), "frames/rare");
}

TEST_F(LootIconTest, AnIconWithoutItsReferencesShowsNothingAndStaysUsable) {
    LootIcon& bare = Engine::GameObject::Create("Bare").AddComponent<LootIcon>();
    bare.Init("x5", "icons/gold", "frames/rare");
    EXPECT_EQ(bare.Label(), "");
    EXPECT_EQ(bare.Icon(), "");
    EXPECT_EQ(bare.Frame(), "");
}

}  // namespace
}  // namespace Quor::UI
