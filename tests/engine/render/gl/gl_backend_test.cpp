// The OpenGL backend drawing real frames offscreen (ctest label "window"):
// pixels read back where the camera projects the scene's points, instanced
// cubes with one hit, a culled layer, blending, textures and uploads.

#include "engine/content/content_root.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ttf/ttf_glyph_atlas.h"

#include "engine/content/test_content.h"
#include "engine/render/gl/gl_test_context.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <memory>

namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::PrimitiveType;
using GlTesting::Rgba;

constexpr int kWidth = 108;
constexpr int kHeight = 192;
// Slack for rounding: a channel of 0.5 is 127.5 of 255, for example, and is written as 128 in the
// tests.
constexpr int kTolerance = 6;

std::shared_ptr<Material> Paint(Engine::Color color, bool lit = true,
                                Material::RenderMode mode = Material::RenderMode::Opaque) {
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    material->SetLit(lit);
    material->SetRenderMode(mode);
    return material;
}

// Each test sets up its objects, runs frames through the render system and reads pixels back from
// the shared context. The fixture puts global state in place, such as the backend and the ambient
// light, and takes it back afterwards.
class GlBackendTest : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        gl = &GlTesting::GlTestContext::Shared(kWidth, kHeight);
        // Skipping leaves SetUp at once and the test body does not run, but GoogleTest still calls
        // TearDown. The backend is null by then, which TearDown has to cope with.
        if (!gl->Ready()) GTEST_SKIP() << "no OpenGL 3.3 context: " << gl->Why();
        // The camera must use the size of the offscreen target, or WorldToScreenPoint would give
        // positions that do not match the pixels read back.
        Engine::Camera::SetScreenSize({kWidth, kHeight});
        // The backend is created after the context is known to be ready, since it draws through
        // OpenGL.
        backend = std::make_unique<Engine::Gl::GlRenderBackend>();
        backend->SetViewport(kWidth, kHeight);
        Engine::RenderSystem::Use(backend.get());
        // Straight down from above: the camera's up is +z, its right +x.
        GameObject& rig = GameObject::Create("Main Camera");
        rig.SetTag("MainCamera");
        rig.GetTransform().SetPosition({0, 10, 0});
        // A turn of 90 degrees about x brings the camera's forward from +z down to -y.
        rig.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &rig.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // This is half the height of the view, so 10 units fill the 192 pixels.
        camera->SetOrthographicSize(5.0f);
        camera->SetBackgroundColor({0, 0, 0, 1});
        // A light straight down and the ambient add up to 1 on faces up.
        GameObject& sun = GameObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({90, 0, 0});
        sun.AddComponent<Engine::Light>().SetIntensity(0.8f);
        Engine::RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    }
    void TearDown() override {
        // The render system holds a plain pointer to the backend and has to let go of it before
        // the backend is destroyed below.
        Engine::RenderSystem::Use(nullptr);
        Runtime().Reset();  // the objects go while the context still stands
        backend.reset();
        // The ambient light is global and would otherwise carry over into later tests.
        Engine::RenderSettings::SetAmbientLight(ambientBefore);
        ScratchContentFixture::TearDown();
    }
    static Engine::Runtime& Runtime() { return Engine::Runtime::Get(); }

    GameObject& Place(PrimitiveType shape, std::shared_ptr<Material> material, glm::vec3 position,
                      glm::vec3 scale = glm::vec3(1)) {
        GameObject& object = Engine::CreatePrimitive(shape, "Shape");
        object.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        return object;
    }
    // The colour drawn where the camera sees a world point.
    Rgba At(glm::vec3 world) const {
        // Going through the camera's own projection lets tests name world points instead of
        // pixels. Screen and pixel coordinates both start at the bottom left, so no flip is
        // needed, and the casts drop the fraction.
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return gl->Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    GlTesting::GlTestContext* gl = nullptr;
    std::unique_ptr<Engine::Gl::GlRenderBackend> backend;
    // The camera belongs to its game object in the runtime, so this pointer is good until the
    // Reset in TearDown.
    Engine::Camera* camera = nullptr;
    // This initialiser runs when the fixture is constructed, before SetUp changes the ambient
    // light, and so keeps the value to restore.
    Engine::Color ambientBefore = Engine::RenderSettings::AmbientLight();
};

