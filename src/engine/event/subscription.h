#pragma once
// Subscription: a handler's place on an event, owned by whoever subscribed.
// Destroying or resetting it removes the handler at once, so a component
// that keeps one as a member can never be called after it is gone, even by a
// raise already under way. The event may die first: the subscription only
// reaches its entry through a weak reference and then does nothing.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace EventDetail {

class Channel;

// One handler's entry. A raise walks a snapshot of the entries and skips the
// ones no longer connected; a connected entry's channel is alive.
struct Slot {
    // A connected entry of channel.
    explicit Slot(Channel& channel) : channel(&channel) {}
    virtual ~Slot() = default;
    Channel* channel;  // valid while connected
    bool connected = true;
};

using SlotList = std::vector<std::shared_ptr<Slot>>;

// The entries of one event. A raise holds the list it started with; an edit
// while one does works on a copy, so the raise's list never changes under it.
// Ended entries stay in the list, skipped, until they are as many as the
// live ones, so ending a subscription costs no search.
class Channel {
public:
    // A channel without entries.
    Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // Disconnects every entry, so a raise still walking them stops calling.
    ~Channel() { DisconnectAll(); }

    // Adds a connected entry of this channel at the end; never fails.
    void Add(std::shared_ptr<Slot> slot) { Writable().push_back(std::move(slot)); }
    // Disconnects one entry of this channel; nothing when it is disconnected already.
    void Disconnect(Slot& slot) {
        if (!slot.connected) return;
        slot.connected = false;
        if (++ended * 2 < slots->size()) return;
        std::erase_if(Writable(), [](const auto& entry) { return !entry->connected; });
        ended = 0;
    }
    // Disconnects and drops every entry; nothing when there is none.
    void DisconnectAll() {
        for (const auto& slot : *slots) slot->connected = false;
        if (slots.use_count() > 1) slots = std::make_shared<SlotList>();
        else slots->clear();
        ended = 0;
    }

    // The current entries, which stay as they are for as long as they are held.
    std::shared_ptr<const SlotList> Snapshot() const { return slots; }
    // The number of connected entries.
    std::size_t Count() const { return slots->size() - ended; }

private:
    SlotList& Writable() {
        if (slots.use_count() > 1) slots = std::make_shared<SlotList>(*slots);  // a raise holds this one
        return *slots;
    }

    std::shared_ptr<SlotList> slots = std::make_shared<SlotList>();
    std::size_t ended = 0;  // disconnected entries still in the list
};

}  // namespace EventDetail

class Subscription {
public:
    // An empty subscription: holds no handler; Reset does nothing.
    Subscription() = default;
    // Takes over other's handler; other is left empty.
    Subscription(Subscription&& other) noexcept : slot(std::move(other.slot)) {}
    // Ends the handler held here first, then takes over other's; other is left empty.
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            slot = std::move(other.slot);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    // Ends the handler, as Reset does.
    ~Subscription() { Reset(); }

    // Removes the handler from its event; nothing when empty, ended or the event is gone.
    void Reset() {
        if (auto live = slot.lock(); live && live->connected) live->channel->Disconnect(*live);
        slot.reset();
    }

private:
    template <class... Args>
    friend class MulticastEvent;
    explicit Subscription(std::weak_ptr<EventDetail::Slot> slot) : slot(std::move(slot)) {}

    std::weak_ptr<EventDetail::Slot> slot;
};

}  // namespace Engine
