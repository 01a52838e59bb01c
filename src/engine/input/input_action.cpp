/*
 * Compiles the authored bindings of an action into controls it can read, and turns changes in
 * their values into started, performed and canceled. Enable records what is held as the baseline,
 * Process compares new readings with it, and Tick lets interactions run out of time. Bindings with
 * an interaction compete through driver, the one binding that holds the action, while the others
 * share the default path in ProcessDefault. Raise runs handlers on the spot, so code that follows
 * it checks alive and enabled before going on. Maps and the asset build, find and switch actions,
 * and recompile them when the mask or device filter changes.
 */
#include "engine/input/input_action.h"

#include "engine/input/binding_logic.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/runtime/time.h"

#include <algorithm>

namespace Engine::Input {

// A binding ready to read: a control or a composite, its processors and
// the interaction that times it, with what it read last.
struct CompiledBinding {
    // Handed to handlers as the control that caused an event; for a composite it is the
    // composite's own text.
    std::string path;
    // Compile sets either control or composite before it keeps a binding, and Read relies on that
    // when it dereferences control.
    std::optional<ControlPath> control;
    std::optional<Vector2Composite> composite;
    std::vector<StickDeadzone> processors;
    std::optional<Interaction> interaction;
    // The value after processors from the latest pass; Process finds changes by comparing with it.
    InputValue last;
    // Kept up to date only for bindings with an interaction.
    bool lastPressed = false;

