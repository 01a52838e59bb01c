#pragma once
// A multicast notification: handlers are added and removed by id; raising
// with no handler does nothing. Handlers added or removed during a raise take
// effect from the next raise.

#include <functional>
#include <utility>
#include <vector>

namespace Quor {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        int id = ++lastId;
        handlers.emplace_back(id, std::move(handler));
        return id;
    }

    void Remove(int id) {
        std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
    }

    void Raise(Args... args) const {
        if (handlers.empty()) return;
        auto snapshot = handlers;
        for (const auto& entry : snapshot) entry.second(args...);
    }

    bool Empty() const { return handlers.empty(); }

private:
    std::vector<std::pair<int, Handler>> handlers;
    int lastId = 0;
};

}  // namespace Quor
