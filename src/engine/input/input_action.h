#pragma once
// Input actions: an action reads its bindings each time the devices change
// and goes through started, performed and canceled as its type and its
// interactions say:
//   Value: started and performed when a binding leaves rest, performed on
//     every change, canceled back at rest. The most actuated binding wins.
//   Button: started and performed when pressed past the press point,
//     canceled on release.
//   PassThrough: performed on every change of any binding, never started
//     or canceled (unless an interaction drives it).
// A binding's interaction (its own, else the action's) replaces these rules
// for that binding: Press(behavior=0|1|2), Tap(duration), MultiTap.
// Actions live in maps, maps in an asset built from an InputActionDescription.
// Only enabled actions listen; disabling one that is under way cancels it.
// Handlers may enable, disable or destroy actions, maps and assets.

#include "engine/event/multicast_event.h"
#include "engine/input/callback_context.h"
#include "engine/input/input_action_description.h"
#include "engine/input/input_value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Input {

class Devices;
class InputActionMap;
class InputActionAsset;
struct CompiledBinding;

// A binding as authored, with the action it drives.
struct InputBinding {
    std::string name;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

class InputAction {
public:
    using Event = MulticastEvent<const CallbackContext&>;

    InputAction(InputActionMap& map, const InputActionRecord& record);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    Event started;
    Event performed;
    Event canceled;

    const std::string& Name() const { return name; }
    InputActionType Type() const { return type; }
    const std::string& ExpectedControlType() const { return expectedControlType; }
    InputActionMap& ActionMap() const { return *map; }
    const std::vector<InputBinding>& Bindings() const { return bindings; }

    void Enable();
    // Cancels the action when it is under way, then stops listening.
    void Disable();
    bool Enabled() const { return enabled; }
    InputActionPhase Phase() const { return phase; }
    bool InProgress() const { return phase == InputActionPhase::Started || phase == InputActionPhase::Performed; }

    // The action's value now (of its most actuated binding); zero while disabled.
    template <class T>
    T ReadValue() const;
    // Actuated past the press point now.
    bool IsPressed() const;

    // The input system's calls: after each device change, and once a frame for timeouts.
    void Process(const Devices& devices, double now);
    void Tick(double now);

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    void AddBinding(const InputBinding& binding);
    void Compile();
    bool BindingAllowed(const InputBinding& binding) const;
    InputValue LiveValue() const;
    void ProcessDefault(const InputValue& value, const std::string& control, double now);
    void Raise(InputActionPhase newPhase, const InputValue& value, const std::string& control, double now);

    InputActionMap* map;
    std::string name;
    InputActionType type;
    std::string expectedControlType;
    std::string interactions;
    std::string processors;
    std::vector<InputBinding> bindings;
    std::vector<std::unique_ptr<CompiledBinding>> compiled;
    bool compiledValid = false;
    bool enabled = false;
    InputActionPhase phase = InputActionPhase::Disabled;
    InputValue current;
    double startTime = 0.0;
    CompiledBinding* driver = nullptr;  // the binding whose interaction is under way
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const;
template <>
float InputAction::ReadValue<float>() const;

class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, const InputActionMapRecord& record);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name; }
    InputActionAsset& Asset() const { return *asset; }
    // The action named so; nullptr when the map has none.
    InputAction* FindAction(std::string_view actionName) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }

    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool Enabled() const;

private:
    InputActionAsset* asset;
    std::string name;
    std::vector<std::unique_ptr<InputAction>> actions;
};

class InputActionAsset {
public:
    // The asset the description describes; unknown actions named by bindings
    // and unreadable paths are logged and left out.
    explicit InputActionAsset(const InputActionDescription& description);
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return name; }
    // The map named so; nullptr when none.
    InputActionMap* FindActionMap(std::string_view mapName) const;
    // "Map/Action" or the first action of that name in any map; nullptr when none.
    InputAction* FindAction(std::string_view path) const;
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return maps; }
    // Every action of every map, in order.
    std::vector<InputAction*> AllActions() const;
    bool Contains(const InputAction& action) const;

    void Enable();
    void Disable();

    // Only bindings of this group (";"-separated groups) take part; none: all.
    const std::optional<std::string>& BindingMask() const { return bindingMask; }
    void SetBindingMask(std::optional<std::string> mask);
    // Only bindings of these devices ("Keyboard", "Touchscreen") take part; none: all.
    const std::optional<std::vector<std::string>>& DevicesFilter() const { return devices; }
    void SetDevicesFilter(std::optional<std::vector<std::string>> deviceNames);
    const std::vector<InputControlSchemeRecord>& ControlSchemes() const { return controlSchemes; }

private:
    void Recompile();

    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputControlSchemeRecord> controlSchemes;
    std::optional<std::string> bindingMask;
    std::optional<std::vector<std::string>> devices;
};

}  // namespace Engine::Input
