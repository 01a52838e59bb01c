#pragma once
// Light: a directional light shining along its object's forward axis with a
// colour and an intensity, and RenderSettings' ambient colour that lights
// every lit surface from all sides. The lit shader takes the first enabled
// light; with none, lit surfaces get the ambient alone.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec3.hpp>

#include <cstddef>

namespace Engine {

template <class T>
class DrawableSet;

class Light : public Component {
public:
    ~Light() override;

    const Color& GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    // The direction the light travels, in world space.
    glm::vec3 Direction() const;

    // The light the lit shader uses: one of the enabled lights (the only
    // one in a scene that has one), or nullptr.
    static const Light* Main();

    static void Describe(Content::TypeBuilder<Light>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawableSet<Light>;
    Color color;
    float intensity = 1.0f;
    std::size_t drawableSlot = static_cast<std::size_t>(-1);
};

// Scene-wide drawing settings.
struct RenderSettings {
    // The light every lit surface gets from all sides.
    static Color AmbientLight();
    static void SetAmbientLight(Color value);
};

// Registers Light (idempotent).
void RegisterLightContent(Content::Registry& registry);

}  // namespace Engine