TEST_F(GlBackendTest, LitSceneLandsWhereTheCameraProjectsItAndAHitWhitensOneInstanceOnly) {
    Place(PrimitiveType::Plane, Paint({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    auto red = Paint({1, 0, 0, 1});
    Place(PrimitiveType::Cube, red, {-2, 0.5f, 0});
    // Both cubes share one material, so a hit that was written to the material instead of the
    // instance would whiten the first cube too.
    GameObject& hit = Place(PrimitiveType::Cube, red, {2, 0.5f, 0});
    Engine::MaterialPropertyBlock block;
    block.SetFloat(Engine::MaterialPropertyBlock::PropertyToId("_HitTrigger"), 1.0f);
    hit.GetComponent<Engine::MeshRenderer>()->SetPropertyBlock(block);
    GameObject& hidden = Place(PrimitiveType::Cube, Paint({0, 0, 1, 1}), {0, 0.5f, 3});
    hidden.SetLayer(9);
    camera->SetCullingMask(~(1u << 9));
    Frames(1);

    // The cubes are centred at 0.5, so their tops are at y 1. The top faces the light and gets 0.8
    // + 0.2 = 1 times the red.
    EXPECT_PRED3(GlTesting::Near, At({-2, 1, 0}), (Rgba{255, 0, 0, 255}), kTolerance) << At({-2, 1, 0});
    EXPECT_PRED3(GlTesting::Near, At({2, 1, 0}), (Rgba{255, 255, 255, 255}), kTolerance) << At({2, 1, 0});
    // The blue cube would cover this point if its layer were drawn; the floor's 0.5 grey shows
    // instead.
    EXPECT_PRED3(GlTesting::Near, At({0, 0, 3}), (Rgba{128, 128, 128, 255}), kTolerance) << "the culled layer is absent";
    EXPECT_PRED3(GlTesting::Near, At({-2, 0, -3}), (Rgba{128, 128, 128, 255}), kTolerance) << At({-2, 0, -3});
    // Past the 10 x 10 floor the clear colour shows.
    EXPECT_PRED3(GlTesting::Near, At({0, 0, 8}), (Rgba{0, 0, 0, 255}), kTolerance) << At({0, 0, 8});
    // Floor and the two red cubes: two draws, the cubes one instanced draw.
    EXPECT_EQ(backend->LastStats().draws, 2u);
    // The cube on the culled layer is missing from the count as well as from the picture.
    EXPECT_EQ(backend->LastStats().instances, 3u);
}

// Closed shapes skip their back faces: whatever the instance's scale, even
// mirrored, the camera sees the lit outside of the top (full red), never the
// inside of the bottom (which faces away from the light: ambient only).
TEST_F(GlBackendTest, ClosedShapesShowTheirOutsideMirroredOrNot) {
    struct Case {
        PrimitiveType shape;
        glm::vec3 scale;
    };
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Cube, {-1, 1, 1}},
                          {PrimitiveType::Cube, {-1, -1, 1}},   {PrimitiveType::Cube, {1, -1, 1}},
                          {PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Sphere, {1, 1, -1}},
                          {PrimitiveType::Cylinder, {1, -1, 1}}};
    auto red = Paint({1, 0, 0, 1});
    // Side by side across the 5.6 units the view is wide.
    const auto xOf = [](int i) { return -2.4f + 0.8f * static_cast<float>(i); };
    // Scaled to 0.6 and set 0.8 apart, the shapes leave gaps of 0.2. Seven of them run from x -2.4
    // to 2.4, with outer edges at 2.7 inside the half width of 2.8.
    for (int i = 0; const Case& c : cases) Place(c.shape, red, {xOf(i++), 0.5f, 0}, c.scale * 0.6f);
    Frames(1);
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(c.shape) << " scale " << c.scale.x << ","
                                          << c.scale.y << "," << c.scale.z);
        // The view is orthographic and straight down, so the height of this point does not change
        // which pixel is read.
        const glm::vec3 top(xOf(i++), 0.8f, 0);
        // The inside of the bottom would get the ambient 0.2 alone and show a red of 51, far
        // outside the tolerance.
        EXPECT_PRED3(GlTesting::Near, At(top), (Rgba{255, 0, 0, 255}), kTolerance) << At(top);
    }
    // Plain and mirrored instances batch apart: two draws of cubes, two of
    // spheres and the cylinder.
    EXPECT_EQ(backend->LastStats().draws, 5u);
}

