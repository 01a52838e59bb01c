#pragma once
// Template: an authored object tree loaded from a JSON file under the content
// root, copied with Engine::Instantiate (instantiate.h). Loaded once per path
// and shared (Content::LoadTemplate, Resources::Load<Template>, or a field
// authored as {"template": PATH}).
//
// File shape (every key optional but "components" entries' "type"):
//   { "name": "Enemy", "tag": "Enemy", "layer": 9, "active": true,
//     "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//     "components": [ { "type": "Health", "enabled": true, "maxHealth": 20 } ],
//     "children": [ { "name": "Gun", ... },
//                   { "template": "fx/muzzle", "name": "Muzzle", "position": [0,1,0] } ] }

#include "engine/content/object_tree.h"

#include <string>

namespace Engine {

namespace Content {
class AssetCache;
}

class Template {
public:
    // The root object's name (the file's name when it gives none).
    const std::string& Name() const { return name; }
    // The content path it was loaded from.
    const std::string& Path() const { return path; }
    // Content errors logged while it was read (0 for a clean file).
    int ContentErrors() const { return contentErrors; }
    // The compiled objects that Instantiate copies.
    const Content::ObjectTree& Tree() const { return tree; }

private:
    friend class Content::AssetCache;

    std::string name;
    std::string path;
    int contentErrors = 0;
    Content::ObjectTree tree;
};

}  // namespace Engine
