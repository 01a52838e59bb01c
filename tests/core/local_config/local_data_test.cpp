// The category volume scales of the settings record.

#include "core/local_config/local_config.h"
#include "core/local_config/local_config_fixture.h"
#include "core/local_config/local_data.h"
#include "engine/log/capture_sink.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quor::Testing {
namespace {

using Audio::SfxCategory;
using Engine::Log::Level;
using LocalData = LocalConfig::LocalData;

// The return value tells whether the scale changed: 1.0 to 0.5 does, 0.5 to 0.5 does not. Menu is
// updated in place at index 1, so the list stays at eleven entries.
TEST_F(LocalConfigTest, SettingAScaleReportsAChangeOnlyOnce) {
    LocalConfig config;
    EXPECT_TRUE(config.Data().SetSfxVolumeScalar(SfxCategory::Menu, 0.5f));
    EXPECT_FALSE(config.Data().SetSfxVolumeScalar(SfxCategory::Menu, 0.5f));
    EXPECT_EQ(config.Data().GetSfxVolumeScalar(SfxCategory::Menu), 0.5f);
    EXPECT_EQ(config.Data().sfxCategoryVolumeScalars[1], std::make_pair(SfxCategory::Menu, 0.5f));
    EXPECT_EQ(config.Data().sfxCategoryVolumeScalars.size(), 11u);
}

TEST_F(LocalConfigTest, ChangesAreJudgedByApproximateEquality) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float before, after;
        bool changed;
    };
    // The tolerance grows with the values. From 1.0, a step of about 1e-7 is no change and 1e-5 is
    // one. From 0.0 even 1e-30 counts, and just a few denorm_min pass as equal.
    const Case cases[] = {
        {1.0f, 1.0f, false},
        {1.0f, 1.0000001f, false},  // within a millionth
        {1.0f, 1.00001f, true},
        {0.0f, 0.0f, false},
        {0.0f, 7.0f * tiny, false},  // within eight of the smallest float
        {0.0f, 9.0f * tiny, true},
        {0.0f, 1e-30f, true},
        {-1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
        LocalConfig config;
        // Sets the starting point; the result is ignored because it depends on the 1.0 of the
        // fresh record.
        config.Data().SetSfxVolumeScalar(SfxCategory::Item, c.before);
        EXPECT_EQ(config.Data().SetSfxVolumeScalar(SfxCategory::Item, c.after), c.changed);
        // The new value is stored even when the call reports no change.
        EXPECT_EQ(config.Data().GetSfxVolumeScalar(SfxCategory::Item), c.after);
    }
}

TEST(LocalData, WithoutItsMapAScaleIsOneWithAWarningAndAddingIsNoChange) {
    LocalData data;  // a new record: the map is built by the load
    Engine::Log::CaptureSink sink;
    // Lookups go through the map and not the list, so they fall back to 1.0 here.
    EXPECT_EQ(data.GetSfxVolumeScalar(SfxCategory::Menu), 1.0f);
    EXPECT_TRUE(sink.Contains(Level::Warning, "Unable to find volume entry for category Menu"));
    // A value without a name is logged as its number.
    EXPECT_EQ(data.GetSfxVolumeScalar(static_cast<SfxCategory>(12)), 1.0f);
    EXPECT_TRUE(sink.Contains(Level::Warning, "Unable to find volume entry for category 12"));

    ASSERT_EQ(data.sfxCategoryVolumeScalars.size(), 10u);
    // With no entry in the map there is no old scale to compare, so the first set returns false.
    // MusicStinger, missing from the ten, is appended; Menu below is updated in place.
    EXPECT_FALSE(data.SetSfxVolumeScalar(SfxCategory::MusicStinger, 0.5f));
    EXPECT_EQ(data.sfxCategoryVolumeScalars.back(), std::make_pair(SfxCategory::MusicStinger, 0.5f));
    EXPECT_FALSE(data.SetSfxVolumeScalar(SfxCategory::Menu, 0.25f));
    EXPECT_EQ(data.sfxCategoryVolumeScalars[1], std::make_pair(SfxCategory::Menu, 0.25f));
    EXPECT_EQ(data.GetSfxVolumeScalar(SfxCategory::Menu), 0.25f);
}

}  // namespace
}  // namespace Quor::Testing
