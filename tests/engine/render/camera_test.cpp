// The camera's projection onto the screen, which camera is the main one and
// the order cameras draw in, and the camera as content.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_content.h"

#include "engine/content/test_content.h"
#include "engine/engine_fixture.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace {

using Engine::Camera;
using Engine::GameObject;

// One tolerance serves two units: x and y are compared in pixels, z in units of depth along the
// view.
constexpr float kPixelTolerance = 0.01f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kPixelTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kPixelTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kPixelTolerance) << what;
}

class CameraTest : public EngineTesting::EngineFixture {
protected:
    // Cameras enable in the order of these calls, which the main-camera and draw-order tests rely
    // on for ties. The tag is set before the component is added, so the camera carries it from the
    // start.
    Camera& MakeCamera(const char* name, const char* tag = "Untagged") {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, AnOrthographicCameraLookingDownMapsTheFloorOntoTheScreen) {
    // The expected pixels below hold only for this default size, 1080 by 1920, whose centre is
    // (540, 960).
    EXPECT_EQ(Camera::ScreenSize(), Camera::kHeadlessScreenSize);
    Camera& camera = MakeCamera("Top");
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(8.0f);
    camera.GetTransform().SetPosition({2, 20, 3});
    // Pitching by 90 degrees turns forward to -y and the camera's up to +z, while +x stays to the
    // right.
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    // The orthographic size is half the view's height, so half the width is 8 * 1080 / 1920 = 4.5
    // and world x 6.5 lands on the right edge.
    const float halfWidth = 8.0f * 1080.0f / 1920.0f;
    // Screen y grows upwards from the bottom edge: 4 of the 8 units behind the centre gives 960 -
    // 960 * 4 / 8 = 480. Screen z is the distance below the camera, so world y 15 gives 20 - 15 =
    // 5.
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
        const char* what;
    } cases[] = {
        {{2, 0, 3}, {540, 960, 20}, "below the camera: the centre, 20 units deep"},
        {{2 + halfWidth, 0, 3}, {1080, 960, 20}, "half the view's width to the right: the right edge"},
        {{2, 0, 3 + 8}, {540, 1920, 20}, "ahead on the floor (+z): the top edge"},
        {{2, 0, 3 - 4}, {540, 480, 20}, "behind on the floor: below the centre"},
        {{2, 15, 3}, {540, 960, 5}, "higher up: nearer, in the same place"},
    };
    for (const Case& c : cases) ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, c.what);
}

TEST_F(CameraTest, APerspectiveCameraNarrowsWithItsFieldOfViewAndFollowsTheScreen) {
    Camera& camera = MakeCamera("Eye");
    // The angle is vertical: at 90 degrees half the view's height equals the depth, so y 10 at
    // depth 10 reaches the top edge.
    camera.SetFieldOfView(90.0f);
    Camera::SetScreenSize({1000, 500});
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {500, 250, 10}, "straight ahead");
    ExpectNear(camera.WorldToScreenPoint({0, 10, 10}), {500, 500, 10}, "45 degrees up: the top edge");
    // Twice as wide as high: at depth 20 the view spans 40 either side.
    ExpectNear(camera.WorldToScreenPoint({20, 0, 20}), {750, 250, 20}, "half way to the right edge");
    // Depth keeps its sign, which is how a caller can tell a point behind the camera from one in
    // front.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera";
    // Depth is zero here, so a plain perspective divide would give infinity or NaN. Only
    // finiteness is required, not a particular pixel.
    const glm::vec3 inItsPlane = camera.WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(inItsPlane.x) && std::isfinite(inItsPlane.y)) << "a point in the camera's plane";
}

