#pragma once
// AudioMixer: output groups in a tree under the master, exposed parameters
// in decibels that set a group's level by name ("SfxVolume"), and snapshots:
// named sets of group levels the mixer moves to in a straight line over real
// time. A source's gain is its volume x 10^(dB / 20), the dB being the sum,
// from its group up to the master, of each group's parameter and snapshot
// level. Authored as a data asset (the sound service loads "MasterMixer"):
//   {"type": "AudioMixer",
//    "groups": [{"name": "Master", "volumeParameter": "MasterVolume"},
//               {"name": "Sound", "parent": "Master", "volumeParameter": "SfxVolume"}],
//    "snapshots": [{"name": "Default"},
//                  {"name": "Muffled", "levels": [{"group": "Sound", "decibels": -12}]}]}

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class AudioMixer : public DataAsset {
public:
    static constexpr const char* MasterGroup = "Master";
    static constexpr const char* SoundGroup = "Sound";
    static constexpr const char* MusicGroup = "Music";
    static constexpr const char* DefaultSnapshot = "Default";

    struct Group {
        std::string name;
        std::string parent;           // empty for the master
        std::string volumeParameter;  // the exposed parameter setting its level; may be empty
        static void Describe(Content::TypeBuilder<Group>& type);
    };
    struct Level {
        std::string group;
        float decibels = 0.0f;
        static void Describe(Content::TypeBuilder<Level>& type);
    };
    struct Snapshot {
        std::string name;
        std::vector<Level> levels;  // groups not named stay at 0 dB
        static void Describe(Content::TypeBuilder<Snapshot>& type);
    };

    // A mixer with no groups; the content loader fills it.
    AudioMixer() = default;
    // Master with Sound and Music under it, parameters "MasterVolume",
    // "SfxVolume" and "MusicVolume", one snapshot "Default": what the sound
    // service falls back to when its mixer asset is missing.
    static AudioMixer BuiltIn();

    void SetFloat(const std::string& parameter, float decibels) { parameters[parameter] = decibels; }
    // 0 dB for a parameter never set.
    float GetFloat(const std::string& parameter) const;

    bool HasGroup(const std::string& group) const { return FindGroup(group) != nullptr; }
    bool HasSnapshot(const std::string& snapshot) const;
    // Moves every group from its level now to the snapshot's, linearly in dB
    // over `seconds` of real time (at once for 0 or less). False, and nothing
    // changes, for an unknown snapshot.
    bool TransitionTo(const std::string& snapshot, float seconds);
    // The snapshot last transitioned to ("" before any).
    const std::string& CurrentSnapshot() const { return target; }

    // Sum of the parameter and snapshot levels from the group up to the
    // master; an unknown group counts the master alone.
    float GroupDecibels(const std::string& group) const;
    // 10^(GroupDecibels / 20).
    float GroupGain(const std::string& group) const;
    // The snapshot level of one group now, inside a transition or not.
    float SnapshotDecibels(const std::string& group) const;

    const std::vector<Group>& Groups() const { return groups; }
    static void Describe(Content::TypeBuilder<AudioMixer>& type);

protected:
    // Groups with a duplicate name, a parent not defined before them or a
    // level for an unknown group are reported and dropped; a mixer whose
    // first group has a parent, or that has none, is refused.
    bool OnLoaded(Content::DecodeContext& context) override;

private:
    const Group* FindGroup(const std::string& name) const;
    const Snapshot* FindSnapshot(const std::string& name) const;
    static float LevelIn(const Snapshot* snapshot, const std::string& group);
    float TransitionFraction() const;

    std::vector<Group> groups;
    std::vector<Snapshot> snapshots;
    std::map<std::string, float> parameters;
    // The transition: levels when it began, the snapshot it heads for, and
    // its real-time start and length.
    std::map<std::string, float> fromLevels;
    std::string target;
    double transitionStart = 0.0;
    double transitionLength = 0.0;
};

}  // namespace Engine
