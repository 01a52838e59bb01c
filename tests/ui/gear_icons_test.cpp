// The gear icons on their real templates: which rarity object shows, the
// pictures each fills from the small catalogue's registries, and what a
// wrong kind of resource or a missing reference leaves.

#include "engine/log/capture_sink.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "server/data/resource_models.h"
#include "server/equipment/equipment_item.h"
#include "server/registries/display_list_assets.h"
#include "server_fixture.h"
#include "ui/framework/gear_icons.h"
#include "ui/framework/i_icon_registries.h"

#include "ui_root_fixture.h"

#include <gtest/gtest.h>

namespace Quor::UI {
namespace {

using namespace GameApi::DataObjects;
using QuorTest::Gear;

// The four gear lookups ask the fixture's services on each call, while the currency and energy
// registries are built here with one display record each: currency 1 and energy 20. Another id,
// such as currency 3, therefore finds no picture, which the gear tile test relies on.
class ServiceRegistries final : public IIconRegistries {
public:
    explicit ServiceRegistries(QuorTest::Services& services) : services(services) {}
    const Registries::CurrencyRegistry* Currencies() const override { return currencies.get(); }
    const Registries::EnergyRegistry* Energies() const override { return energies.get(); }
    const Registries::PlayerWeaponRegistry* Weapons() const override { return services.weapons.get(); }
    const Registries::LauncherRegistry* Launchers() const override { return services.launchers.get(); }
    const Registries::EquipmentRegistry* Equipment() const override { return services.equipment.get(); }
    const Registries::UltimateRegistry* Ultimates() const override { return services.ultimates.get(); }

