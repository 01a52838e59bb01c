/*
 * Turns a group name into a gain by walking up the parent chain and adding decibels at each step.
 * Loading filters the authored groups so that a kept parent stands before its children. A snapshot
 * change stores only the starting levels, the target name and the timing; nothing ticks, as each
 * query works out the present level from the real-time clock. Parameters are a separate term,
 * which snapshots leave alone.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/content/decode_context.h"
#include "engine/content/type_builder.h"
#include "engine/runtime/time.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine {

void AudioMixer::Group::Describe(Content::TypeBuilder<Group>& type) {
    type.Field("name", &Group::name).Field("parent", &Group::parent).Field("volumeParameter", &Group::volumeParameter);
}

void AudioMixer::Level::Describe(Content::TypeBuilder<Level>& type) {
    type.Field("group", &Level::group).Field("decibels", &Level::decibels);
}

void AudioMixer::Snapshot::Describe(Content::TypeBuilder<Snapshot>& type) {
    type.Field("name", &Snapshot::name).Field("levels", &Snapshot::levels);
}

void AudioMixer::Describe(Content::TypeBuilder<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups).Field("snapshots", &AudioMixer::snapshots);
}

AudioMixer AudioMixer::BuiltIn() {
    AudioMixer mixer;
    // This list does not pass through OnLoaded, so it has to keep the same rules by hand: the
    // master first, parents before children, no repeated names.
    mixer.groups = {{MasterGroup, "", "MasterVolume"}, {SoundGroup, MasterGroup, "SfxVolume"},
                    {MusicGroup, MasterGroup, "MusicVolume"}};
    mixer.snapshots = {{DefaultSnapshot, {}}};
    return mixer;
}

bool AudioMixer::OnLoaded(Content::DecodeContext& context) {
    if (groups.empty() || !groups.front().parent.empty()) {
        Content::FieldScope scope(context, "groups");
        context.Error("must start with the master group, which has no parent; the mixer is left out");
        return false;
    }
    std::vector<Group> kept;
    // Holds accepted names only, so a group whose parent was dropped is dropped as well. An empty
    // name never gets in, which also turns away a second group without a parent.
    std::set<std::string> names;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Content::FieldScope scope(context, "groups[" + std::to_string(i) + "]");
        const Group& group = groups[i];
        if (group.name.empty() || names.count(group.name)) {
            context.Error("has an empty or repeated name; the group is left out");
            continue;
        }
        // Parents come first, so the tree has no cycle.
        if (i > 0 && !names.count(group.parent)) {
            context.Error("names parent \"" + group.parent + "\", not a group above it; the group is left out");
            continue;
        }
        names.insert(group.name);
        kept.push_back(group);
    }
    groups = std::move(kept);
    for (std::size_t s = 0; s < snapshots.size(); ++s) {
        Snapshot& snapshot = snapshots[s];
        // Runs after the groups are filtered, so a level for a group dropped above goes too. The
        // snapshot itself stays, even with no levels left.
        std::erase_if(snapshot.levels, [&](const Level& level) {
            if (names.count(level.group)) return false;
            Content::FieldScope scope(context, "snapshots[" + std::to_string(s) + "]");
            context.Error("sets a level for unknown group \"" + level.group + "\"; the level is left out");
            return true;
        });
    }
    return true;
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    auto found = parameters.find(parameter);
    return found == parameters.end() ? 0.0f : found->second;
}

const AudioMixer::Group* AudioMixer::FindGroup(const std::string& name) const {
    for (const Group& group : groups)
        if (group.name == name) return &group;
    return nullptr;
}

const AudioMixer::Snapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const Snapshot& snapshot : snapshots)
        if (snapshot.name == name) return &snapshot;
    return nullptr;
}

bool AudioMixer::HasSnapshot(const std::string& snapshot) const { return FindSnapshot(snapshot) != nullptr; }

float AudioMixer::LevelIn(const Snapshot* snapshot, const std::string& group) {
    if (!snapshot) return 0.0f;
    // The first entry for a group wins if a snapshot lists it twice.
    for (const Level& level : snapshot->levels)
        if (level.group == group) return level.decibels;
    return 0.0f;
}

float AudioMixer::TransitionFraction() const {
    // Covers a mixer that has never moved and a move made at once, and keeps the division below
    // from dividing by zero. Half a second into a two-second move gives 0.25.
    if (transitionLength <= 0.0) return 1.0f;
    const double elapsed = Time::RealtimeSinceStartup() - transitionStart;
    return static_cast<float>(std::clamp(elapsed / transitionLength, 0.0, 1.0));
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
    if (!FindSnapshot(snapshot)) return false;
    // A transition started mid-way begins from where the levels are now.
    std::map<std::string, float> now;
    // Must finish before the fields below change: SnapshotDecibels reads the old target, start and
    // length. Halfway from 0 to -12 dB, a new move starts at -6 dB rather than jumping.
    for (const Group& group : groups) now[group.name] = SnapshotDecibels(group.name);
    fromLevels = std::move(now);
    target = snapshot;
    transitionStart = Time::RealtimeSinceStartup();
    transitionLength = seconds > 0.0f ? seconds : 0.0;
    return true;
}

float AudioMixer::SnapshotDecibels(const std::string& group) const {
    const float to = LevelIn(FindSnapshot(target), group);
    auto from = fromLevels.find(group);
    // No starting level is stored before the first transition, so the target's level applies
    // directly.
    if (from == fromLevels.end()) return to;
    const float t = TransitionFraction();
    // From 0 dB to -12 dB at a fraction of 0.25 this gives -3 dB.
    return from->second + (to - from->second) * t;
}

float AudioMixer::GroupDecibels(const std::string& group) const {
    const Group* current = FindGroup(group);
    // An unknown name falls back to the first group, the master. With no groups at all the sum
    // stays at 0 dB, a gain of 1.
    if (!current && !groups.empty()) current = &groups.front();
    float decibels = 0.0f;
    // Bounded by the group count: parents always come earlier.
    for (std::size_t hops = 0; current && hops <= groups.size(); ++hops) {
        if (!current->volumeParameter.empty()) decibels += GetFloat(current->volumeParameter);
        decibels += SnapshotDecibels(current->name);
        current = current->parent.empty() ? nullptr : FindGroup(current->parent);
    }
    return decibels;
}

float AudioMixer::GroupGain(const std::string& group) const {
    // A parameter at -6 dB and a snapshot level at -12 dB, with the master at 0, sum to -18 dB: a
    // gain of about 0.126.
    return std::pow(10.0f, GroupDecibels(group) / 20.0f);
}

}  // namespace Engine