    InputValue Read(const Devices& devices) const {
        const InputValue raw = composite ? composite->Read(devices) : ReadControl(*control, devices);
        return ApplyProcessors(processors, raw);
    }
    // Needs an interaction, since the press point comes from it.
    bool Pressed(const InputValue& value) const { return value.magnitude >= interaction->PressPoint(); }
};

namespace {

// Text that cannot be read counts as an empty list, so the action still works, only without those
// entries.
std::vector<NamedParameters> ParseOrLog(const std::string& text, const std::string& what, const std::string& action) {
    auto parsed = ParseNamedList(text);
    if (!parsed) {
        Log::Warning("Input action {0}: cannot read the {1} \"{2}\"", action, what, text);
        return {};
    }
    return std::move(*parsed);
}

// Compares whole entries between semicolons: "Keyboard;Gamepad" is in the group "Gamepad" but not
// in "Game".
bool InGroup(const std::string& groups, const std::string& mask) {
    std::string_view rest = groups;
    while (true) {
        const std::size_t semicolon = rest.find(';');
        if (rest.substr(0, semicolon) == mask) return true;
        if (semicolon == std::string_view::npos) return false;
        rest.remove_prefix(semicolon + 1);
    }
}

}  // namespace

// Keeps a pointer to the map, so the map must outlive the action and stay at its address; the
// asset holds maps by unique_ptr for this.
InputAction::InputAction(InputActionMap& map, const InputActionRecord& record)
    : map(&map),
      name(record.name),
      type(record.type),
      expectedControlType(record.expectedControlType),
      interactions(record.interactions),
      processors(record.processors) {}

// Takes the action off the system's list before it goes. Unlike Disable, this raises no canceled.
InputAction::~InputAction() {
    if (enabled) InputSystem::Get().RemoveEnabled(*this);
}

// Only marks the compiled form as stale. The order of calls matters, because Compile takes the
// parts that directly follow a composite as belonging to it.
void InputAction::AddBinding(const InputBinding& binding) {
    bindings.push_back(binding);
    compiledValid = false;
}

bool InputAction::BindingAllowed(const InputBinding& binding) const {
    const InputActionAsset& asset = map->Asset();
    if (asset.BindingMask() && !InGroup(binding.groups, *asset.BindingMask())) return false;
    // A composite's path names no device, so the device filter is applied to its parts instead.
    // With a filter set, a path that does not parse is turned away as well.
    if (asset.DevicesFilter() && !binding.isComposite) {
        const auto control = ParseControlPath(binding.path);
        const auto& names = *asset.DevicesFilter();
        if (!control || std::find(names.begin(), names.end(), control->device) == names.end()) return false;
    }
    return true;
}

// Rebuilds every CompiledBinding from the authored ones. Entries that cannot be understood are
// logged and left out, and those the mask or filter excludes are dropped silently.
void InputAction::Compile() {
    compiled.clear();
    // driver points into the list just cleared, so it has to go with it.
    driver = nullptr;
    compiledValid = true;
    const auto actionInteractions = ParseOrLog(interactions, "interactions", name);
    const auto actionProcessors = ParseOrLog(processors, "processors", name);

    auto finish = [&](CompiledBinding& binding, const InputBinding& authored) {
        // Processors add up, the binding's own before the action's.
        for (const auto& entries : {ParseOrLog(authored.processors, "processors", name), actionProcessors})
            for (const NamedParameters& entry : entries) {
                if (auto processor = MakeProcessor(entry)) binding.processors.push_back(*processor);
                else Log::Warning("Input action {0}: unknown processor {1}", name, entry.name);
            }
        auto own = ParseOrLog(authored.interactions, "interactions", name);
        // Interactions do not add up: the binding's own list replaces the action's, and only the
        // first entry of the chosen list is used.
        const auto& chosen = own.empty() ? actionInteractions : own;
        if (!chosen.empty()) {
            if (auto interaction = Interaction::Make(chosen.front())) binding.interaction = *interaction;
            else Log::Warning("Input action {0}: unknown interaction {1}", name, chosen.front().name);
        }
    };

    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& authored = bindings[i];
        // A composite skips past its own parts below, so a part met here has no composite in front
        // of it.
        if (authored.isPartOfComposite) {
            Log::Warning("Input action {0}: composite part {1} without its composite", name, authored.path);
            continue;
        }
        auto binding = std::make_unique<CompiledBinding>();
        binding->path = authored.path;
        if (authored.isComposite) {
            const auto parsed = ParseNamedList(authored.path);
            const bool known = parsed && parsed->size() == 1 && parsed->front().name == "2DVector";
            std::size_t j = i + 1;
            Vector2Composite composite;
            if (known) composite.normalize = parsed->front().Get("normalize", 1.0f) != 0.0f;
            // Takes the run of parts after the composite. Each part must pass the mask and filter
            // by itself; one that fails leaves its direction unset. If a direction is named twice,
            // the later part wins.
            for (; j < bindings.size() && bindings[j].isPartOfComposite; ++j) {
                const InputBinding& part = bindings[j];
                if (!BindingAllowed(part)) continue;
                auto control = ParseControlPath(part.path);
                if (!control) {
                    Log::Warning("Input action {0}: unknown control path {1}", name, part.path);
                    continue;
                }
                if (part.name == "up") composite.up = control;
                else if (part.name == "down") composite.down = control;
                else if (part.name == "left") composite.left = control;
                else if (part.name == "right") composite.right = control;
                else Log::Warning("Input action {0}: unknown composite part {1}", name, part.name);
            }
            // Done before the checks that may drop the composite, so its parts are skipped with it
            // and not reported as strays. With the composite at 0 and parts at 1 to 4, j ends at
            // 5, i becomes 4 and the loop goes on at 5.
            i = j - 1;
            if (!known) {
                Log::Warning("Input action {0}: unknown composite {1}", name, authored.path);
                continue;
            }
            if (!BindingAllowed(authored)) continue;
            binding->composite = composite;
        } else {
            if (!BindingAllowed(authored)) continue;
            binding->control = ParseControlPath(authored.path);
            if (!binding->control) {
                Log::Warning("Input action {0}: unknown control path {1}", name, authored.path);
                continue;
            }
        }
        finish(*binding, authored);
        // Held by unique_ptr so that a binding keeps its address while the vector grows; driver
        // and the changes in Process are raw pointers to bindings.
        compiled.push_back(std::move(binding));
    }
}

