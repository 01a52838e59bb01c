#pragma once
// MulticastEvent: a notification with any number of handlers. Handlers are
// added with Subscribe (which returns an id) and removed by that id; raising
// with no handler does nothing. A raise calls exactly the handlers that were
// subscribed when it began, in subscription order: a handler that subscribes
// or unsubscribes during a raise changes the next raise, not this one.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quor {

using SubscriptionId = std::uint64_t;

template <class... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        auto next = handlers ? std::make_shared<List>(*handlers) : std::make_shared<List>();
        SubscriptionId id = ++lastId;
        next->emplace_back(id, std::move(handler));
        handlers = std::move(next);
        return id;
    }

    // Removing an unknown or already removed id does nothing.
    void Unsubscribe(SubscriptionId id) {
        if (!handlers) return;
        auto next = std::make_shared<List>(*handlers);
        std::erase_if(*next, [id](const Entry& entry) { return entry.first == id; });
        handlers = next->empty() ? nullptr : std::move(next);
    }

    void Raise(Args... args) const {
        if (!handlers) return;
        // Holding the list keeps it alive and unchanged while handlers edit the event.
        std::shared_ptr<const List> current = handlers;
        for (const Entry& entry : *current) entry.second(args...);
    }

    bool Empty() const { return !handlers; }
    std::size_t Count() const { return handlers ? handlers->size() : 0; }
    void Clear() { handlers.reset(); }

private:
    using Entry = std::pair<SubscriptionId, Handler>;
    using List = std::vector<Entry>;
    std::shared_ptr<const List> handlers;
    SubscriptionId lastId = 0;
};

}  // namespace Quor
