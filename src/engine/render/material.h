#pragma once
// Material: how a surface is drawn: a name (merging matches materials by it),
// a texture path and the texture's scale and offset. Authored as data assets
// ({"asset": "materials/floor"}); Copy makes an independent one to change.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Engine {

class Material : public DataAsset {
public:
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

    // A new material with the same values and name.
    std::shared_ptr<Material> Copy() const;

    static void Describe(Content::TypeBuilder<Material>& type);

private:
    std::string name;
    std::string mainTexture;
    glm::vec2 mainTextureScale{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
};

}  // namespace Engine
