// The icon factory and the simple icons on their real templates, and the
// text callout they fill.

#include "engine/log/capture_sink.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "server/data/resource_models.h"
#include "server/registries/currency_registry.h"
#include "server/registries/display_list_assets.h"
#include "server/registries/energy_registry.h"
#include "server_fixture.h"
#include "ui/framework/global_text_callout.h"
#include "ui/framework/i_icon_registries.h"
#include "ui/framework/icon_factory.h"

#include "ui_root_fixture.h"

#include <gtest/gtest.h>

namespace Quor::UI {
namespace {

using namespace GameApi::DataObjects;
using Engine::Log::Level;

// Besides the picture, the record carries the path of the icon template, and that path is what
// makes the factory build a currency, token or energy icon.
std::shared_ptr<const Registries::CurrencyDisplayData> Display(int id, std::string icon, std::string iconTemplate) {
    auto record = std::make_shared<Registries::CurrencyDisplayData>();
    record->id = id;
    record->visuals.icon = std::move(icon);
    record->visuals.simpleIconPrefab = std::move(iconTemplate);
    return record;
}

// Gold (1) and tokens (10) as currencies, energy 20; currency 3 is known to
// the catalogue but has no display record.
class IconRegistries final : public IIconRegistries {
public:
    // Both registries are built from *gameData, so gameData must stay declared before them: the
    // declaration order of the members, not the order written here, decides what is built first.
    IconRegistries()
        : gameData(QuorTest::ParseSmallCatalogue()),
          currencies(Registries::CurrencyListAsset({Display(1, "icons/gold", "templates/ui/icons/simple_currency_icon"),
                                                     Display(10, "icons/tokens", "templates/ui/icons/simple_token_icon")}),
                     *gameData),
          energies(Registries::EnergyListAsset({Display(20, "icons/energy", "templates/ui/icons/simple_energy_icon")}),
                   *gameData) {}
    const Registries::CurrencyRegistry* Currencies() const override { return &currencies; }
    const Registries::EnergyRegistry* Energies() const override { return &energies; }
    // With null here a weapon has nowhere to be looked up, which the case "gear without its
    // registry" depends on.
    const Registries::PlayerWeaponRegistry* Weapons() const override { return nullptr; }
    const Registries::LauncherRegistry* Launchers() const override { return nullptr; }
    const Registries::EquipmentRegistry* Equipment() const override { return nullptr; }
    const Registries::UltimateRegistry* Ultimates() const override { return nullptr; }

private:
    std::shared_ptr<GameData> gameData;
    Registries::CurrencyRegistry currencies;
    Registries::EnergyRegistry energies;
};

class IconsTest : public Testing::UiRootFixture {
protected:
    void SetUp() override {
        Testing::UiRootFixture::SetUp();
        UseIconRegistries(&registries);
        // Made anew for each test, so the child counts checked in the tests start at 0.
        parent = &Engine::GameObject::Create("Parent");
    }
    void TearDown() override {
        UseIconRegistries(nullptr);
        Testing::UiRootFixture::TearDown();
    }
    static std::string Amount(Engine::GameObject& icon) {
        return icon.GetTransform().Find("Amount")->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    }
    static std::string Picture(Engine::GameObject& icon) {
        return icon.GetTransform().Find("Image")->GetGameObject().GetComponent<Engine::UI::Image>()->Sprite();
    }
    IconFactory& Factory() { return *ui->IconFactory(); }

