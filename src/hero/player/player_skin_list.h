#pragma once
// PlayerSkinList: the skin materials of the hero, indexed by the saved skin
// index of the local settings (a data asset).

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Quor {

class PlayerSkinList : public Engine::DataAsset {
public:
    std::vector<std::shared_ptr<Engine::Material>> skins;

    static void Describe(Engine::Content::TypeBuilder<PlayerSkinList>& type);
};

}  // namespace Quor
