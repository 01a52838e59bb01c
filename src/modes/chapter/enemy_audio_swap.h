#pragma once
// The enemy sound sets a room change swaps: those the last room loaded and the
// new one does not need go, those it needs and were not loaded come, each
// once, in the order of the lists.

#include <vector>

namespace Quor::Audio {
class AudioKvpsConfig;
}

namespace Quor::ChapterRoom {

struct EnemyAudioSwap {
    std::vector<const Audio::AudioKvpsConfig*> unload;
    std::vector<const Audio::AudioKvpsConfig*> load;
};

EnemyAudioSwap SwapEnemyAudio(const std::vector<const Audio::AudioKvpsConfig*>& loaded,
                              const std::vector<const Audio::AudioKvpsConfig*>& needed);

}  // namespace Quor::ChapterRoom
