/*
 * Lays out a room of fixed positions with small helpers for materials, enemy parts and interface
 * rectangles. BuildLargestRoom resets the runtime, places the world and the interface, then runs
 * ten frames on a headless backend. Those frames move the shots through a static list of raw
 * transform pointers, which outlives the call and has to be emptied on the next build. The
 * returned materials let a benchmark tell which draws belong to the shots.
 */
#include "render_scene.h"

#include "engine/fx/particle_system.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <cmath>

namespace BenchSupport {
namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::PrimitiveType;

// Each call makes a new material, so sharing one means calling this once and passing the pointer
// around. The 300 enemy parts get by with six: four body kinds, one head and one gun.
std::shared_ptr<Material> Paint(const char* name, Engine::Color color, bool lit = true,
                                Material::RenderMode mode = Material::RenderMode::Opaque) {
    auto material = std::make_shared<Material>();
    material->SetName(name);
    material->SetColor(color);
    material->SetLit(lit);
    material->SetRenderMode(mode);
    return material;
}

// The parts keep their materials alive through their renderers.
void Part(PrimitiveType shape, const std::shared_ptr<Material>& material, Engine::Transform& parent, glm::vec3 offset,
          glm::vec3 scale) {
    GameObject& part = Engine::CreatePrimitive(shape, "Part", &parent);
    part.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    part.GetTransform().SetLocalPosition(offset);
    part.GetTransform().SetLocalScale(scale);
}

// Shots fly in rows across the room; each frame moves them on.
std::vector<Engine::Transform*>& Shots() {
    static std::vector<Engine::Transform*> shots;
    return shots;
}

// A screen-space element: a rectangle of the canvas from the bottom-left.
GameObject& Element(Engine::Transform& parent, glm::vec2 min, glm::vec2 size, Engine::Color color) {
    GameObject& object = GameObject::Create("Element", &parent);
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    // Anchors and pivot all sit at the bottom-left corner, so min is the offset from the parent's
    // corner and size is the element's full size. A child at (0, 0) starts at its parent's own
    // corner.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(min);
    rect.SetSizeDelta(size);
    object.AddComponent<Engine::UI::Image>().SetColor(color);
    return object;
}

// 101 health bars (background, trailing and top fills, a number) over the
// enemies and the hero, and the HUD: experience bar, stick, buttons, texts.
void AddInterface() {
    GameObject& root = GameObject::Create("HUD");
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas.SetSortingOrder(0);
    root.AddComponent<Engine::UI::CanvasScaler>();
    for (int i = 0; i < 101; ++i) {
        // Ten bars to a row: bar 37 sits at (740, 750). The last one is alone in an eleventh row
        // at y 1800 and ends at 1812, just under the experience bar at 1820.
        const glm::vec2 at(40.0f + static_cast<float>(i % 10) * 100.0f, 300.0f + static_cast<float>(i / 10) * 150.0f);
        GameObject& bar = Element(root.GetTransform(), at, {80, 12}, {0.1f, 0.1f, 0.1f, 0.8f});
        auto fill = [&](Engine::Color color, float amount) {
            auto& image = *Element(bar.GetTransform(), {0, 0}, {80, 12}, color).GetComponent<Engine::UI::Image>();
            image.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
            image.SetFillAmount(amount);
        };
        // The order matters: white reaches 64 of the 80 units and red, added after it, covers the
        // first 48, so white shows from 48 to 64.
        fill({1, 1, 1, 1}, 0.8f);
        fill({0.9f, 0.2f, 0.2f, 1}, 0.6f);
        bar.AddComponent<Engine::UI::TextLabel>().SetText("120");
    }
    GameObject& experience = Element(root.GetTransform(), {40, 1820}, {1000, 30}, {0.1f, 0.1f, 0.3f, 1});
    auto& level = *Element(experience.GetTransform(), {0, 0}, {1000, 30}, {0.3f, 0.6f, 1, 1}).GetComponent<Engine::UI::Image>();
    level.SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    level.SetFillAmount(0.4f);
    Element(root.GetTransform(), {390, 150}, {300, 300}, {1, 1, 1, 0.3f});  // the stick's ring
    Element(root.GetTransform(), {490, 250}, {100, 100}, {1, 1, 1, 0.6f});  // its knob
    for (int i = 0; i < 4; ++i) {
        auto& button = *Element(root.GetTransform(), {40.0f + 120.0f * static_cast<float>(i), 40}, {100, 100}, {1, 1, 1, 1})
                           .GetComponent<Engine::UI::Image>();
        button.SetSprite("textures/ui_button");
        button.SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
        // The four buttons show a quarter, a half, three quarters and a full circle.
        button.SetFillAmount(0.25f * static_cast<float>(i + 1));
    }
}

}  // namespace

