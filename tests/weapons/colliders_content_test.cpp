// The shipped collider templates and the landing marker copy and run
// through their windows without a logged warning or error.

#include "collider_fixture.h"

#include "engine/content/instantiate.h"
#include "gameplay/ability_config.h"
#include "gameplay/crit_config.h"
#include "launch/core_content.h"
#include "presentation/indicators/targeted_area_indicator.h"
#include "weapons/colliders/beam_combat_collider.h"
#include "weapons/colliders/contact_combat_collider.h"
#include "weapons/colliders/contact_damage.h"
#include "weapons/colliders/persistent_combat_collider.h"

#include <filesystem>

namespace ColliderTesting {
namespace {

// Checks real content from disk instead of volumes built in code: each template is loaded, copied
// into the scene and stepped until its time is up. Setup builds on the base fixture, which
// supplies the flow controller and collider registration, then sets the content root and registers
// the core types before loading the ability and crit configs the controller needs. Weak references
// to the copies show whether they destroyed themselves, and the log sink shows whether anything
// complained on the way.
class CollidersContentTest : public ColliderFixture {
protected:
    void SetUp() override {
        ColliderFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        controller->SetAbilityConfig(Engine::Content::LoadAsset<Quor::AbilityConfig>("combat/ability_config"));
        controller->SetCritConfig(Engine::Content::LoadAsset<Quor::CritConfig>("combat/crit_config"));
    }
};

TEST_F(CollidersContentTest, EveryColliderTemplateCopiesAndRunsWithoutComplaint) {
    Combatant& hero = MakeHero({0, 0, 0});
    sink->Clear();  // the hero built in code lacks its model and gear: only the colliders are judged
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUOR_CONTENT_DIR) + "/colliders"))
        if (entry.path().extension() == ".json") names.push_back("colliders/" + entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps runs and failure messages in a stable
    // order.
    std::sort(names.begin(), names.end());
    // Without a minimum, an empty folder would let the loops below pass without checking anything.
    ASSERT_GE(names.size(), 4u);
    std::vector<Engine::Ref<Engine::GameObject>> copies;
    for (const std::string& name : names) {
        Engine::TemplateRef original = Engine::Content::LoadTemplate(name);
        ASSERT_TRUE(original) << name;
        Engine::GameObject* copy = Engine::Instantiate(original);
        ASSERT_NE(copy, nullptr) << name;
        copy->GetTransform().SetPosition({0, 0, 0.5f});
        copies.emplace_back(copy);
    }
    // Counted before stepping, while the copies still exist. A combat collider must sit on the
    // root, but contact damage may sit on a child.
    const int kinds = static_cast<int>(std::count_if(copies.begin(), copies.end(), [](const auto& copy) {
        return copy->template GetComponent<CombatCollider>() || copy->template GetComponentInChildren<ContactDamage>();
    }));
    EXPECT_EQ(kinds, static_cast<int>(copies.size()));
    Steps(250);  // 5 s: every window closed
    // Copies are pushed in name order, so index i names the same template in both lists. Names
    // ending in "brute" are exempt from having to vanish.
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (!names[i].ends_with("brute")) {
            EXPECT_FALSE(copies[i]) << names[i];
        }
    EXPECT_LT(hero.GetHealth()->CurrentHealth(), 10000);  // something hit the hero
    for (const auto& line : sink->Lines()) EXPECT_LT(line.level, Engine::Log::Level::Warning) << line.message;
}

TEST_F(CollidersContentTest, TheLandingMarkerCopiesAndGoesAtItsLifetime) {
    Engine::TemplateRef original = Engine::Content::LoadTemplate("effects/indicators/landing_marker");
    ASSERT_TRUE(original);
    Engine::GameObject* copy = Engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* marker = copy->GetComponent<Quor::TargetedAreaIndicator>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->Indicator(), nullptr);
    EXPECT_EQ(marker->Indicator()->GetTransform().LocalScale().x, 0.0f);
    // Taken before the frames run, because the raw pointer cannot tell that the object is gone.
    Engine::Ref<Engine::GameObject> object(copy);
    // The cast drops a partial frame and the 2 makes up for it: a lifetime of 1.01 s gives 50 + 2
    // = 52 frames, or 1.04 s.
    Frames(static_cast<int>(marker->LifeTimeSeconds() / 0.02f) + 2, 0.02);
    EXPECT_FALSE(object);
    for (const auto& line : sink->Lines()) EXPECT_LT(line.level, Engine::Log::Level::Warning) << line.message;
}

}  // namespace
}  // namespace ColliderTesting
