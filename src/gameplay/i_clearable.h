#pragma once
// A live level object that the gameplay flow can end at once (an environmental
// hazard). Clearing makes the object remove itself from the controller's set.

namespace Quor {

class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

}  // namespace Quor
