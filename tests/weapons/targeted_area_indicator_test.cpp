// The landing marker grows over the lifetime it had at creation and goes
// when its (possibly later set) lifetime is up.

#include "collider_fixture.h"

#include "presentation/indicators/targeted_area_indicator.h"

namespace ColliderTesting {
namespace {

class IndicatorTest : public ColliderFixture {
protected:
    // Copies the test marker with its image child; the copy is set up in
    // code as a template would be, before it wakes.
    Quor::TargetedAreaIndicator& MakeMarker(bool expand) {
        auto& object = Engine::GameObject::Create("Marker");
        object.SetActive(false);
        auto& image = Engine::GameObject::Create("Circle", &object.GetTransform());
        image.GetTransform().SetLocalScale(glm::vec3(0.8f));
        auto& marker = object.AddComponent<Quor::TargetedAreaIndicator>();
        marker.SetExpandOverLife(expand);
        marker.SetIndicator(image);
        object.SetActive(true);
        return marker;
    }
    static float ScaleOf(const Quor::TargetedAreaIndicator& marker) {
        return marker.Indicator()->GetTransform().LocalScale().x;
    }
};

TEST_F(IndicatorTest, WithTheDefaultsTheCircleGrowsToHalfOverOneSecondAndGoes) {
    Quor::TargetedAreaIndicator& marker = MakeMarker(true);
    Engine::Ref<Engine::GameObject> object(&marker.GetGameObject());
    EXPECT_EQ(ScaleOf(marker), 0.0f);
    Frames(25, 0.02);  // half the lifetime
    const float half = ScaleOf(marker);
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 0.5f);
    Frames(24, 0.02);
    ASSERT_TRUE(object);
    EXPECT_LT(ScaleOf(marker), 0.5f);
    EXPECT_GT(ScaleOf(marker), half);
    Frames(2, 0.02);
    EXPECT_FALSE(object);
}

TEST_F(IndicatorTest, ALifetimeSetAfterCreationMovesOnlyTheEnd) {
    Quor::TargetedAreaIndicator& marker = MakeMarker(true);
    marker.SetLifeTimeSeconds(0.4f);
    Engine::Ref<Engine::GameObject> object(&marker.GetGameObject());
    Frames(19, 0.02);
    ASSERT_TRUE(object);
    const float grown = ScaleOf(marker);
    EXPECT_GT(grown, 0.0f);
    EXPECT_LT(grown, 0.45f);  // the growth runs on the template's 1 s
    Frames(2, 0.02);
    EXPECT_FALSE(object);
}

TEST_F(IndicatorTest, WithoutExpandingTheImageKeepsItsScaleUntilTheEnd) {
    Quor::TargetedAreaIndicator& marker = MakeMarker(false);
    Engine::Ref<Engine::GameObject> object(&marker.GetGameObject());
    Frames(49, 0.02);
    EXPECT_FLOAT_EQ(ScaleOf(marker), 0.8f);
    Frames(2, 0.02);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace ColliderTesting
