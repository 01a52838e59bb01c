#pragma once
// DestructiblePiece: a prop with health (a crate). When its health dies it
// shows its effect and sound, announces the destroyed piece (the enemies'
// navigation rebuilds on that) and goes.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <memory>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::Combat {
class Health;
}

namespace Quor::LevelPieces {

class DestructiblePiece : public Engine::Component {
public:
    void DestroyPiece(Combat::Health& health);

    static void Describe(Engine::Content::TypeBuilder<DestructiblePiece>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Combat::Health> health;
    Engine::TemplateRef destroyFx;
    Audio::SfxConfig destroySfx;
    Engine::Subscription dying;
};

}  // namespace Quor::LevelPieces