RenderScene BuildLargestRoom() {
    Engine::Runtime::Get().Reset();
    // The list still holds transforms of the previous build, whose world has just been reset; left
    // in, the warm-up below would move them too.
    Shots().clear();
    GameObject& rig = GameObject::Create("Main Camera");
    rig.SetTag("MainCamera");
    rig.GetTransform().SetPosition({0, 30, 0});
    rig.GetTransform().SetEulerAngles({90, 0, 0});
    auto& camera = rig.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(16.0f);
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({60, 30, 0});
    sun.AddComponent<Engine::Light>();

    GameObject& floor = Engine::CreatePrimitive(PrimitiveType::Plane, "Floor");
    floor.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(Paint("Floor", {0.4f, 0.45f, 0.4f, 1}));
    floor.GetTransform().SetLocalScale({2, 1, 3});

    const std::shared_ptr<Material> kinds[4] = {Paint("Grunt", {0.8f, 0.2f, 0.2f, 1}), Paint("Gunner", {0.2f, 0.5f, 0.9f, 1}),
                                                Paint("Brute", {0.5f, 0.3f, 0.1f, 1}), Paint("Flyer", {0.6f, 0.2f, 0.8f, 1})};
    auto head = Paint("Head", {0.9f, 0.8f, 0.7f, 1});
    auto gun = Paint("Gun", {0.2f, 0.2f, 0.2f, 1});
    for (int i = 0; i < 100; ++i) {
        GameObject& enemy = GameObject::Create("Enemy");
        // Columns run from x -9 to 9 and rows from z -12 to 10.5. Enemy 37 stands at (5, 0, -4.5)
        // and takes kind 1; the kinds rotate by index, 25 enemies each.
        enemy.GetTransform().SetPosition({static_cast<float>(i % 10) * 2.0f - 9.0f, 0, static_cast<float>(i / 10) * 2.5f - 12.0f});
        Part(PrimitiveType::Capsule, kinds[i % 4], enemy.GetTransform(), {0, 1, 0}, glm::vec3(0.8f));
        Part(PrimitiveType::Sphere, head, enemy.GetTransform(), {0, 2.1f, 0}, glm::vec3(0.5f));
        Part(PrimitiveType::Cube, gun, enemy.GetTransform(), {0.4f, 1.2f, 0.4f}, {0.15f, 0.15f, 0.6f});
    }

    // Made before the shots, since all 1,000 take these two instances; the submit benchmark
    // compares draws with the same pointers to count the shots' share.
    RenderScene scene{Paint("Shot", {1, 0.9f, 0.3f, 1}, false),
                      Paint("Trail", {1, 0.6f, 0.2f, 1}, false, Material::RenderMode::Additive)};
    for (int i = 0; i < 1000; ++i) {
        GameObject& shot = Engine::CreatePrimitive(PrimitiveType::Sphere, "Shot");
        shot.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(scene.shotMaterial);
        shot.GetTransform().SetPosition({static_cast<float>(i % 40) * 0.5f - 10.0f, 0.5f, static_cast<float>(i / 40) - 12.0f});
        shot.GetTransform().SetLocalScale(glm::vec3(0.25f));
        auto& trail = shot.AddComponent<Engine::TrailRenderer>();
        trail.SetTime(0.2f);
        trail.SetSharedMaterial(scene.trailMaterial);
        Shots().push_back(&shot.GetTransform());
    }

    auto spark = Paint("Spark", {1, 1, 1, 1}, false, Material::RenderMode::Additive);
    for (int i = 0; i < 20; ++i) {
        GameObject& effect = GameObject::Create("Effect");
        // Inactive while its components are added and set, and activated once the burst at time 0
        // is in place.
        effect.SetActive(false);
        effect.GetTransform().SetPosition({static_cast<float>(i % 5) * 4.0f - 8.0f, 1, static_cast<float>(i / 5) * 5.0f - 8.0f});
        auto& system = effect.AddComponent<Engine::ParticleSystem>();
        system.SetDuration(5.0f);
        // The burst is the sole source of particles, as the emission rate is zero. Five seconds of
        // life far exceeds the warm-up's sixth of a second, so the particles are still alive when
        // the benchmarks build frames, which they do without stepping time.
        system.SetStartLifetime(5.0f);
        system.SetEmissionRateOverTime(0.0f);
        system.SetBursts({{0.0f, 50}});
        system.SetStartSize(0.3f);
        system.SetShape({Engine::ParticleShape::Kind::Sphere, 25.0f, 1.0f});
        effect.AddComponent<Engine::ParticleSystemRenderer>().SetSharedMaterial(spark);
        effect.SetActive(true);
    }

    AddInterface();

    // Ten frames of flight lay the trails (a point every 0.1 units).
    Engine::HeadlessRenderBackend warmUp;
    Engine::RenderSystem::Use(&warmUp);
    for (int frame = 0; frame < 10; ++frame) {
        // Each shot moves before the step, so the frame sees its new place. The ten frames last
        // about 0.167 seconds, within the trail's 0.2, so the earliest points have not expired by
        // the end.
        for (Engine::Transform* shot : Shots()) shot->Translate({0, 0, 0.15f});
        Engine::Runtime::Get().StepFrames(1, 1.0 / 60.0);
    }
    // The backend is a local variable, so the render system has to let go of it before this
    // function returns.
    Engine::RenderSystem::Use(nullptr);
    return scene;
}

}  // namespace BenchSupport