void InputAction::Enable() {
    if (enabled) return;
    if (!compiledValid) Compile();
    enabled = true;
    phase = InputActionPhase::Waiting;
    driver = nullptr;
    // Controls held already count as the starting point: no events for them.
    const Devices& devices = InputSystem::Get().GetDevices();
    current = {};
    for (auto& binding : compiled) {
        binding->last = binding->Read(devices);
        if (binding->interaction) {
            binding->interaction->Reset();
            binding->lastPressed = binding->Pressed(binding->last);
        }
        // The binding with the largest magnitude gives the action's value; on a tie the earlier
        // one stays.
        if (binding->last.magnitude > current.magnitude) current = binding->last;
    }
    InputSystem::Get().AddEnabled(*this);
}

void InputAction::Disable() {
    if (!enabled) return;
    const bool wasInProgress = InProgress();
    // Cleared before canceled is raised, so the handler already finds the action disabled and off
    // the system's list.
    enabled = false;
    driver = nullptr;
    for (auto& binding : compiled)
        if (binding->interaction) binding->interaction->Reset();
    InputSystem::Get().RemoveEnabled(*this);
    if (wasInProgress) {
        // Expires when the action is destroyed, which tells whether members may still be touched
        // after the handler.
        const std::weak_ptr<bool> life = alive;
        Raise(InputActionPhase::Canceled, current, {}, Time::UnscaledTime());
        if (life.expired()) return;
    }
    // The handler may have enabled the action again; the phase Enable set must then stay.
    if (!enabled) phase = InputActionPhase::Disabled;
}

// Sets the phase before the handlers run, so they see the new one. startTime moves only on
// Started, which lets the performed and canceled that follow report when the interaction began.
// The caller must expect that a handler has changed or destroyed the action.
void InputAction::Raise(InputActionPhase newPhase, const InputValue& value, const std::string& control, double now) {
    phase = newPhase;
    if (newPhase == InputActionPhase::Started) startTime = now;
    const CallbackContext context(this, newPhase, value, control, now, startTime);
    switch (newPhase) {
        case InputActionPhase::Started: started.Raise(context); break;
        case InputActionPhase::Performed: performed.Raise(context); break;
        case InputActionPhase::Canceled: canceled.Raise(context); break;
        default: break;
    }
}

// Works in two passes: the first reads every binding and notes what changed, the second raises
// events. By the time a handler runs, last, lastPressed and current therefore all belong to the
// same moment.
void InputAction::Process(const Devices& devices, double now) {
    if (!enabled) return;
    if (!compiledValid) Compile();
    const std::weak_ptr<bool> life = alive;
    struct Change {
        CompiledBinding* binding;
        bool interaction;
    };
    std::vector<Change> changes;
    InputValue best;
    const CompiledBinding* bestDefault = nullptr;
    bool defaultChanged = false;
    current = {};
    for (auto& binding : compiled) {
        const InputValue value = binding->Read(devices);
        const bool changed = value != binding->last;
        binding->last = value;
        if (value.magnitude > current.magnitude) current = value;
        if (binding->interaction) {
            const bool pressed = binding->Pressed(value);
            // Only crossing the press point counts. With a press point of 0.5, going from 0.3 to
            // 0.6 is a press, 0.6 to 0.8 is nothing, and 0.8 to 0.4 is a release.
            if (pressed != binding->lastPressed) changes.push_back({binding.get(), true});
            binding->lastPressed = pressed;
        } else {
            if (changed) {
                defaultChanged = true;
                if (type == InputActionType::PassThrough) changes.push_back({binding.get(), false});
            }
            // The first binding is taken even at zero, so that a release also has a value and a
            // path to report.
            if (!bestDefault || value.magnitude > best.magnitude) {
                best = value;
                bestDefault = binding.get();
            }
        }
    }
    // A handler may disable, rebuild or destroy the action: stop there.
    auto stillHere = [&] { return !life.expired() && enabled && compiledValid; };

    for (const Change& change : changes) {
        if (change.interaction) {
            // While one binding drives the action, presses and releases of the others are dropped
            // and their interactions start over.
            if (driver && driver != change.binding) {
                change.binding->interaction->Reset();
                continue;
            }
            const auto steps = change.binding->interaction->OnActuation(change.binding->lastPressed, now);
            for (const InteractionStep& step : steps) {
                // Claimed before the handlers run, and held until a step is marked finished.
                if (step.phase == InputActionPhase::Started) driver = change.binding;
                Raise(step.phase, change.binding->last, change.binding->path, now);
                if (!stillHere()) return;
                if (step.finished) {
                    phase = InputActionPhase::Waiting;
                    driver = nullptr;
                }
            }
        } else if (!driver) {
            // PassThrough reports each changed binding on its own, without started or canceled,
            // and goes straight back to waiting. Two bindings that change in one pass give two
            // performed events.
            Raise(InputActionPhase::Performed, change.binding->last, change.binding->path, now);
            if (!stillHere()) return;
            phase = InputActionPhase::Waiting;
        }
    }
    // Value and Button actions get at most one call per pass, for the strongest binding without an
    // interaction, and none while an interaction holds the action.
    if (!defaultChanged || driver || type == InputActionType::PassThrough || !bestDefault) return;
    ProcessDefault(best, bestDefault->path, now);
}

