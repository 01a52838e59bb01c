#pragma once
// IFinisherTarget: whether a finisher move is playing on a fighter. Contact
// damage pauses while one plays on the hero or on the touching enemy; the
// hero's and the enemies' controllers sit above the colliders, so they
// implement this. A controller without it counts as not in a finisher.

namespace Quor::Combat {

class IFinisherTarget {
public:
    virtual bool IsFenwoKill() const = 0;

protected:
    ~IFinisherTarget() = default;
};

}  // namespace Quor::Combat
