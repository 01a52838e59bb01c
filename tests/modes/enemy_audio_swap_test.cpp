// Which enemy sound sets a room change unloads and loads.

#include "modes/chapter/enemy_audio_swap.h"
#include "presentation/audio_data/audio_kvps_config.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

// Runs a table of loaded and needed sets through SwapEnemyAudio and checks both lists it returns.
// A set that is loaded but not needed is unloaded, and one that is needed but not loaded is
// loaded, so b stays untouched between {a, b} and {b, c}. Repeats count once and null entries drop
// out.
TEST(EnemyAudioSwapTest, UnloadsWhatTheNewRoomDropsAndLoadsOnlyWhatItAdds) {
    Quor::Audio::AudioKvpsConfig a, b, c;
    using Sets = std::vector<const Quor::Audio::AudioKvpsConfig*>;
    struct Case {
        std::string name;
        Sets loaded, needed, unload, load;
    };
    const std::vector<Case> cases = {
        {"first room", {}, {&a, &b}, {}, {&a, &b}},
        {"overlap", {&a, &b}, {&b, &c}, {&a}, {&c}},
        {"same again", {&a, &b}, {&b, &a}, {}, {}},
        {"empty room", {&a, &b}, {}, {&a, &b}, {}},
        {"repeats and none", {&a, &a, nullptr}, {&c, &c, nullptr}, {&a}, {&c}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto swap = Quor::ChapterRoom::SwapEnemyAudio(entry.loaded, entry.needed);
        // ElementsAreArray also compares order, so each result must keep the order of the list it
        // came from.
        EXPECT_THAT(swap.unload, ElementsAreArray(entry.unload));
        EXPECT_THAT(swap.load, ElementsAreArray(entry.load));
    }
}

}  // namespace
