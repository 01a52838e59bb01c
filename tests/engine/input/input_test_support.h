/*
 * Builds a small input description in memory and records what an action reports, so that a test
 * can compare a whole sequence of phases at once. Binding makes the records that OneAction gathers
 * under its single action, and a Recorder attached through Follow then collects the notifications
 * in order of arrival.
 */
#pragma once
// Helpers of the input tests: a description built in code and a recorder of
// an action's notifications.

#include "engine/input/input_action.h"
#include "engine/input/input_action_description.h"

#include <string>
#include <vector>

namespace InputTesting {

using namespace Engine::Input;

inline InputBindingRecord Binding(std::string action, std::string path, std::string interactions = "",
                                  std::string processors = "") {
    InputBindingRecord binding;
    binding.action = std::move(action);
    binding.path = std::move(path);
    binding.interactions = std::move(interactions);
    binding.processors = std::move(processors);
    return binding;
}

// One map "Test" with one action "A" and its bindings.
inline InputActionDescription OneAction(InputActionType type, std::vector<InputBindingRecord> bindings,
                                        std::string actionInteractions = "") {
    InputActionDescription description;
    description.name = "Test";
    InputActionMapRecord map;
    map.name = "Test";
    InputActionRecord action;
    action.name = "A";
    action.type = type;
    action.interactions = std::move(actionInteractions);
    map.actions.push_back(action);
    for (auto& binding : bindings) {
        // A binding that names an action keeps that name; the others fall to "A". The vector was
        // taken by value, so the caller's own copy is not changed.
        if (binding.action.empty()) binding.action = "A";
        map.bindings.push_back(binding);
    }
    description.maps.push_back(map);
    return description;
}

// Records "started", "performed" and "canceled" as they come.
struct Recorder {
    std::vector<std::string> phases;
    std::vector<CallbackContext> contexts;
    // Keeps what Subscribe returns for as long as the recorder lives. Clear leaves this list
    // alone, so one recorder can be emptied between the steps of a test.
    std::vector<Engine::Subscription> subscriptions;

    void Follow(InputAction& action) {
        // The handlers capture this, so the recorder must stay at its address while they are
        // subscribed; a copy or a move would leave them writing to the old object.
        subscriptions.push_back(action.started.Subscribe([this](const CallbackContext& c) { Add("started", c); }));
        subscriptions.push_back(action.performed.Subscribe([this](const CallbackContext& c) { Add("performed", c); }));
        subscriptions.push_back(action.canceled.Subscribe([this](const CallbackContext& c) { Add("canceled", c); }));
    }
    void Add(const char* phase, const CallbackContext& context) {
        // Both lists grow together, so the context at an index belongs to the phase at the same
        // index.
        phases.push_back(phase);
        contexts.push_back(context);
    }
    std::string Joined() const {
        std::string text;
        for (const auto& phase : phases) text += (text.empty() ? "" : " ") + phase;
        return text;
    }
    void Clear() {
        phases.clear();
        contexts.clear();
    }
};

}  // namespace InputTesting
