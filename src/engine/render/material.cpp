/*
 * Holds a surface's drawing values, counts the living instances and supplies a shared default.
 * Copies take over the values but not the serial, so a copied material has an identity of its own.
 */
#include "engine/render/material.h"

#include "engine/content/type_builder.h"

#include <atomic>
#include <filesystem>

namespace Engine {

namespace {
std::atomic<int> liveMaterials{0};
}

Material::Material() { ++liveMaterials; }
// Written out because a copy must be counted as well: the destructor takes one off for each
// instance. The name comes from Name(), so an unnamed asset's copy gets the file name as its
// authored name.
Material::Material(const Material& other)
    : DataAsset(other),
      name(other.Name()),
      mainTexture(other.mainTexture),
      mainTextureScale(other.mainTextureScale),
      mainTextureOffset(other.mainTextureOffset),
      color(other.color),
      lit(other.lit),
      renderMode(other.renderMode) {
    ++liveMaterials;
}
Material::~Material() { --liveMaterials; }

int Material::LiveCount() { return liveMaterials.load(); }

std::shared_ptr<Material> Material::Default() {
    // A weak pointer does not keep the material alive. Once the last holder lets go, the next call
    // makes a new one, and changes made to the old one are gone.
    static std::weak_ptr<Material> shared;
    std::shared_ptr<Material> material = shared.lock();
    if (!material) {
        material = std::make_shared<Material>();
        material->SetName("Default-Material");
        shared = material;
    }
    return material;
}

std::string Material::Name() const {
    if (!name.empty() || AssetPath().empty()) return name;
    // For the asset path "materials/floor" this gives "floor".
    return std::filesystem::path(AssetPath()).filename().string();
}

std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::Describe(Content::TypeBuilder<Material>& type) {
    type.Field("name", &Material::name)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureScale", &Material::mainTextureScale)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("color", &Material::color)
        .Field("lit", &Material::lit)
        .Field("renderMode", &Material::renderMode);
}

void DescribeEnum(Content::EnumNames<Material::RenderMode>& names) {
    names.Add("Opaque", Material::RenderMode::Opaque)
        .Add("Transparent", Material::RenderMode::Transparent)
        .Add("Additive", Material::RenderMode::Additive);
}

}  // namespace Engine
