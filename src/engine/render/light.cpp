/*
 * Keeps the enabled lights in DrawableSet<Light>, from which Main picks the one to shade with, and
 * holds the ambient colour for the whole process. A light joins on enable and leaves on disable or
 * destruction.
 */
#include "engine/render/light.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "engine/render/drawable_set.h"

namespace Engine {
namespace {

// Returned by reference, so the getter and setter below work on the same colour, which is created
// on first use.
Color& Ambient() {
    static Color ambient{0.35f, 0.35f, 0.4f, 1.0f};
    return ambient;
}

}  // namespace

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

const Light* Light::Main() {
    // An empty set must be caught first, as front() needs an element.
    const auto lights = DrawableSet<Light>::Members();
    return lights.empty() ? nullptr : lights.front();
}

// Leaves the set even if destroyed without being disabled first.
Light::~Light() { DrawableSet<Light>::Remove(*this); }

void Light::OnEnable() { DrawableSet<Light>::Add(*this); }
void Light::OnDisable() { DrawableSet<Light>::Remove(*this); }

void Light::Describe(Content::TypeBuilder<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

Color RenderSettings::AmbientLight() { return Ambient(); }
void RenderSettings::SetAmbientLight(Color value) { Ambient() = value; }

void RegisterLightContent(Content::Registry& registry) { registry.RegisterComponent<Light>("Light"); }

}  // namespace Engine
