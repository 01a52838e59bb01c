#pragma once
// Material: how a surface is drawn: a name (merging matches materials by it),
// a texture path with the texture's scale and offset, a colour the texture is
// multiplied by, whether the scene's light shades it, and how it blends:
// opaque, transparent (alpha, drawn back to front) or additive. Authored as
// data assets ({"asset": "materials/floor"}); Copy makes an independent one
// to change.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "engine/render/asset_serial.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Material : public DataAsset {
public:
    enum class RenderMode : int { Opaque = 0, Transparent = 1, Additive = 2 };

    Material();
    Material(const Material& other);
    Material& operator=(const Material& other) = default;
    ~Material() override;

    // Materials alive in the process, to find leaks.
    static int LiveCount();
    // The material of objects that were given none ("Default-Material"); one
    // shared instance while anything holds it.
    static std::shared_ptr<Material> Default();

    // The authored name, else the asset's file name.
    std::string Name() const;
    void SetName(std::string value) { name = std::move(value); }
    const std::string& MainTexture() const { return mainTexture; }
    void SetMainTexture(std::string value) { mainTexture = std::move(value); }
    glm::vec2 MainTextureScale() const { return mainTextureScale; }
    void SetMainTextureScale(glm::vec2 value) { mainTextureScale = value; }
    glm::vec2 MainTextureOffset() const { return mainTextureOffset; }
    void SetMainTextureOffset(glm::vec2 value) { mainTextureOffset = value; }

    // The colour the texture is multiplied by (white by default).
    const Color& GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Shaded by the scene's directional light and ambient (true), or drawn
    // in its own colour (sprites, effects, glowing shots).
    bool Lit() const { return lit; }
    void SetLit(bool value) { lit = value; }
    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode value) { renderMode = value; }

    // Unique for the process, never reused (see asset_serial.h).
    std::uint64_t Serial() const { return serial.Value(); }

    // A new material with the same values and name.
    std::shared_ptr<Material> Copy() const;

    static void Describe(Content::TypeBuilder<Material>& type);

private:
    std::string name;
    std::string mainTexture;
    glm::vec2 mainTextureScale{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
    Color color;
    bool lit = true;
    RenderMode renderMode = RenderMode::Opaque;
    AssetSerial serial;
};

void DescribeEnum(Content::EnumNames<Material::RenderMode>& names);

}  // namespace Engine