TEST_F(GlBackendTest, UnlitTransparentBlendsOverTheFloorAndAdditiveAdds) {
    Place(PrimitiveType::Plane, Paint({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    // The built-in plane is 10 units wide, so a scale of 0.2 makes a patch of 2 by 2 just above
    // the floor.
    Place(PrimitiveType::Plane, Paint({0, 0, 1, 0.5f}, false, Material::RenderMode::Transparent), {-2, 0.5f, 0},
          glm::vec3(0.2f));
    Place(PrimitiveType::Plane, Paint({0.25f, 0, 0, 1}, false, Material::RenderMode::Additive), {2, 0.5f, 0},
          glm::vec3(0.2f));
    Frames(1);
    // Half of the patch and half of the floor: red and green are 0.5 * 0.5 = 0.25 or 64, blue is
    // 0.5 + 0.25 = 0.75 or 191.
    EXPECT_PRED3(GlTesting::Near, At({-2, 0.5f, 0}), (Rgba{64, 64, 191, 255}), kTolerance) << At({-2, 0.5f, 0});
    // The patch is added to the floor without dimming it: red is 0.25 + 0.5 = 0.75, and green and
    // blue keep the floor's 128.
    EXPECT_PRED3(GlTesting::Near, At({2, 0.5f, 0}), (Rgba{192, 128, 128, 255}), kTolerance) << At({2, 0.5f, 0});
}

TEST_F(GlBackendTest, TexturesLoadByPathAndAMissingOneWarnsOnceAndDrawsWhite) {
    std::filesystem::create_directories(Engine::Content::Root() / "textures");
    // Four RGBA pixels of the same colour, so filtering and texture coordinates cannot alter what
    // is read back.
    const unsigned char magenta[4 * 4] = {255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255};
    // The last argument is the length of a row in bytes, 2 pixels of 4 bytes. The call returns 0
    // when it fails.
    ASSERT_NE(stbi_write_png((Engine::Content::Root() / "textures/magenta.png").string().c_str(), 2, 2, 4, magenta, 8),
              0);
    auto textured = Paint({1, 1, 1, 1}, false);
    // The material names the texture without its file extension, though the file on disk is a png.
    textured->SetMainTexture("textures/magenta");
    auto missing = Paint({0, 1, 0, 1}, false);
    missing->SetMainTexture("textures/nowhere");
    Place(PrimitiveType::Cube, textured, {-1.5f, 0.5f, 0});
    Place(PrimitiveType::Cube, missing, {1.5f, 0.5f, 0});
    Engine::Log::CaptureSink log;
    // Three frames, because a warning given on each lookup would then be counted three times.
    Frames(3);
    EXPECT_PRED3(GlTesting::Near, At({-1.5f, 1, 0}), (Rgba{255, 0, 255, 255}), kTolerance) << At({-1.5f, 1, 0});
    // White multiplies by 1, so the material's own green stays visible where the texture is
    // missing.
    EXPECT_PRED3(GlTesting::Near, At({1.5f, 1, 0}), (Rgba{0, 255, 0, 255}), kTolerance) << At({1.5f, 1, 0});
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1u);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "textures/nowhere"));
    EXPECT_EQ(backend->Textures().Loaded(), 1u);
}

TEST_F(GlBackendTest, AMeshUploadsOnceAndAgainOnlyWhenItChanges) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
    mesh->SetSubMeshCount(1);
    mesh->SetIndices({0, 2, 1, 0, 3, 2}, 0);
    GameObject& object = GameObject::Create("Square");
    object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(Paint({1, 1, 0, 1}, false));
    Frames(3);
    EXPECT_EQ(backend->Meshes().Uploads(), 1u);
    EXPECT_PRED3(GlTesting::Near, At({0.5f, 0, 0.5f}), (Rgba{255, 255, 0, 255}), kTolerance);
    // The spot the square moves to is checked while still empty, so the yellow found there later
    // must come from the second upload.
    EXPECT_PRED3(GlTesting::Near, At({0, 0, 3}), (Rgba{0, 0, 0, 255}), kTolerance);
    // Moved three units along z: uploaded again and drawn there.
    mesh->SetVertices({{-1, 0, 2}, {1, 0, 2}, {1, 0, 4}, {-1, 0, 4}});
    Frames(2);
    // Two frames after the change add one upload and not two.
    EXPECT_EQ(backend->Meshes().Uploads(), 2u);
    EXPECT_PRED3(GlTesting::Near, At({0, 0, 3}), (Rgba{255, 255, 0, 255}), kTolerance);
    // The old place is back to the clear colour, so the square has moved and not been drawn twice.
    EXPECT_PRED3(GlTesting::Near, At({0, 0, 0}), (Rgba{0, 0, 0, 255}), kTolerance);
}

