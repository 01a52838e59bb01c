#pragma once
// SnapshotConfig: a mixer snapshot by name and how long the move to it takes.

#include <string>

namespace Quor::Audio {

struct SnapshotConfig {
    std::string snapshot;  // a snapshot of the sound manager's mixer
    float transitionTime = 0.5f;

    bool IsSet() const { return !snapshot.empty(); }
    const std::string& Snapshot() const { return snapshot; }
    float TransitionTime() const { return transitionTime; }
};

}  // namespace Quor::Audio
