#pragma once
// IApplicationStateSource: how the UI root hears that the application state
// changed (launching, menu, level). The application controller sits above the
// UI root, so its side implements this and hands it over when its content
// registers; without a source the root hears of no change.

#include "engine/event/subscription.h"

#include <functional>

namespace Quor::UI {

class IApplicationStateSource {
public:
    // The new state's value, and whether the value names one of the
    // application's states.
    using Handler = std::function<void(int state, bool known)>;

    virtual ~IApplicationStateSource() = default;
    // Calls handler after every state change until the subscription ends.
    [[nodiscard]] virtual Engine::Subscription Subscribe(Handler handler) = 0;
};

}  // namespace Quor::UI