    IconRegistries registries;
    Engine::GameObject* parent = nullptr;
};

TEST_F(IconsTest, EachResourceGetsItsEntrysTemplateFilledByThatTemplatesIcon) {
    // Currency 1 and token 10 carry the same 250 but show "x250" and "250": the entry's template,
    // not the resource's type, decides the format. The large amount needs more than 32 bits; cut
    // down to 32 it would read x410065408.
    const struct {
        const char* name;
        std::shared_ptr<ResourceModel> model;
        const char* amount;
        const char* picture;
    } cases[] = {
        {"currency", std::make_shared<CurrencyResourceModel>(1, std::int64_t{250}), "x250", "icons/gold"},
        {"token, bare number", std::make_shared<CurrencyResourceModel>(10, std::int64_t{250}), "250", "icons/tokens"},
        {"energy", std::make_shared<EnergyResourceModel>(20, 5, 0), "x5", "icons/energy"},
        {"large amount", std::make_shared<CurrencyResourceModel>(1, std::int64_t{9000000000}), "x9000000000", "icons/gold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* icon = Factory().CreateSimpleIcon(c.model.get(), *parent);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetTransform().Parent(), &parent->GetTransform());
        EXPECT_EQ(Amount(*icon), c.amount);
        EXPECT_EQ(Picture(*icon), c.picture);
    }
}

TEST_F(IconsTest, NothingIsMadeForANullOrUnknownResource) {
    // Each row fails for a different reason: no resource at all, id 3 in the catalogue but without
    // a display record, id 999 unknown altogether, and weapon 4, whose registry is null.
    const struct {
        const char* name;
        std::shared_ptr<ResourceModel> model;
    } cases[] = {
        {"null", nullptr},
        {"no display record", std::make_shared<CurrencyResourceModel>(3, 10)},
        {"unknown id", std::make_shared<CurrencyResourceModel>(999, 10)},
        {"gear without its registry", std::make_shared<WeaponResourceModel>(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Factory().CreateSimpleIcon(c.model.get(), *parent), nullptr);
        // Counting the children as well as testing the result catches an icon that was made under
        // the parent and then abandoned.
        EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
    }
}

TEST_F(IconsTest, AnIconIgnoresAResourceOfAnotherKind) {
    auto gold = std::make_shared<CurrencyResourceModel>(1, std::int64_t{7});
    Engine::GameObject* icon = Factory().CreateSimpleIcon(gold.get(), *parent);
    ASSERT_NE(icon, nullptr);
    // Energy 20 has a display record and a count of 3 here, so an icon that took it would turn to
    // "x3" and icons/energy instead of keeping its gold.
    EnergyResourceModel energy(20, 3, 0);
    icon->GetComponent<IconBase>()->Init(&energy);
    icon->GetComponent<IconBase>()->Init(nullptr);
    EXPECT_EQ(Amount(*icon), "x7");
    EXPECT_EQ(Picture(*icon), "icons/gold");
    // UpdateAmount belongs to the concrete icon type and changes the number without another Init,
    // keeping the x in front.
    icon->GetComponent<SimpleCurrencyIcon>()->UpdateAmount(8);
    EXPECT_EQ(Amount(*icon), "x8");
}

TEST_F(IconsTest, AHiddenRewardAlwaysShowsTheMysteryTemplate) {
    MysteryResource small{};
    MysteryResource large{};
    // The two rewards differ in hint and amount, so the equal names below show that neither value
    // affects the template, and the icon's look does not give the reward away.
    large.hint = 3;
    large.amount = 50;
    Engine::GameObject* first = Factory().CreateSimpleIcon(&small, *parent);
    Engine::GameObject* second = Factory().CreateSimpleIcon(&large, *parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Name(), second->Name());
    EXPECT_NE(first->GetTransform().Find("Mark"), nullptr);
    // The cast gives the null a type and so selects the MysteryResource overload; a plain nullptr
    // would fit the ResourceModel one too.
    EXPECT_EQ(Factory().CreateSimpleIcon(static_cast<const MysteryResource*>(nullptr), *parent), nullptr);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 2u);

    // Without its template the factory says so once and makes no mystery icon.
    Engine::Log::CaptureSink sink;
    // The sink has to be open before this, because the error comes when the component is added,
    // not at the first request for an icon.
    IconFactory& bare = Engine::GameObject::Create("BareFactory").AddComponent<IconFactory>();
    EXPECT_TRUE(sink.Contains(Level::Error, "mysteryItemTemplate is not set on the IconFactory of BareFactory"));
    EXPECT_EQ(bare.CreateSimpleIcon(&small, *parent), nullptr);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 2u);
}

TEST_F(IconsTest, AWarningCalloutStaysForItsGameTimeAndATapClosesItEarly) {
    GlobalTextCallout* callout = ui->AddGlobalTextCallout("Not enough gems");
    ASSERT_NE(callout, nullptr);
    EXPECT_EQ(callout->GetTransform().Parent()->GetGameObject().Name(), "NotificationLayer");
    EXPECT_EQ(callout->Text(), "Not enough gems");
    EXPECT_EQ(ui->ActivePopupCount(), 1u);
    Frames(140);  // 2.33 s of the authored 2.5
    EXPECT_EQ(ui->ActivePopupCount(), 1u);
    // Together with the 140 before, this makes 152 frames, or 2.53 s at sixty a second, so the two
    // checks close in on the 2.5 s limit from both sides.
    Frames(12);
    EXPECT_EQ(ui->ActivePopupCount(), 0u);

    // Opened while paused it waits for a tap.
    Engine::Time::SetTimeScale(0.0f);
    GlobalTextCallout* paused = ui->AddGlobalTextCallout("Paused");
    // These frames make 10 s at the same rate, four times the authored stay, yet none of it counts
    // while the time scale is 0.
    Frames(600);
    EXPECT_EQ(ui->ActivePopupCount(), 1u);
    paused->OnPointerClick();
    // No frame runs between the taps, so the second one reaches a callout that is already closed
    // and must change nothing.
    paused->OnPointerClick();
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
    // The scale is static state of the engine clock, not of this fixture, so it is put back for
    // whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(IconsTest, AnItemCalloutShowsOneIconPerResourceInOrder) {
    // The callouts opened through AddGlobalTextCallout are given a message alone, so here the
    // template is spawned directly and Init is called with the resources.
    Engine::GameObject* copy = ui->SpawnNotificationPopup(Engine::Content::LoadTemplate("templates/ui/popups/global_text_callout"));
    ASSERT_NE(copy, nullptr);
    GlobalTextCallout& callout = *copy->GetComponent<GlobalTextCallout>();
    callout.Init({std::make_shared<CurrencyResourceModel>(1, 5), std::make_shared<EnergyResourceModel>(20, 2, 0),
                  std::make_shared<CurrencyResourceModel>(10, 9), std::make_shared<CurrencyResourceModel>(999, 1)},
                 "Received");
    Engine::Transform& items = *copy->GetTransform().Find("ItemGroup/Items");
    ASSERT_EQ(items.ChildCount(), 3u);  // the unknown currency makes nothing
    // The amounts follow the input order, and the bare 9 is the token template's format again,
    // just as when the factory is called directly.
    EXPECT_EQ(Amount(items.GetChild(0)->GetGameObject()), "x5");
    EXPECT_EQ(Amount(items.GetChild(1)->GetGameObject()), "x2");
    EXPECT_EQ(Amount(items.GetChild(2)->GetGameObject()), "9");
    // Text() still returns the message with this group off, so it does not depend on the warning
    // form being shown.
    EXPECT_FALSE(copy->GetTransform().Find("WarningGroup")->GetGameObject().ActiveSelf());
    EXPECT_EQ(callout.Text(), "Received");
}

}  // namespace
}  // namespace Quor::UI
