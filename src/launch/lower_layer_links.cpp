/*
 * Answers what the lower layers ask about the application by looking up the running GameController
 * at the time of the call, so a controller that appears, goes or is replaced needs no new linking.
 * The adapters keep no state of their own. Without a controller, lookups give null or false and
 * plain commands do nothing, while calls that take a completion callback still run it, so their
 * caller can go on. The state subscription is the exception: it attaches to an event of the class
 * and needs no instance.
 */
#include "launch/lower_layer_links.h"

#include "launch/chapter_mode_links.h"
#include "launch/game_controller.h"
#include "launch/unlock_display_data.h"
#include "gameplay/gameplay_services.h"
#include "gameplay/i_screen_transitions.h"
#include "presentation/audio/i_sound_settings_source.h"
#include "presentation/audio/sound_manager.h"
#include "ui/framework/i_application_state_source.h"
#include "ui/framework/i_chapter_unlock_model.h"
#include "ui/framework/i_icon_registries.h"
#include "ui/framework/i_revive_services.h"
#include "ui/menus/i_menu_host.h"
#include "server/inventory/inventory.h"
#include "server/registries/chapter_registry.h"
#include "services/ads/ad_controller.h"
#include "ui/framework/ui_controller.h"

#include <utility>

namespace Quor {

namespace {

// The sound manager stores its volumes in the game controller's settings.
class GameControllerSoundSettings final : public Audio::ISoundSettingsSource {
public:
    // The result points at the settings GetLocalConfig refers to, not at a copy, so changes made
    // through it reach the controller's settings. Null means there is nowhere to store volumes
    // yet.
    LocalConfig* CurrentSettings() override {
        GameController* game = GameController::Instance();
        return game ? &game->GetLocalConfig() : nullptr;
    }
};

// The UI root empties its layers on every change of the application state.
class GameControllerStates final : public UI::IApplicationStateSource {
public:
    // GameStateChanged is static, so subscribing works before a controller exists. The handler
    // receives the state as a plain int, which keeps the GameState type out of the UI interface,
    // and a flag telling whether the number is one of the states listed in IsKnown.
    Engine::Subscription Subscribe(Handler handler) override {
        return GameController::GameStateChanged.Subscribe([handler = std::move(handler)](GameController::GameState state) {
            handler(static_cast<int>(state), IsKnown(state));
        });
    }

private:
    static bool IsKnown(GameController::GameState state) {
        using GameState = GameController::GameState;
        // A state added to GameState has to be added here as well, otherwise handlers are told
        // that it is unknown.
        return state == GameState::InMenu || state == GameState::InLevel || state == GameState::Launching;
    }
};

// The gameplay flow fades through the game controller; without one it does not fade.
class GameControllerFades final : public IScreenTransitions {
public:
    // done is moved only on the branch with a controller, so the other branch still holds it.
    // Running it at once there matters because callers continue their flow in done, and no fade
    // will come to call it.
    void TransitionOut(std::function<void()> done) override {
        if (GameController* game = GameController::Instance()) game->ScreenTransitionOut(std::move(done));
        else if (done) done();
    }
    void TransitionIn(std::function<void()> done) override {
        if (GameController* game = GameController::Instance()) game->ScreenTransitionIn(std::move(done));
        else if (done) done();
    }
};

// A chapter run reports its end to the launch's chapter unlock model.
class GameControllerChapterUnlock final : public UI::IChapterUnlockModelSource {
public:
    // Null covers two cases, no controller and a controller without a model, and the caller cannot
    // tell them apart.
    UI::IChapterUnlockModel* CurrentModel() override {
        GameController* game = GameController::Instance();
        return game ? game->UnlockDisplayData() : nullptr;
    }
};

// A controller can exist without registries, so they are tested separately from the controller.
// The pointer returned refers into those registries and owns nothing.
const Registries::ChapterRegistry* ChapterRegistryOf(const GameController& game) {
    const GameRegistries* registries = game.GetRegistries();
    return registries ? &registries->Chapters() : nullptr;
}

// The resource icons read the current launch's registries.
class GameControllerIconRegistries final : public UI::IIconRegistries {
public:
    const Registries::CurrencyRegistry* Currencies() const override { return Of(&GameRegistries::Currencies); }
    const Registries::EnergyRegistry* Energies() const override { return Of(&GameRegistries::Energies); }
    const Registries::PlayerWeaponRegistry* Weapons() const override { return Of(&GameRegistries::Weapons); }
    const Registries::LauncherRegistry* Launchers() const override { return Of(&GameRegistries::Launchers); }
    const Registries::EquipmentRegistry* Equipment() const override { return Of(&GameRegistries::Equipment); }
    const Registries::UltimateRegistry* Ultimates() const override { return Of(&GameRegistries::Ultimates); }

private:
    // Takes the getter as a pointer to member, so the null checks are written once for all six
    // registries. Currencies(), for example, passes &GameRegistries::Currencies; the last line
    // then calls registries->Currencies() and returns the address of the result. A new registry
    // needs one more line above, not another lookup.
    template <class R>
    static const R* Of(const R& (GameRegistries::*registry)() const) {
        GameController* game = GameController::Instance();
        const GameRegistries* registries = game ? game->GetRegistries() : nullptr;
        return registries ? &(registries->*registry)() : nullptr;
    }
};

// The hub's mode button enters modes through the game controller.
class GameControllerMenuHost final : public UI::IMenuHost {
public:
    Inventory* GetInventory() override {
        GameController* game = GameController::Instance();
        return game ? game->GetInventory() : nullptr;
    }
    const Registries::ChapterRegistry* ChapterRegistry() override {
        GameController* game = GameController::Instance();
        return game ? ChapterRegistryOf(*game) : nullptr;
    }
    // Without a controller the request is dropped silently; with one, GameController decides
    // whether the mode may be entered.
    void EnterMode(ModeType mode) override {
        if (GameController* game = GameController::Instance()) game->EnterMode(mode);
    }
};

// The revive offer pays through the inventory and watches the controller's adverts.
class GameControllerReviveServices final : public UI::IReviveServices {
public:
    GameApi::IRequestHandler* RequestHandler() override {
        GameController* game = GameController::Instance();
        return game ? game->RequestHandler() : nullptr;
    }
    // Null means that no price can be given because the controller or its registries are absent,
    // which is different from a price of zero.
    std::shared_ptr<const Cost> ReviveCost() override {
        GameController* game = GameController::Instance();
        const Registries::ChapterRegistry* chapters = game ? ChapterRegistryOf(*game) : nullptr;
        return chapters ? chapters->ChapterReviveCost() : nullptr;
    }
    // A missing inventory counts as unable to pay. Pay repeats no balance check here, so the two
    // calls belong together, this one first.
    bool CanPay(const Cost& cost) override {
        Inventory* inventory = Purse();
        return inventory && inventory->CurrencyCheck(cost);
    }
    void Pay(const Cost& cost) override {
        if (Inventory* inventory = Purse()) inventory->ConsumeResource(cost);
    }
    bool ReviveAdAvailable() override {
        Ads::AdController* ads = Adverts();
        return ads && ads->AdWatchRewardAvailable(Ads::AdId::Revive);
    }
    void ShowReviveAd(ShowCallback callback) override {
        // ShowAd takes the callback by move, so the return is needed: the fallback below would
        // otherwise test and call a moved-from function.
        if (Ads::AdController* ads = Adverts()) {
            ads->ShowAd(Ads::AdId::Revive, std::move(callback));
            return;
        }
        // No advert service: the watch fails, and the offer goes on without it.
        if (callback) callback(Ads::AdShowResult::Failed, Ads::AdData{});
    }
    void CancelToken(const GameApi::DataObjects::Ads::AdRewardToken& token) override {
        if (Ads::AdController* ads = Adverts()) ads->CancelToken(token);
    }

private:
    static Inventory* Purse() {
        GameController* game = GameController::Instance();
        return game ? game->GetInventory() : nullptr;
    }
    // The advert controller is a component of the game controller, so it can be absent while the
    // game itself runs. The advert calls therefore test this one pointer, which covers both cases.
    static Ads::AdController* Adverts() {
        GameController* game = GameController::Instance();
        return game ? game->GetComponent<Ads::AdController>() : nullptr;
    }
};

}  // namespace

// The lower layers receive raw pointers, so the adapters are static locals: they are built on the
// first call and keep their addresses after the function returns. A second call hands over the
// same addresses again.
void LinkLowerLayersToGameController() {
    static GameControllerSoundSettings soundSettings;
    static GameControllerStates states;
    static GameControllerFades fades;
    static GameControllerChapterUnlock chapterUnlock;
    static GameControllerMenuHost menuHost;
    static GameControllerIconRegistries iconRegistries;
    static GameControllerReviveServices reviveServices;
    Audio::SoundManager::UseSettingsSource(&soundSettings);
    UI::UiController::UseApplicationStateSource(&states);
    GameplayServices::UseScreenTransitions(&fades);
    UI::UseChapterUnlockModelSource(&chapterUnlock);
    UI::UseMenuHost(&menuHost);
    UI::UseIconRegistries(&iconRegistries);
    UI::UseReviveServices(&reviveServices);
    LinkChapterModeToGameController();
}

}  // namespace Quor