TEST_F(GlBackendTest, AShaderThatDoesNotCompileLogsGlsLogAndIsInvalid) {
    Engine::Log::CaptureSink log;
    Engine::Gl::GlProgram broken("Broken", Engine::Gl::SharedVertexShader(), "#version 330 core\nvoid main() { oops }\n");
    EXPECT_FALSE(broken.Valid());
    // OpenGL's location for a uniform that does not exist is -1, and setting a uniform there is
    // ignored.
    EXPECT_EQ(broken.Uniform("uColor"), -1);
    // Asserted because the next line takes the first message, which an empty log does not have.
    ASSERT_EQ(log.Count(Engine::Log::Level::Error), 1u);
    const std::string& line = log.Lines().front().message;
    EXPECT_NE(line.find("Broken"), std::string::npos) << line;
    EXPECT_NE(line.find("fragment"), std::string::npos) << line;
    EXPECT_EQ(line.find("(GL gave no log)"), std::string::npos) << "GL's own log is in the line: " << line;
    // The same vertex shader links here with a working fragment shader, so the failure above comes
    // from the fragment source.
    Engine::Gl::GlProgram fine("Fine", Engine::Gl::SharedVertexShader(), Engine::Gl::UnlitFragmentShader(true));
    EXPECT_TRUE(fine.Valid());
}

