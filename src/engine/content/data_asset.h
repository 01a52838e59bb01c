#pragma once
// DataAsset: the base of authored records loaded from a JSON file by path
// (tuning values, build settings, list assets). Loaded once and shared; see
// Content::LoadAsset and Resources::Load.
//
// A file names its type with "type" (the name given to RegisterAsset); a file
// without "type" is read as the type the caller asks for.

#include <string>
#include <vector>

namespace Engine {

namespace Content {
class AssetCache;
class DecodeContext;
template <class T>
class TypeBuilder;
}  // namespace Content

class DataAsset {
public:
    virtual ~DataAsset() = default;
    // Content path the asset was loaded from ("build/local").
    const std::string& AssetPath() const { return assetPath; }

protected:
    // Called once the authored fields are read, to check them together or
    // derive members from them; false refuses the asset (it then loads as
    // nothing). Log what is wrong through the context, which names the file.
    virtual bool OnLoaded(Content::DecodeContext& /*context*/) { return true; }

private:
    friend class Content::AssetCache;
    std::string assetPath;
};

// A list asset: an authored list of entries, read from "items".
template <class Item>
class ListAsset : public DataAsset {
public:
    std::vector<Item> items;

    static void Describe(Content::TypeBuilder<ListAsset>& type) { type.Field("items", &ListAsset::items); }
};

}  // namespace Engine
