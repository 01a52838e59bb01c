#pragma once
// IRunHealthSaver: the run mode that keeps the hero's health in its server
// record (the chapter mode). The modes sit above the hero, so the hero finds
// the one in the scene by this interface when it offers a revive.

namespace Quor {

class IRunHealthSaver {
public:
    virtual ~IRunHealthSaver() = default;
    // Writes the hero's health, armor, charges and the run statistics into the run's record and uploads it.
    virtual void UpdateSavedHealthData() = 0;
};

}  // namespace Quor