// A screen-space canvas over the world: an image filled to half from the
// left shows its colour on its left half only, and a text shows its glyphs.
TEST_F(GlBackendTest, AFilledImageAndATextDrawOverTheWorld) {
    Place(PrimitiveType::Plane, Paint({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Engine::UI::Canvas>();
    // With anchors and pivot all at the bottom left, min is the element's lower left corner and
    // size its extent, both in pixels here. The bar below covers x 10 to 90 and y 150 to 170.
    const auto element = [&](glm::vec2 min, glm::vec2 size) -> GameObject& {
        GameObject& object = GameObject::Create("Element", &root.GetTransform());
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(min);
        rect.SetSizeDelta(size);
        return object;
    };
    auto& bar = element({10, 150}, {80, 20}).AddComponent<Engine::UI::Image>();
    bar.SetColor({1, 0, 0, 1});
    bar.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    // Half of 80 pixels fills the bar up to x 50, so pixel 20 is red and pixel 80 shows the floor.
    bar.SetFillAmount(0.5f);
    Engine::UI::TtfGlyphAtlas glyphs(std::filesystem::path(QUOR_CONTENT_DIR) / "fonts/DejaVuSans.ttf");
    ASSERT_TRUE(glyphs.Ready());
    Engine::UI::SetGlyphSource(&glyphs);
    auto& text = element({0, 20}, {108, 100}).AddComponent<Engine::UI::TextLabel>();
    text.SetText("\xE2\x96\x88");  // a full block: solid where the glyph stands
    text.SetFontSize(60.0f);
    text.SetColor({0, 1, 0, 1});
    Frames(1);
    // The glyph source is a local object registered by pointer. It must stay registered while the
    // frame is drawn and be taken out before it is destroyed.
    Engine::UI::SetGlyphSource(nullptr);
    EXPECT_PRED3(GlTesting::Near, gl->Pixel(20, 160), (Rgba{255, 0, 0, 255}), kTolerance) << gl->Pixel(20, 160);
    EXPECT_PRED3(GlTesting::Near, gl->Pixel(80, 160), (Rgba{128, 128, 128, 255}), kTolerance) << gl->Pixel(80, 160);
    // This is the middle of the text's box, which spans y 20 to 120; the next check at y 5 lies
    // below it.
    EXPECT_PRED3(GlTesting::Near, gl->Pixel(54, 70), (Rgba{0, 255, 0, 255}), kTolerance) << gl->Pixel(54, 70);
    EXPECT_PRED3(GlTesting::Near, gl->Pixel(54, 5), (Rgba{128, 128, 128, 255}), kTolerance) << gl->Pixel(54, 5);
}

// Particles are camera-facing quads and a line a strip, where the camera
// projects them, in their colours.
TEST_F(GlBackendTest, ParticlesAndALineLandWhereTheCameraProjectsThem) {
    Place(PrimitiveType::Plane, Paint({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    GameObject& effect = GameObject::Create("Effect");
    // The effect stays inactive until its settings are complete, so its playback begins with them
    // when it is activated below.
    effect.SetActive(false);
    effect.GetTransform().SetPosition({-1, 1, -2});
    auto& system = effect.AddComponent<Engine::ParticleSystem>();
    system.SetStartLifetime(10.0f);
    system.SetDuration(10.0f);
    system.SetEmissionRateOverTime(0.0f);
    system.SetStartSpeed(0.0f);
    system.SetStartSize(1.0f);
    system.SetStartColor({1, 0, 1, 1});
    system.SetShape({Engine::ParticleShape::Kind::None});
    // With a rate of zero, this burst of one at time 0 is the sole source of particles. No speed
    // and no shape offset keep that particle at the object's position, and its 10 seconds of life
    // outlast the frames drawn.
    system.SetBursts({{0.0f, 1}});
    // The white material leaves the particle's start colour unchanged.
    effect.AddComponent<Engine::ParticleSystemRenderer>().SetSharedMaterial(Paint({1, 1, 1, 1}, false,
                                                                                  Material::RenderMode::Transparent));
    effect.SetActive(true);
    GameObject& beam = GameObject::Create("Beam");
    auto& line = beam.AddComponent<Engine::LineRenderer>();
    line.SetPositions({{-2, 0.5f, 2}, {2, 0.5f, 2}});
    line.SetWidthMultiplier(0.5f);
    line.SetStartColor({0, 1, 0, 1});
    line.SetEndColor({0, 1, 0, 1});
    Frames(2);
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_PRED3(GlTesting::Near, At({-1, 1, -2}), (Rgba{255, 0, 255, 255}), kTolerance) << At({-1, 1, -2});
    // The quad reaches half a unit from its centre, to z -2.5, so the floor shows at -3.
    EXPECT_PRED3(GlTesting::Near, At({-1, 1, -3}), (Rgba{128, 128, 128, 255}), kTolerance) << "a quad of size 1";
    EXPECT_PRED3(GlTesting::Near, At({1, 0.5f, 2}), (Rgba{0, 255, 0, 255}), kTolerance) << At({1, 0.5f, 2});
    // The line's edges lie at z 1.75 and 2.25, so 2.6 is clear of it.
    EXPECT_PRED3(GlTesting::Near, At({1, 0.5f, 2.6f}), (Rgba{128, 128, 128, 255}), kTolerance) << "half a unit wide";
}

}  // namespace

namespace {

// An unlit sphere (a glowing shot) covers a round patch of its radius seen
// from above and seen at a slant: drawn as a disc, the disc faces the camera.
TEST_F(GlBackendTest, AnUnlitSphereShowsARoundPatchFromAnySide) {
    Place(PrimitiveType::Plane, Paint({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    Place(PrimitiveType::Sphere, Paint({1, 0.9f, 0.3f, 1}, false), {0, 1, 0}, glm::vec3(2.0f));
    struct View {
        const char* name;
        glm::vec3 position;
        glm::vec3 euler;
    };
    // A pitch of 48.8 degrees is atan(8 / 7), which aims the camera at the origin. The sphere sits
    // one unit above it and so is not in the middle of the picture, which is why its centre is
    // projected below.
    const View views[] = {{"from above", {0, 10, 0}, {90, 0, 0}}, {"at a slant", {0, 8, -7}, {48.8f, 0, 0}}};
    // 192 pixels for the view's 10 units: the sphere's radius of 1 is 19.2.
    const float radius = 19.2f;
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        camera->GetTransform().SetPosition(view.position);
        camera->GetTransform().SetEulerAngles(view.euler);
        Frames(1);
        const glm::vec3 centre = camera->WorldToScreenPoint({0, 1, 0});
        const Rgba shot{255, 230, 77, 255};
        // The diagonal is normalised so that all five directions are sampled at the same distance
        // from the centre.
        for (const glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1),
                                          glm::normalize(glm::vec2(1, 1))}) {
            const auto pixel = [&](float distance) {
                return gl->Pixel(static_cast<int>(centre.x + direction.x * distance),
                                 static_cast<int>(centre.y + direction.y * distance));
            };
            // At 15.4 pixels this is inside the outline. A disc lying flat would shrink at the
            // slant to 19.2 * sin(48.8 degrees), about 14.4 pixels up and down, and miss this
            // point.
            EXPECT_PRED3(GlTesting::Near, pixel(0.8f * radius), shot, kTolerance) << pixel(0.8f * radius);
            // At 25 pixels the point is outside the radius of 19.2, so a shape that is too large
            // or has corners sticking out is caught as well.
            EXPECT_FALSE(GlTesting::Near(pixel(1.3f * radius), shot, kTolerance)) << pixel(1.3f * radius);
        }
    }
}

}  // namespace
