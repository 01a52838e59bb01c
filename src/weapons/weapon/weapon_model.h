#pragma once
// WeaponModel: the visible gun a weapon copies under itself, with the point
// its muzzle flash shows at.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <memory>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Weapons {

class WeaponModel : public Engine::Component {
public:
    // Leases the flash under the muzzle, its forward straight down and its
    // up along the muzzle's forward; nothing without muzzle or flash.
    void Trigger();
    Engine::GameObject* Muzzle() const { return muzzle.Get(); }

    static void Describe(Engine::Content::TypeBuilder<WeaponModel>& type);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> muzzle;
    Engine::TemplateRef muzzleFlashFx;
};

}  // namespace Quor::Weapons