// Handles actions without an interaction. A Value action reading 0, 0.3, 0.6, 0 raises started and
// performed at 0.3, performed at 0.6 and canceled at the last 0. A Button is actuated only from
// kDefaultPressPoint up and performs once per press.
void InputAction::ProcessDefault(const InputValue& value, const std::string& control, double now) {
    const std::weak_ptr<bool> life = alive;
    const bool actuated = type == InputActionType::Button ? value.magnitude >= kDefaultPressPoint : value.magnitude > 0.0f;
    if (phase == InputActionPhase::Waiting && actuated) {
        Raise(InputActionPhase::Started, value, control, now);
        // A started handler may disable the action, or disable and enable it again, which leaves
        // it waiting; performed must not follow then.
        if (life.expired() || !enabled || phase != InputActionPhase::Started) return;
        Raise(InputActionPhase::Performed, value, control, now);
    } else if (InProgress() && actuated) {
        if (type == InputActionType::Value) Raise(InputActionPhase::Performed, value, control, now);
    } else if (InProgress() && !actuated) {
        Raise(InputActionPhase::Canceled, value, control, now);
        if (life.expired()) return;
        // Goes back to waiting only if the canceled handler has not moved the phase itself.
        if (enabled && phase == InputActionPhase::Canceled) phase = InputActionPhase::Waiting;
    }
}

// Covers what happens without any input event, such as a Tap held past its duration. It reads no
// device, so events carry the last value seen by Process or Enable.
void InputAction::Tick(double now) {
    if (!enabled || !compiledValid) return;
    const std::weak_ptr<bool> life = alive;
    for (std::size_t i = 0; i < compiled.size(); ++i) {
        CompiledBinding& binding = *compiled[i];
        // With a driver only that binding is ticked; without one, every binding with an
        // interaction is.
        if (!binding.interaction || (driver && driver != &binding)) continue;
        for (const InteractionStep& step : binding.interaction->OnTick(now)) {
            Raise(step.phase, binding.last, binding.path, now);
            if (life.expired() || !enabled || !compiledValid) return;
            if (step.finished) {
                phase = InputActionPhase::Waiting;
                driver = nullptr;
            }
        }
    }
}

// Leaves last untouched, so asking for the value never hides a change from the next Process. A
// disabled action reads as an empty value.
InputValue InputAction::LiveValue() const {
    // Read from the devices, not from the last pass: another action's handler
    // may ask before this action has seen the event being applied.
    InputValue value;
    if (!enabled) return value;
    const Devices& devices = InputSystem::Get().GetDevices();
    for (const auto& binding : compiled) {
        const InputValue read = binding->Read(devices);
        if (read.magnitude > value.magnitude) value = read;
    }
    return value;
}

// Measured against the default press point, not the one set on a binding's interaction.
bool InputAction::IsPressed() const { return LiveValue().magnitude >= kDefaultPressPoint; }

template <>
glm::vec2 InputAction::ReadValue<glm::vec2>() const {
    return LiveValue().vector;
}

template <>
float InputAction::ReadValue<float>() const {
    return LiveValue().scalar;
}

// ---- Maps ------------------------------------------------------------------

