#pragma once
// MulticastEvent: a notification with any number of handlers. Subscribe adds
// a handler and gives the Subscription that owns it; raising with no handler
// does nothing. A raise calls the handlers that were subscribed when it
// began, in subscription order, except those whose subscription has ended in
// the meantime: a handler subscribed during a raise waits for the next one,
// and one whose subscription is destroyed or reset is never called again.
//
// An event may belong to an EventGroup (the static events of one hub), so
// the whole group is cleared by one call between runs.

#include "engine/event/subscription.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class EventBase;

// The events of one hub, cleared together (tests, shutdown).
class EventGroup {
public:
    // An empty group; events join it as they are built with it.
    EventGroup() = default;
    EventGroup(const EventGroup&) = delete;
    EventGroup& operator=(const EventGroup&) = delete;

    // Drops every handler of every event in the group; their subscriptions
    // end. Nothing for an empty group or events without handlers.
    void ClearAll();
    // How many events belong to the group now (an event leaves when destroyed).
    std::size_t Size() const { return events.size(); }

private:
    friend class EventBase;
    std::vector<EventBase*> events;
};

// What every event has whatever its arguments: its handlers' count and Clear.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // True when no handler is subscribed.
    bool Empty() const { return Count() == 0; }
    // The number of handlers whose subscription has not ended; 0 before the first Subscribe.
    std::size_t Count() const { return channel ? channel->Count() : 0; }
    // Drops every handler; their subscriptions end, and a raise under way
    // calls no more of them. Nothing when there is no handler.
    void Clear() {
        if (channel) channel->DisconnectAll();
    }

protected:
    EventBase() = default;
    // Joins the group for the event's life.
    explicit EventBase(EventGroup& group) : group(&group) { group.events.push_back(this); }
    ~EventBase() {
        if (group) std::erase(group->events, this);
    }

    EventDetail::Channel& Open() {
        if (!channel) channel = std::make_shared<EventDetail::Channel>();
        return *channel;
    }
    std::shared_ptr<EventDetail::Channel> channel;  // none until the first Subscribe
    EventGroup* group = nullptr;
};

inline void EventGroup::ClearAll() {
    for (EventBase* event : events) event->Clear();
}

template <class... Args>
class MulticastEvent : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    // An event of its own, with no handler.
    MulticastEvent() = default;
    // An event of group, cleared with the group's other events; group must outlive it.
    explicit MulticastEvent(EventGroup& group) : EventBase(group) {}

    // Adds handler after the others and gives the subscription that owns it:
    // the handler is called until that subscription ends. Never fails; an
    // empty handler must not be subscribed (raising would throw).
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        EventDetail::Channel& open = Open();
        auto slot = std::make_shared<Slot>(open, std::move(handler));
        Subscription subscription{std::weak_ptr<EventDetail::Slot>(slot)};
        open.Add(std::move(slot));
        return subscription;
    }

    // Calls, in order, each handler subscribed before the raise began whose
    // subscription has not ended, with args; nothing without handlers. A
    // handler may subscribe, end subscriptions, raise again or destroy the
    // event itself. A handler's exception leaves the raise there.
    void Raise(Args... args) const {
        if (!channel) return;
        // The snapshot keeps this raise's entries (and the handler running) alive.
        const std::shared_ptr<const EventDetail::SlotList> current = channel->Snapshot();
        for (const auto& slot : *current) {
            if (slot->connected) static_cast<const Slot&>(*slot).handler(args...);
        }
    }

private:
    struct Slot final : EventDetail::Slot {
        Slot(EventDetail::Channel& channel, Handler handler) : EventDetail::Slot(channel), handler(std::move(handler)) {}
        Handler handler;
    };
};

}  // namespace Engine
