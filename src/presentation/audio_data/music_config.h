#pragma once
// Music data: the six track priorities, their order of precedence and the
// authored description of one music track.

#include <string>

namespace Quor::Audio {

enum class MusicPriorityType : int {
    BaseTrack = 0,
    BossMusic = 1,
    NpcMusic = 2,
    PowerupMusic = 3,
    MenuMusic = 4,
    BossIntro = 5,
};

inline constexpr MusicPriorityType kAllMusicPriorities[] = {
    MusicPriorityType::BaseTrack,    MusicPriorityType::BossMusic, MusicPriorityType::NpcMusic,
    MusicPriorityType::PowerupMusic, MusicPriorityType::MenuMusic, MusicPriorityType::BossIntro,
};

namespace MusicPriority {
// Precedence, highest first: NpcMusic, MenuMusic, BossIntro, BossMusic,
// PowerupMusic, BaseTrack (and any unknown value).
inline int GetSortValue(MusicPriorityType type) {
    switch (type) {
        case MusicPriorityType::BossMusic: return 2;
        case MusicPriorityType::NpcMusic: return 5;
        case MusicPriorityType::PowerupMusic: return 1;
        case MusicPriorityType::MenuMusic: return 4;
        case MusicPriorityType::BossIntro: return 3;
        default: return 0;
    }
}
// Ascending order of the sort values: 1 when a's is greater, -1 when smaller.
inline int PrioritySorter(MusicPriorityType a, MusicPriorityType b) {
    const int left = GetSortValue(a), right = GetSortValue(b);
    return left > right ? 1 : (left < right ? -1 : 0);
}
}  // namespace MusicPriority

struct MusicConfig {
    std::string trackName;  // the clip key
    float trackVolume = 1.0f;
    bool looping = false;
    float crossFadeTime = 0.0f;  // seconds
    MusicPriorityType priority = MusicPriorityType::BaseTrack;

    bool IsSet() const { return !trackName.empty(); }
};

}  // namespace Quor::Audio