InputActionMap::InputActionMap(InputActionAsset& asset, const InputActionMapRecord& record)
    : asset(&asset), name(record.name) {
    for (const InputActionRecord& action : record.actions) {
        if (FindAction(action.name)) {
            Log::Warning("Input map {0}: action {1} listed twice; the first is kept", name, action.name);
            continue;
        }
        actions.push_back(std::make_unique<InputAction>(*this, action));
    }
    InputAction* owner = nullptr;  // the action a composite's parts go to
    for (const InputBindingRecord& binding : record.bindings) {
        // A part goes to the action of the composite before it, whatever action the part itself
        // names.
        InputAction* target = binding.isPartOfComposite ? owner : FindAction(binding.action);
        if (!target) {
            Log::Warning("Input map {0}: binding {1} names unknown action {2}", name, binding.path, binding.action);
            // Otherwise the parts of a composite with an unknown action would join the composite
            // before it.
            if (!binding.isPartOfComposite) owner = nullptr;
            continue;
        }
        // A plain binding ends the composite, so a part after it has no owner and is logged.
        if (!binding.isPartOfComposite) owner = binding.isComposite ? target : nullptr;
        target->AddBinding(InputBinding{binding.name, binding.path, binding.interactions, binding.processors,
                                        binding.groups, binding.isComposite, binding.isPartOfComposite});
    }
}

// The pointer stays owned by the map; null when no name matches exactly.
InputAction* InputActionMap::FindAction(std::string_view actionName) const {
    for (const auto& action : actions)
        if (action->Name() == actionName) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i]->Enable();
}

void InputActionMap::Disable() {
    // Actions in progress raise canceled here, so handlers run between one turn and the next.
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i]->Disable();
}

// True as soon as one action is enabled, and false for a map without actions.
bool InputActionMap::Enabled() const {
    return std::any_of(actions.begin(), actions.end(), [](const auto& action) { return action->Enabled(); });
}

// ---- Asset -----------------------------------------------------------------

InputActionAsset::InputActionAsset(const InputActionDescription& description)
    : name(description.name), controlSchemes(description.controlSchemes) {
    for (const InputActionMapRecord& map : description.maps) {
        if (FindActionMap(map.name)) {
            Log::Warning("Input asset {0}: map {1} listed twice; the first is kept", name, map.name);
            continue;
        }
        maps.push_back(std::make_unique<InputActionMap>(*this, map));
    }
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) const {
    for (const auto& map : maps)
        if (map->Name() == mapName) return map.get();
    return nullptr;
}

// "Player/Jump" looks for Jump in the map Player only, splitting at the first slash. A bare name
// goes through the maps in order and the first match wins.
InputAction* InputActionAsset::FindAction(std::string_view path) const {
    const std::size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

std::vector<InputAction*> InputActionAsset::AllActions() const {
    std::vector<InputAction*> all;
    for (const auto& map : maps)
        for (const auto& action : map->Actions()) all.push_back(action.get());
    return all;
}

// Compares addresses, so an equal asset built from the same description does not count.
bool InputActionAsset::Contains(const InputAction& action) const { return &action.ActionMap().Asset() == this; }

void InputActionAsset::Enable() {
    for (std::size_t i = 0; i < maps.size(); ++i) maps[i]->Enable();
}

void InputActionAsset::Disable() {
    for (std::size_t i = 0; i < maps.size(); ++i) maps[i]->Disable();
}

// nullopt lifts the mask. It is stored before recompiling because BindingAllowed reads it from the
// asset.
void InputActionAsset::SetBindingMask(std::optional<std::string> mask) {
    bindingMask = std::move(mask);
    Recompile();
}

void InputActionAsset::SetDevicesFilter(std::optional<std::vector<std::string>> deviceNames) {
    devices = std::move(deviceNames);
    Recompile();
}

// Disabling comes first, so that an action in progress is canceled under its old bindings. Actions
// that were off are only marked and compile when next enabled.
void InputActionAsset::Recompile() {
    for (InputAction* action : AllActions()) {
        const bool wasEnabled = action->Enabled();
        action->Disable();
        // Must come before Enable, which compiles only when this is false.
        action->compiledValid = false;
        if (wasEnabled) action->Enable();
    }
}

}  // namespace Engine::Input
