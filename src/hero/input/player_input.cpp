/*
 * Builds the action asset from a description, looks up each map and action once by name, and
 * caches raw pointers to them for the map views. The asset owns what they point to, so they hold
 * only until Dispose, which nulls them; the accessors then throw instead of following a dead
 * pointer. Receivers are wired through subscriptions kept per map, so setting a new receiver first
 * drops the old one.
 */
#include "hero/input/player_input.h"

#include "engine/content/content.h"
#include "engine/object/programming_error.h"

namespace Quor {

namespace {

using Engine::Input::InputAction;
using Engine::Input::InputActionMap;

// Subscribes method of the receiver to the three notifications of action.
template <class I>
void Attach(std::vector<Engine::Subscription>& into, InputAction& action, Engine::InterfaceRef<I> receiver,
            void (I::*method)(const PlayerInput::Context&)) {
    // Captures the reference rather than a raw pointer and resolves it on each notice, so a
    // receiver destroyed while still subscribed is skipped.
    auto call = [receiver, method](const PlayerInput::Context& context) {
        if (I* target = receiver.Get()) (target->*method)(context);
    };
    // One callable serves all three phases, so a single press can reach the method several times,
    // and the context is all the receiver gets to tell the phases apart.
    into.push_back(action.started.Subscribe(call));
    into.push_back(action.performed.Subscribe(call));
    into.push_back(action.canceled.Subscribe(call));
}

}  // namespace

PlayerInput::PlayerInput() {
    auto description = Engine::Content::LoadAsset<Engine::Input::InputActionDescription>(kDescriptionPath);
    // An asset that fails to load and one carrying another name are both refused, so a wrong
    // description stops here and not in a later map lookup.
    if (!description || description->name != kDescriptionName)
        throw Engine::ProgrammingError("The input description PlayerInput is missing (Parameter 'PlayerInput')");
    Build(*description);
}

// Skips the name check of the default constructor; Build still throws when a map or action is
// missing.
PlayerInput::PlayerInput(const Engine::Input::InputActionDescription& description) { Build(description); }

PlayerInput::~PlayerInput() { Dispose(); }

// Resolves every name up front, so a missing map or action shows at construction and not on first
// use. If a lookup throws, construction fails and the unique_ptr member frees the asset.
void PlayerInput::Build(const Engine::Input::InputActionDescription& description) {
    asset = std::make_unique<Engine::Input::InputActionAsset>(description);
    auto map = [&](const char* name) -> InputActionMap& {
        InputActionMap* found = asset->FindActionMap(name);
        if (!found) throw Engine::ProgrammingError(std::string("Cannot find action map (Parameter '") + name + "')");
        return *found;
    };
    auto action = [&](InputActionMap& owner, const char* name) -> InputAction* {
        InputAction* found = owner.FindAction(name);
        // The message names map and action together: a missing Dash reads "Cannot find action
        // Gameplay/Dash (Parameter 'Dash')".
        if (!found)
            throw Engine::ProgrammingError("Cannot find action " + owner.Name() + "/" + name + " (Parameter '" +
                                           name + "')");
        return found;
    };
    gameplayMap = &map("Gameplay");
    // Filled by position, so the order must match the members of GameplayRefs. All eight share one
    // pointer type, so swapping two would still compile and would send input to the wrong action.
    gameplay = GameplayRefs{action(*gameplayMap, "Movement"),   action(*gameplayMap, "Touch"),
                            action(*gameplayMap, "Tap"),        action(*gameplayMap, "DoubleTap"),
                            action(*gameplayMap, "Swipe"),      action(*gameplayMap, "WeaponSwap"),
                            action(*gameplayMap, "Dash"),       action(*gameplayMap, "Key")};
    menuMap = &map("Menu");
    menu = MenuRefs{action(*menuMap, "Press"), action(*menuMap, "PressReleased")};
}

void PlayerInput::Dispose() {
    if (!asset) return;
    // Subscriptions and receivers go first, while the actions they hang on still exist.
    gameplaySubscriptions.clear();
    menuSubscriptions.clear();
    gameplayReceiver.Reset();
    menuReceiver.Reset();
    // Destroyed without cancel notices: nobody listens any more.
    auto disposed = std::move(asset);
    // The cached pointers are cleared before the asset is destroyed, so code running during its
    // destruction finds a disposed wrapper and not stale actions.
    gameplayMap = menuMap = nullptr;
    gameplay = {};
    menu = {};
    disposed.reset();
}

Engine::Input::InputActionAsset& PlayerInput::Asset() const {
    if (!asset) throw Engine::ProgrammingError("PlayerInput used after Dispose (Parameter 'asset')");
    return *asset;
}

void PlayerInput::Enable() { Asset().Enable(); }
void PlayerInput::Disable() { Asset().Disable(); }
const std::optional<std::string>& PlayerInput::bindingMask() const { return Asset().BindingMask(); }
void PlayerInput::SetBindingMask(std::optional<std::string> mask) { Asset().SetBindingMask(std::move(mask)); }
const std::optional<std::vector<std::string>>& PlayerInput::devices() const { return Asset().DevicesFilter(); }
void PlayerInput::SetDevices(std::optional<std::vector<std::string>> deviceNames) {
    Asset().SetDevicesFilter(std::move(deviceNames));
}
const std::vector<Engine::Input::InputControlSchemeRecord>& PlayerInput::controlSchemes() const {
    return Asset().ControlSchemes();
}
bool PlayerInput::Contains(const Action& action) const { return Asset().Contains(action); }
std::vector<PlayerInput::Action*> PlayerInput::AllActions() const { return Asset().AllActions(); }

// The views reach their map through this and their actions through Checked. Null means Dispose has
// run, because a Build that completes leaves none of these pointers null.
InputActionMap& PlayerInput::CheckedMap(InputActionMap* map) const {
    if (!map) throw Engine::ProgrammingError("PlayerInput used after Dispose (Parameter 'map')");
    return *map;
}

PlayerInput::Action& PlayerInput::Checked(Action* action) const {
    if (!action) throw Engine::ProgrammingError("PlayerInput used after Dispose (Parameter 'action')");
    return *action;
}

// ---- Gameplay ---------------------------------------------------------------

PlayerInput::Action& PlayerInput::GameplayActions::Movement() const { return wrapper->Checked(wrapper->gameplay.movement); }
PlayerInput::Action& PlayerInput::GameplayActions::Touch() const { return wrapper->Checked(wrapper->gameplay.touch); }
PlayerInput::Action& PlayerInput::GameplayActions::Tap() const { return wrapper->Checked(wrapper->gameplay.tap); }
PlayerInput::Action& PlayerInput::GameplayActions::DoubleTap() const { return wrapper->Checked(wrapper->gameplay.doubleTap); }
PlayerInput::Action& PlayerInput::GameplayActions::Swipe() const { return wrapper->Checked(wrapper->gameplay.swipe); }
PlayerInput::Action& PlayerInput::GameplayActions::WeaponSwap() const { return wrapper->Checked(wrapper->gameplay.weaponSwap); }
PlayerInput::Action& PlayerInput::GameplayActions::Dash() const { return wrapper->Checked(wrapper->gameplay.dash); }
PlayerInput::Action& PlayerInput::GameplayActions::Key() const { return wrapper->Checked(wrapper->gameplay.key); }
InputActionMap& PlayerInput::GameplayActions::Get() const { return wrapper->CheckedMap(wrapper->gameplayMap); }
// Switches this map alone, unlike PlayerInput::Enable, which acts on the whole asset.
void PlayerInput::GameplayActions::Enable() const { Get().Enable(); }
void PlayerInput::GameplayActions::Disable() const { Get().Disable(); }
bool PlayerInput::GameplayActions::enabled() const { return Get().Enabled(); }

void PlayerInput::GameplayActions::SetCallbacks(Engine::InterfaceRef<IGameplayActions> receiver) const {
    Get();  // refuses a disposed wrapper
    // Detaches the old receiver before the new one is attached; otherwise both would hear every
    // action.
    wrapper->gameplaySubscriptions.clear();
    wrapper->gameplayReceiver = receiver;
    if (!receiver) return;
    auto& into = wrapper->gameplaySubscriptions;
    // Each call adds three subscriptions, so the eight actions leave 24 in the list.
    Attach(into, Movement(), receiver, &IGameplayActions::OnMovement);
    Attach(into, Touch(), receiver, &IGameplayActions::OnTouch);
    Attach(into, Tap(), receiver, &IGameplayActions::OnTap);
    Attach(into, DoubleTap(), receiver, &IGameplayActions::OnDoubleTap);
    Attach(into, Swipe(), receiver, &IGameplayActions::OnSwipe);
    Attach(into, WeaponSwap(), receiver, &IGameplayActions::OnWeaponSwap);
    Attach(into, Dash(), receiver, &IGameplayActions::OnDash);
    Attach(into, Key(), receiver, &IGameplayActions::OnKey);
}

// ---- Menu -------------------------------------------------------------------

PlayerInput::Action& PlayerInput::MenuActions::Press() const { return wrapper->Checked(wrapper->menu.press); }
PlayerInput::Action& PlayerInput::MenuActions::PressReleased() const { return wrapper->Checked(wrapper->menu.pressReleased); }
InputActionMap& PlayerInput::MenuActions::Get() const { return wrapper->CheckedMap(wrapper->menuMap); }
void PlayerInput::MenuActions::Enable() const { Get().Enable(); }
void PlayerInput::MenuActions::Disable() const { Get().Disable(); }
bool PlayerInput::MenuActions::enabled() const { return Get().Enabled(); }

// Mirrors the Gameplay version with its own receiver and list, so replacing one map's receiver
// leaves the other's attached. Two actions give six subscriptions.
void PlayerInput::MenuActions::SetCallbacks(Engine::InterfaceRef<IMenuActions> receiver) const {
    // Throws on a disposed wrapper before any stored state is changed.
    Get();
    wrapper->menuSubscriptions.clear();
    wrapper->menuReceiver = receiver;
    if (!receiver) return;
    Attach(wrapper->menuSubscriptions, Press(), receiver, &IMenuActions::OnPress);
    Attach(wrapper->menuSubscriptions, PressReleased(), receiver, &IMenuActions::OnPressReleased);
}

}  // namespace Quor