TEST_F(CameraTest, TheScreenSizeRefusesANegativeSideAndAnEmptyScreenCountsAsSquare) {
    Camera& camera = MakeCamera("Any");
    // One negative side rejects the whole size: the valid 500 is not taken either.
    Camera::SetScreenSize({-1, 500});
    EXPECT_EQ(Camera::ScreenSize(), Camera::kHeadlessScreenSize);
    // Zero, unlike a negative side, is accepted. An aspect of 0 / 500 would put a division by zero
    // into the projection, hence the fallback to 1.
    Camera::SetScreenSize({0, 500});
    EXPECT_EQ(camera.Aspect(), 1.0f);
    const glm::mat4 projection = camera.ProjectionMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(projection[i][j]));
    // The screen size is static, shared by all cameras, so it outlasts any one of them until a
    // reset.
    Engine::Runtime::Get().Reset();
    EXPECT_EQ(Camera::ScreenSize(), Camera::kHeadlessScreenSize) << "a reset goes back to the headless screen";
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera("Untagged camera");
    Camera& disabled = MakeCamera("Disabled", Camera::kMainCameraTag);
    disabled.SetEnabled(false);
    Camera& first = MakeCamera("First", Camera::kMainCameraTag);
    Camera& second = MakeCamera("Second", Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &first);
    // Deactivating the object takes its camera out of the running without touching the camera's
    // own enabled flag.
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Enabling appends to the order: this camera was created before the other two but now ranks
    // behind the second.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second) << "enabled later, so after the second";
    Engine::DestroyImmediate(second.GetGameObject());
    EXPECT_EQ(Camera::Main(), &disabled);
}

TEST_F(CameraTest, CamerasDrawByDepthTiesInTheOrderEnabledAndCullByLayer) {
    Camera& overlay = MakeCamera("Overlay");
    overlay.SetDepth(5);
    Camera& worldA = MakeCamera("WorldA");
    Camera& background = MakeCamera("Background");
    background.SetDepth(-1);
    Camera& worldB = MakeCamera("WorldB");
    Camera& off = MakeCamera("Off");
    off.SetEnabled(false);
    // The list starts with a disabled camera to show that the call replaces old contents rather
    // than appending to them.
    std::vector<Camera*> order{&off};
    Camera::EnabledByDepth(order);
    EXPECT_EQ(order, (std::vector<Camera*>{&background, &worldA, &worldB, &overlay}));

    // Bits 0 and 31 are the two ends of the mask. Layers outside that range must answer false,
    // since shifting a 32-bit value by -1 or 32 is undefined.
    worldA.SetCullingMask((1u << 0) | (1u << 31));
    EXPECT_TRUE(worldA.Sees(0));
    EXPECT_TRUE(worldA.Sees(31));
    EXPECT_FALSE(worldA.Sees(5));
    EXPECT_FALSE(worldA.Sees(-1));
    EXPECT_FALSE(worldA.Sees(32));
    EXPECT_TRUE(worldB.Sees(17)) << "a new camera sees every layer";
}

class CameraContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first; the registration then lets the template's "Camera"
        // type be resolved when it loads.
        ScratchContentFixture::SetUp();
        Engine::RegisterRenderContent(Engine::Content::Registry::Get());
    }
};

TEST_F(CameraContent, ACameraIsAuthoredWithItsViewAndClear) {
    Write("templates/rig.json", R"({"name": "Rig", "tag": "MainCamera", "components": [
        {"type": "Camera", "depth": -2, "cullingMask": 5, "clearFlags": "Depth",
         "backgroundColor": "#336699", "orthographic": true, "orthographicSize": 11.5,
         "fieldOfView": 40, "nearClipPlane": 1, "farClipPlane": 80}]})");
    // The sink exists before the template is loaded, so errors from both loading and instantiating
    // reach the count at the end.
    Engine::Log::CaptureSink sink;
    GameObject& rig = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/rig"));
    const Camera* camera = rig.GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Depth(), -2.0f);
    EXPECT_EQ(camera->CullingMask(), 5u);
    EXPECT_EQ(camera->ClearFlags(), Engine::CameraClearFlags::Depth);
    // Blue is the last pair of hex digits: 0x99 is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(camera->BackgroundColor().b, 0x99 / 255.0f, 1e-4f);
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->OrthographicSize(), 11.5f);
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_EQ(camera->NearClipPlane(), 1.0f);
    EXPECT_EQ(camera->FarClipPlane(), 80.0f);
    // The tag authored on the template's root is enough to make its camera the main one.
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

}  // namespace
