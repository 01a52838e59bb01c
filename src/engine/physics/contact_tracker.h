#pragma once
// Turns the touching pairs seen in each step into enter, stay and exit events.

#include "engine/physics/pair_index.h"
#include "engine/physics/physics_types.h"

#include <cstdint>
#include <vector>

namespace Engine {

class ContactTracker {
public:
    // Records a pair touching in the current step; a second report of the
    // same pair adds its contact points.
    void Touch(const ContactEvent& contact);
    // Closes the step: enters and stays in the order the pairs were touched,
    // then exits of the pairs no longer touching.
    void FinishStep(std::vector<ContactEvent>& out);
    // Ends every contact of a collider that goes away, giving their exits.
    void Forget(ColliderId id, std::vector<ContactEvent>& out);
    // Forgets every pair without events (the world cleared).
    void Clear();
    // Number of pairs touching after the last finished step.
    std::size_t TouchingCount() const { return previous.size(); }

private:
    static std::uint64_t Key(ColliderId a, ColliderId b);

    // Swapped at the end of each step, so the lists and indexes keep their
    // memory and a warm world tracks its contacts without allocating.
    std::vector<ContactEvent> current;
    PairIndex currentIndex;
    std::vector<ContactEvent> previous;
    PairIndex previousIndex;
};

}  // namespace Engine
