// The hero's launcher as the hero holds it: bound to its fighter, its own
// attribute table combined into the fighter's totals after the frame.

#include "combat/combatant.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "server/gear/launcher_item.h"
#include "weapons/launcher/lob_launcher.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Weapons::Launchers::LobLauncher;

// Uses the plain engine fixture, so the test below builds its own fighter, item and launcher.
class LauncherTest : public EngineTesting::EngineFixture {};

// The fighter holds a flat 10 and the launcher a bonus of 50 percent on the same attribute.
// Neither table gives the result alone; combined they make 10 * 1.5 = 15.
TEST_F(LauncherTest, BoundToTheHeroItsTableReachesTheCombinedTotalsAfterTheFrame) {
    Engine::Log::CaptureSink sink;
    auto& owner = Engine::GameObject::Create("Hero");
    // The object is inactive while the fighter is added, so its combat layers are already set when
    // the object is activated.
    owner.SetActive(false);
    auto& fighter = owner.AddComponent<Quor::Combat::Combatant>();
    fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
    owner.SetActive(true);
    fighter.IncreaseCombatAttribute(CombatantAttributes::LauncherDamage, CombatantAttributeModType::Flat, 10);

    using namespace Quor::GameApi::DataObjects;
    // The definition and the resource model of the item carry the same id, 40.
    auto definition = std::make_shared<const Quor::Weapons::PlayerLauncher>(
        40, std::make_shared<const Quor::Weapons::LauncherAsset>(), Resources::LauncherResource(40, "Grenade"),
        Quor::Registries::ItemVisualReferences{}, GearUpgrades{});
    Quor::Weapons::Launchers::LauncherItem item(definition, std::make_shared<LauncherResourceModel>(40));

    auto& launcher = Engine::GameObject::Create("Launcher").AddComponent<LobLauncher>();
    launcher.Initialize(fighter, item);
    EXPECT_EQ(launcher.Owner(), &fighter);
    launcher.IncreaseCombatAttribute(CombatantAttributes::LauncherDamage, CombatantAttributeModType::Percent, 50);
    int changed = 0;
    auto sub = launcher.AttributesPropertyChanged.Subscribe([&] { ++changed; });
    // Two frames run but one event is expected: the first handles the change and the second has
    // nothing new to report.
    Frames(2);
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(CombatantAttributes::LauncherDamage, launcher), 15.0f);
    // The launcher's table never received a range entry, so there is nothing to lower. The call is
    // logged at Info level and does not throw.
    launcher.DecreaseCombatAttribute(CombatantAttributes::LauncherRange, CombatantAttributeModType::Flat, 1);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Info, "Currently no entry for this attribute"));
}

}  // namespace
