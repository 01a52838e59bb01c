#include "services/apps_flyer_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Quor {
namespace {

class AppsFlyerControllerTest : public ::testing::Test {
protected:
    void SetUp() override { AppsFlyerController::ResetForTests(); }
    void TearDown() override { AppsFlyerController::ResetForTests(); }
};

TEST_F(AppsFlyerControllerTest, StartUpEventsWaitInTheQueueUntilTheKitRuns) {
    AppsFlyerController::AppOpen();
    AppsFlyerController::AppLoad(6.9f);
    AppsFlyerController::TrySendQueue();
    const auto& queue = AppsFlyerController::EventQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].first, "af_app_open");
    EXPECT_TRUE(queue[0].second.empty());
    EXPECT_EQ(queue[1].first, "af_app_load");
    EXPECT_EQ(queue[1].second.at("af_load_duration"), "6");
}

TEST_F(AppsFlyerControllerTest, LoadDurationsOutsideTheIntRangeStayReadable) {
    AppsFlyerController::AppLoad(std::numeric_limits<float>::quiet_NaN());
    AppsFlyerController::AppLoad(1e20f);
    AppsFlyerController::AppLoad(-3.5f);
    const auto& queue = AppsFlyerController::EventQueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].second.at("af_load_duration"), "nan");
    EXPECT_EQ(queue[1].second.at("af_load_duration"), "100000002004087734272");
    EXPECT_EQ(queue[2].second.at("af_load_duration"), "-3");
}

}  // namespace
}  // namespace Quor
