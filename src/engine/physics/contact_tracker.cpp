/*
 * Compares the pairs touching in this step with those of the last one to produce contact events.
 * Touch fills the current list during a step, and FinishStep reports the differences and makes
 * that list the previous one. Each index maps a pair's key to its position in the matching list,
 * so list and index must change together.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Slot indices suffice: a collider's contacts are forgotten before its slot is reused.
std::uint64_t ContactTracker::Key(ColliderId a, ColliderId b) {
    // Ordering the indices makes the key independent of who is a: slots 3 and 7 give high 7 and
    // low 3 either way round.
    std::uint32_t low = std::min(a.index, b.index);
    std::uint32_t high = std::max(a.index, b.index);
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void ContactTracker::Touch(const ContactEvent& contact) {
    std::uint64_t key = Key(contact.a, contact.b);
    const std::size_t* found = currentIndex.Find(key);
    if (!found) {
        // The size before push_back is the position the new event takes.
        currentIndex.Insert(key, current.size());
        current.push_back(contact);
        return;
    }
    ContactEvent& existing = current[*found];
    // The same pair may arrive with its sides swapped; normals and impulse are then negated to fit
    // the side stored first.
    bool flipped = existing.a != contact.a;
    for (int i = 0; i < contact.contactCount && existing.contactCount < static_cast<int>(existing.contacts.size()); ++i) {
        ContactPoint point = contact.contacts[static_cast<std::size_t>(i)];
        if (flipped) point.normal = -point.normal;
        existing.contacts[static_cast<std::size_t>(existing.contactCount++)] = point;
    }
    // Impulses add up even when there is no room left for more points.
    existing.impulse += flipped ? -contact.impulse : contact.impulse;
}

void ContactTracker::FinishStep(std::vector<ContactEvent>& out) {
    for (ContactEvent& event : current) {
        event.phase = previousIndex.Contains(Key(event.a, event.b)) ? ContactPhase::Stay : ContactPhase::Enter;
        out.push_back(event);
    }
    for (const ContactEvent& event : previous) {
        if (currentIndex.Contains(Key(event.a, event.b))) continue;
        // An exit carries the contact data of the last step in which the pair touched.
        ContactEvent exit = event;
        exit.phase = ContactPhase::Exit;
        out.push_back(exit);
    }
    // A pair touching in steps 1 and 2 but not 3 gives Enter, Stay and one Exit; after the third
    // swap it is in neither list.
    previous.swap(current);
    std::swap(previousIndex, currentIndex);
    current.clear();
    currentIndex.Clear();
}

void ContactTracker::Forget(ColliderId id, std::vector<ContactEvent>& out) {
    auto involves = [id](const ContactEvent& event) { return event.a == id || event.b == id; };
    bool any = false;
    // Only finished steps give exits. A pair found only in the current list has had no Enter yet,
    // so it is dropped silently below.
    for (const ContactEvent& event : previous) {
        if (!involves(event)) continue;
        ContactEvent exit = event;
        exit.phase = ContactPhase::Exit;
        out.push_back(exit);
        any = true;
    }
    if (any) {
        previous.erase(std::remove_if(previous.begin(), previous.end(), involves), previous.end());
        // Erasing shifts the later events, so the stored positions are rebuilt.
        previousIndex.Clear();
        for (std::size_t i = 0; i < previous.size(); ++i) previousIndex.Insert(Key(previous[i].a, previous[i].b), i);
    }
    if (std::any_of(current.begin(), current.end(), involves)) {
        current.erase(std::remove_if(current.begin(), current.end(), involves), current.end());
        currentIndex.Clear();
        for (std::size_t i = 0; i < current.size(); ++i) currentIndex.Insert(Key(current[i].a, current[i].b), i);
    }
}

void ContactTracker::Clear() {
    current.clear();
    currentIndex.Clear();
    previous.clear();
    previousIndex.Clear();
}

}  // namespace Engine
