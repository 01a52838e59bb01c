#pragma once
// PlayerInput: the game's input actions, built from the "PlayerInput"
// description (content/input/player_input.json): the Gameplay map (movement,
// touches, taps, swipes, weapon swap, dash, any key) and the Menu map (press
// and release). Each map view offers its actions by name and takes one
// callback receiver that hears started, performed and canceled of all of
// them. Construction throws Engine::ProgrammingError when the description,
// a map or an action is missing.

#include "engine/event/subscription.h"
#include "engine/input/input_action.h"
#include "engine/object/interface_ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quor {

class PlayerInput {
public:
    using Context = Engine::Input::CallbackContext;
    using Action = Engine::Input::InputAction;

    class IGameplayActions {
    public:
        virtual ~IGameplayActions() = default;
        virtual void OnMovement(const Context& context) = 0;
        virtual void OnTouch(const Context& context) = 0;
        virtual void OnTap(const Context& context) = 0;
        virtual void OnDoubleTap(const Context& context) = 0;
        virtual void OnSwipe(const Context& context) = 0;
        virtual void OnWeaponSwap(const Context& context) = 0;
        virtual void OnDash(const Context& context) = 0;
        virtual void OnKey(const Context& context) = 0;
    };

    class IMenuActions {
    public:
        virtual ~IMenuActions() = default;
        virtual void OnPress(const Context& context) = 0;
        virtual void OnPressReleased(const Context& context) = 0;
    };

    // A light view on the wrapper's Gameplay map.
    class GameplayActions {
    public:
        explicit GameplayActions(PlayerInput& wrapper) : wrapper(&wrapper) {}
        Action& Movement() const;
        Action& Touch() const;
        Action& Tap() const;
        Action& DoubleTap() const;
        Action& Swipe() const;
        Action& WeaponSwap() const;
        Action& Dash() const;
        Action& Key() const;
        Engine::Input::InputActionMap& Get() const;
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        // Detaches the previous receiver from every action of the map, then
        // attaches this one (none: nobody hears the map).
        void SetCallbacks(Engine::InterfaceRef<IGameplayActions> receiver) const;

    private:
        PlayerInput* wrapper;
    };

    class MenuActions {
    public:
        explicit MenuActions(PlayerInput& wrapper) : wrapper(&wrapper) {}
        Action& Press() const;
        Action& PressReleased() const;
        Engine::Input::InputActionMap& Get() const;
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        void SetCallbacks(Engine::InterfaceRef<IMenuActions> receiver) const;

    private:
        PlayerInput* wrapper;
    };

    // Content path of the description.
    static constexpr const char* kDescriptionPath = "input/player_input";
    static constexpr const char* kDescriptionName = "PlayerInput";

    // Built from the authored description.
    PlayerInput();
    // Built from this description (tests).
    explicit PlayerInput(const Engine::Input::InputActionDescription& description);
    ~PlayerInput();
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    GameplayActions Gameplay() { return GameplayActions(*this); }
    MenuActions Menu() { return MenuActions(*this); }

    void Enable();
    void Disable();
    // Destroys the asset; the wrapper must not be used after (a second call does nothing).
    void Dispose();
    bool Disposed() const { return asset == nullptr; }

    Engine::Input::InputActionAsset& Asset() const;
    const std::optional<std::string>& bindingMask() const;
    void SetBindingMask(std::optional<std::string> mask);
    const std::optional<std::vector<std::string>>& devices() const;
    void SetDevices(std::optional<std::vector<std::string>> deviceNames);
    const std::vector<Engine::Input::InputControlSchemeRecord>& controlSchemes() const;
    bool Contains(const Action& action) const;
    std::vector<Action*> AllActions() const;

private:
    struct GameplayRefs {
        Action* movement;
        Action* touch;
        Action* tap;
        Action* doubleTap;
        Action* swipe;
        Action* weaponSwap;
        Action* dash;
        Action* key;
    };
    struct MenuRefs {
        Action* press;
        Action* pressReleased;
    };
    void Build(const Engine::Input::InputActionDescription& description);
    Engine::Input::InputActionMap& CheckedMap(Engine::Input::InputActionMap* map) const;
    Action& Checked(Action* action) const;

    std::unique_ptr<Engine::Input::InputActionAsset> asset;
    Engine::Input::InputActionMap* gameplayMap = nullptr;
    Engine::Input::InputActionMap* menuMap = nullptr;
    GameplayRefs gameplay{};
    MenuRefs menu{};
    Engine::InterfaceRef<IGameplayActions> gameplayReceiver;
    Engine::InterfaceRef<IMenuActions> menuReceiver;
    std::vector<Engine::Subscription> gameplaySubscriptions;
    std::vector<Engine::Subscription> menuSubscriptions;
};

}  // namespace Quor
