// The level-width fit of an orthographic camera and the parallax planes'
// share of the camera's movement, with their errors.

#include "levels/camera/camera_fixture.h"

#include "levels/camera/ortho_camera_sizer.h"
#include "levels/camera/parallax_plane.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using QuorTesting::CameraFixture;

// The sizer acts on the event that announces a built level, so these tests raise that event
// themselves and need no builder.
class SizerTest : public CameraFixture {
protected:
    // A level 11 tiles wide of 2 units: 22 units.
    static std::shared_ptr<Quor::Levels::Level> Level() {
        auto asset = std::make_shared<Quor::Levels::LevelAsset>();
        asset->size = {11, 30};
        asset->tileSize = 2.0f;
        return std::make_shared<Quor::Levels::Level>(asset);
    }
};

// The orthographic size is half the visible height. The level's width plus a tenth is 1.1 * 22 =
// 24.2 units; times height over width that gives the full height, and half of it the size.
TEST_F(SizerTest, EachBuiltLevelsWidthAndTenPercentFillTheScreensWidth) {
    struct Case {
        glm::vec2 screen;
        bool orthographic;
        float size;
        const char* what;
    };
    // Portrait gives 24.2 * 1920 / 1080 / 2, about 21.51, and the square screen 12.1. The other
    // three expect 10, the size the rig's camera starts with, since a zero side gives no usable
    // ratio.
    const Case cases[] = {
        {{1080, 1920}, true, 1.1f * 22.0f * 1920.0f / 1080.0f * 0.5f, "portrait"},
        {{1000, 1000}, true, 1.1f * 22.0f * 0.5f, "square"},
        {{1080, 1920}, false, 10.0f, "a perspective camera is left alone"},
        {{0, 1920}, true, 10.0f, "a screen without width"},
        {{1080, 0}, true, 10.0f, "a screen without height"},
    };
    for (const Case& c : cases) {
        // Every case gets a reset runtime and a rig of its own, so an expected 10 can't be a size
        // left over from the case before.
        Engine::Runtime::Get().Reset();
        // Screen, projection and sizer must all be in place before the event is raised, because
        // the fit is checked right after it, with no frame in between.
        Engine::Camera::SetScreenSize(c.screen);
        MakeRig(false);
        camera->SetOrthographic(c.orthographic);
        cameraObject->AddComponent<Quor::OrthoCameraSizer>();
        Quor::Levels::LevelBuilder::ConstructedLevel.Raise(Level());
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << c.what;
        // The event may carry no level. The size then has to stay what the last level made it, not
        // fall back to the starting one.
        Quor::Levels::LevelBuilder::ConstructedLevel.Raise(nullptr);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << c.what << ": no level changes nothing";
    }
}

TEST_F(SizerTest, ADisabledSizerOrOneWithoutACameraSizesNothing) {
    MakeRig(false);
    auto& sizer = cameraObject->AddComponent<Quor::OrthoCameraSizer>();
    // Switching the component off must also silence its reaction to the event, not just its
    // per-frame work.
    sizer.SetEnabled(false);
    Quor::Levels::LevelBuilder::ConstructedLevel.Raise(Level());
    EXPECT_EQ(camera->OrthographicSize(), 10.0f);
    Engine::GameObject& bare = Engine::GameObject::Create("Bare");
    // The missing camera is reported as soon as the component is added, with the name of its
    // object, before any level arrives.
    bare.AddComponent<Quor::OrthoCameraSizer>();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "OrthoCameraSizer on Bare has no Camera"));
    // No check follows: the point is that a sizer without a camera gets through the event without
    // an exception or a crash.
    Quor::Levels::LevelBuilder::ConstructedLevel.Raise(Level());
}

class ParallaxTest : public CameraFixture {
protected:
    // The distance is set after the component is added but before the first frame runs, and that
    // frame is when the plane reads it and takes its starting point from the camera.
    Quor::ParallaxPlane& MakePlane(float distance, glm::vec3 position = {0, -5, 0}) {
        Engine::GameObject& plane = Engine::GameObject::Create("Backdrop");
        plane.GetTransform().SetPosition(position);
        auto& parallax = plane.AddComponent<Quor::ParallaxPlane>();
        parallax.SetDistance(distance);
        return parallax;
    }
};

// The expected shares follow 1 - 1 / distance: a plane at distance 1 stands still, one at 2 moves
// half as far as the camera and one at 4 three quarters.
TEST_F(ParallaxTest, APlaneFollowsTheShareOfTheCamerasMovementItsDistanceGives) {
    MakeRig(false);
    struct Case {
        float distance;
        float share;
    };
    const Case cases[] = {{1.0f, 0.0f}, {2.0f, 0.5f}, {4.0f, 0.75f}};
    std::vector<Quor::ParallaxPlane*> planes;
    // One plane for each case in the same order, so an index further down stands for both.
    for (const Case& c : cases) planes.push_back(&MakePlane(c.distance));
    Run(1);  // they take the camera's place at start
    rig->GetTransform().SetPosition({0, 20, 8});
    Run(1);
    // The second move shows that the shares add up over frames. The camera ends at x 2 and z 12,
    // so the plane at distance 4 ends at 1.5 and 9.
    rig->GetTransform().SetPosition({2, 20, 12});
    Run(1);
    for (std::size_t i = 0; i < planes.size(); ++i) {
        EXPECT_TRUE(planes[i]->CanParallax());
        const glm::vec3 position = planes[i]->GetTransform().Position();
        EXPECT_NEAR(position.x, 2.0f * cases[i].share, 1e-4f) << cases[i].distance;
        EXPECT_NEAR(position.z, 12.0f * cases[i].share, 1e-4f) << cases[i].distance;
        // Height isn't shared: the rig is at y 20, yet every plane keeps the -5 it was made with.
        EXPECT_NEAR(position.y, -5.0f, 1e-4f) << cases[i].distance;
    }
}

TEST_F(ParallaxTest, WithoutAMainCameraOrAtDistanceZeroItLogsAndStaysStill) {
    // No rig exists yet, so this plane finds no main camera when it starts.
    Quor::ParallaxPlane& orphan = MakePlane(2.0f, {1, 2, 3});
    Run(1);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error,
                              "No camera found, parallax effect will be disabled on Backdrop"));
    EXPECT_FALSE(orphan.CanParallax());

    // The camera made here comes too late for the first plane: it decided at its start and doesn't
    // look again, as its unchanged position below shows.
    MakeRig(false);
    // With a main camera present, the distance alone is at fault here; a share of 1 - 1 / 0 has no
    // value.
    Quor::ParallaxPlane& flat = MakePlane(0.0f, {4, 5, 6});
    Run(1);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "Parallax distance is 0"));
    EXPECT_FALSE(flat.CanParallax());
    // Moving the rig is what gives the last two checks their meaning, since a plane that was still
    // active would have left its place.
    rig->GetTransform().SetPosition({3, 20, 9});
    Run(2);
    EXPECT_EQ(orphan.GetTransform().Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(flat.GetTransform().Position(), glm::vec3(4, 5, 6));
}

}  // namespace
