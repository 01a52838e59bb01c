#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Slot indices suffice: a collider's contacts are forgotten before its slot is reused.
std::uint64_t ContactTracker::Key(ColliderId a, ColliderId b) {
    std::uint32_t low = std::min(a.index, b.index);
    std::uint32_t high = std::max(a.index, b.index);
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void ContactTracker::Touch(const ContactEvent& contact) {
    std::uint64_t key = Key(contact.a, contact.b);
    auto found = currentIndex.find(key);
    if (found == currentIndex.end()) {
        currentIndex.emplace(key, current.size());
        current.push_back(contact);
        return;
    }
    ContactEvent& existing = current[found->second];
    bool flipped = existing.a != contact.a;
    for (int i = 0; i < contact.contactCount && existing.contactCount < static_cast<int>(existing.contacts.size()); ++i) {
        ContactPoint point = contact.contacts[static_cast<std::size_t>(i)];
        if (flipped) point.normal = -point.normal;
        existing.contacts[static_cast<std::size_t>(existing.contactCount++)] = point;
    }
    existing.impulse += flipped ? -contact.impulse : contact.impulse;
}

void ContactTracker::FinishStep(std::vector<ContactEvent>& out) {
    for (ContactEvent& event : current) {
        event.phase = previousIndex.count(Key(event.a, event.b)) ? ContactPhase::Stay : ContactPhase::Enter;
        out.push_back(event);
    }
    for (const ContactEvent& event : previous) {
        if (currentIndex.count(Key(event.a, event.b))) continue;
        ContactEvent exit = event;
        exit.phase = ContactPhase::Exit;
        out.push_back(exit);
    }
    previous = std::move(current);
    previousIndex = std::move(currentIndex);
    current.clear();
    currentIndex.clear();
}

void ContactTracker::Forget(ColliderId id, std::vector<ContactEvent>& out) {
    auto involves = [id](const ContactEvent& event) { return event.a == id || event.b == id; };
    bool any = false;
    for (const ContactEvent& event : previous) {
        if (!involves(event)) continue;
        ContactEvent exit = event;
        exit.phase = ContactPhase::Exit;
        out.push_back(exit);
        any = true;
    }
    if (any) {
        previous.erase(std::remove_if(previous.begin(), previous.end(), involves), previous.end());
        previousIndex.clear();
        for (std::size_t i = 0; i < previous.size(); ++i)
            previousIndex.emplace(Key(previous[i].a, previous[i].b), i);
    }
    if (std::any_of(current.begin(), current.end(), involves)) {
        current.erase(std::remove_if(current.begin(), current.end(), involves), current.end());
        currentIndex.clear();
        for (std::size_t i = 0; i < current.size(); ++i) currentIndex.emplace(Key(current[i].a, current[i].b), i);
    }
}

void ContactTracker::Clear() {
    current.clear();
    currentIndex.clear();
    previous.clear();
    previousIndex.clear();
}

}  // namespace Engine