    static std::shared_ptr<const Registries::CurrencyDisplayData> Display(int id, std::string icon) {
        auto record = std::make_shared<Registries::CurrencyDisplayData>();
        record->id = id;
        record->visuals.icon = std::move(icon);
        return record;
    }

private:
    // Has to stay declared above the two registries: members are initialised in declaration order,
    // and both initialisers read gameData through this reference.
    QuorTest::Services& services;
    std::unique_ptr<Registries::CurrencyRegistry> currencies = std::make_unique<Registries::CurrencyRegistry>(
        Registries::CurrencyListAsset({Display(1, "icons/gold")}), *services.gameData);
    std::unique_ptr<Registries::EnergyRegistry> energies = std::make_unique<Registries::EnergyRegistry>(
        Registries::EnergyListAsset({Display(20, "icons/energy")}), *services.gameData);
};

class GearIconsTest : public Testing::UiRootFixture {
protected:
    void SetUp() override {
        Testing::UiRootFixture::SetUp();
        UseIconRegistries(&registries);
    }
    // The registered pointer leads to a member of this fixture object, and googletest makes a new
    // object for each test, so the pointer is withdrawn before the object is destroyed.
    void TearDown() override {
        UseIconRegistries(nullptr);
        Testing::UiRootFixture::TearDown();
    }
    // Every call instantiates the template again, so a table case does not start with pictures or
    // hidden objects from the case before it.
    static Engine::GameObject& Make(const char* name) {
        return *Engine::Instantiate(Engine::Content::LoadTemplate(std::string("templates/ui/icons/") + name));
    }
    static Engine::GameObject& Child(Engine::GameObject& icon, const char* path) {
        Engine::Transform* found = icon.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    static std::string Sprite(Engine::GameObject& icon, const char* path) {
        return Child(icon, path).GetComponent<Engine::UI::Image>()->Sprite();
    }
    // The rarity objects shown, as a string of 0s and 1s in tier order.
    static std::string ShownTiers(Engine::GameObject& icon) {
        // A tier 3 item shows Rare alone and gives "0010". Comparing the whole string also catches
        // a second rarity object left on, which a check of one object would miss.
        std::string shown;
        for (const char* tier : {"Rarity/Common", "Rarity/Uncommon", "Rarity/Rare", "Rarity/Epic"})
            shown += Child(icon, tier).ActiveSelf() ? '1' : '0';
        return shown;
    }

    // Declared before registries, whose construction already reads services.gameData; destruction
    // runs the other way round.
    QuorTest::Services services{QuorTest::ParseSmallCatalogue()};
    ServiceRegistries registries{services};
};

TEST_F(GearIconsTest, AWeaponShowsTheRarityOfItsTierItsPicturesAndNoLevel) {
    // Tiers 1 to 4 light the place of the same number; 0 and 5 lie just outside that range and
    // light nothing instead of falling back to the nearest tier.
    const struct {
        int tier;
        const char* shown;
    } cases[] = {{1, "1000"}, {3, "0010"}, {4, "0001"}, {5, "0000"}, {0, "0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        Engine::GameObject& icon = Make("simple_weapon_icon");
        // Level is on in the template, so the opposite check after Init proves that Init switched
        // it off.
        EXPECT_TRUE(Child(icon, "Level").ActiveSelf());
        // The first argument is the id, which the pictures follow (4 gives icons/gear_4), and the
        // third is the tier. The variable keeps the model alive, since Init gets a bare pointer
        // and the tier is read again at the end.
        auto weapon = Gear<WeaponResourceModel>(4, 7, c.tier, 2);
        icon.GetComponent<IconBase>()->Init(weapon.get());
        EXPECT_EQ(ShownTiers(icon), c.shown);
        EXPECT_FALSE(Child(icon, "Level").ActiveSelf());
        EXPECT_EQ(Sprite(icon, "Image"), "icons/gear_4");
        EXPECT_EQ(Sprite(icon, "TypeImage"), "icons/gear_4_mini");
        EXPECT_EQ(weapon->tier, c.tier);  // the icon's item works on its own copy
    }
}

TEST_F(GearIconsTest, TheOtherGearKindsShowTheirItemsPicturesAndRarity) {
    // The rows share one template but differ in tier (2, 3 and 1), so a rarity that ignored the
    // model would fail in at least two of them. Armour 100 shows that the picture comes from the
    // registry record: icons/helmet holds no trace of the id.
    const struct {
        const char* name;
        std::shared_ptr<ResourceModel> model;
        const char* picture;
        const char* badge;
        const char* shown;
    } cases[] = {
        {"launcher", Gear<LauncherResourceModel>(40, 1, 2, 1), "icons/gear_40", "icons/gear_40_mini", "0100"},
        {"armour", Gear<EquipmentResourceModel>(100, 2, 3, 1), "icons/helmet", "icons/helmet_mini", "0010"},
        {"ultimate", Gear<UltimateResourceModel>(50, 3, 1, 1), "icons/gear_50", "icons/gear_50_mini", "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& icon = Make("simple_equipment_icon");
        icon.GetComponent<IconBase>()->Init(c.model.get());
        EXPECT_EQ(Sprite(icon, "Image"), c.picture);
        EXPECT_EQ(Sprite(icon, "TypeImage"), c.badge);
        EXPECT_EQ(ShownTiers(icon), c.shown);
    }
}

TEST_F(GearIconsTest, AResourceTheIconDoesNotTakeLeavesItAsAuthored) {
    // There are three ways to be refused: a kind the template's icon does not take, an id its
    // registry lacks (99 and 999), and null. The gear rows carry tier 2, so an icon that took one
    // by mistake would show "0100" instead of "0000".
    const struct {
        const char* name;
        const char* iconTemplate;
        std::shared_ptr<ResourceModel> model;
    } cases[] = {
        {"weapon on an equipment icon", "simple_equipment_icon", Gear<WeaponResourceModel>(4, 1, 2, 1)},
        {"launcher on a weapon icon", "simple_weapon_icon", Gear<LauncherResourceModel>(40, 1, 2, 1)},
        {"unknown weapon", "simple_weapon_icon", Gear<WeaponResourceModel>(99, 1, 2, 1)},
        {"unknown armour", "simple_equipment_icon", Gear<EquipmentResourceModel>(999, 1, 2, 1)},
        {"currency", "simple_equipment_icon", std::make_shared<CurrencyResourceModel>(1, std::int64_t{5})},
        {"null", "simple_equipment_icon", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& icon = Make(c.iconTemplate);
        // An empty shared_ptr yields nullptr from get(), so the null row runs through the same
        // call as the others.
        icon.GetComponent<IconBase>()->Init(c.model.get());
        EXPECT_EQ(Sprite(icon, "Image"), "");
        EXPECT_EQ(Sprite(icon, "TypeImage"), "");
        EXPECT_EQ(ShownTiers(icon), "0000");
    }
}

TEST_F(GearIconsTest, AnEquipmentIconWithoutItsTypeBadgeSaysSoAndShowsTheRest) {
    // In place before the component is added, so the message is caught whether it comes from
    // adding the component or from Init.
    Engine::Log::CaptureSink sink;
    Engine::GameObject& bare = Engine::GameObject::Create("BareIcon");
    SimpleEquipmentIcon& icon = bare.AddComponent<SimpleEquipmentIcon>();
    auto launcher = Gear<LauncherResourceModel>(40, 1, 2, 1);
    icon.Init(launcher.get());
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "typeImage is not set on the SimpleEquipmentIcon of BareIcon"));

    // An authored icon says nothing.
    Engine::Log::CaptureSink quiet;
    Make("simple_equipment_icon").GetComponent<IconBase>()->Init(launcher.get());
    EXPECT_FALSE(quiet.Contains(Engine::Log::Level::Error, "typeImage"));
}

TEST_F(GearIconsTest, AGearTileShowsGearWithItsBadgeAndResourcesWithTheirAmount) {
    // One tile goes through all the steps, so each Init has to replace what the last one left.
    Engine::GameObject& tile = Make("simple_gear_icon");
    SimpleGearIcon& icon = *tile.GetComponent<SimpleGearIcon>();
    const Equipment::EquipmentItem helmet(services.equipment->GetEquipment(100), Gear<EquipmentResourceModel>(100, 2, 4, 1));
    icon.Init(helmet);
    EXPECT_EQ(Sprite(tile, "GearImage"), "icons/helmet");
    EXPECT_EQ(Sprite(tile, "TypeImage"), "icons/helmet_mini");
    EXPECT_EQ(ShownTiers(tile), "0001");
    // Expecting "1000" and not "1001" means that the helmet's Epic object has to go off again when
    // Common comes on.
    icon.SetRarity(nullptr);  // not a fusible item: the first tier
    EXPECT_EQ(ShownTiers(tile), "1000");

    icon.Init(CurrencyResourceModel(1, std::int64_t{250}));
    EXPECT_FALSE(Child(tile, "TypeImage").ActiveSelf());
    EXPECT_EQ(Sprite(tile, "GearImage"), "icons/gold");
    EXPECT_EQ(Child(tile, "Amount").GetComponent<Engine::UI::TextLabel>()->Text(), "x250");

    icon.Init(EnergyResourceModel(20, 5, 0));
    EXPECT_EQ(Sprite(tile, "GearImage"), "icons/energy");
    EXPECT_EQ(Child(tile, "Amount").GetComponent<Engine::UI::TextLabel>()->Text(), "x5");

    // A currency without a display record keeps the picture it had.
    icon.Init(CurrencyResourceModel(3, std::int64_t{9}));
    // The picture is the one from the energy step, not gold, while the amount still moves on to 9:
    // a missing record holds back only the picture.
    EXPECT_EQ(Sprite(tile, "GearImage"), "icons/energy");
    EXPECT_EQ(Child(tile, "Amount").GetComponent<Engine::UI::TextLabel>()->Text(), "x9");
}

}  // namespace
}  // namespace Quor::UI
