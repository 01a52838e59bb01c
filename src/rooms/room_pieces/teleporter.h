#pragma once
// Teleporter: sends the hero to the other teleporter of its room. When the
// room is constructed it takes the first other teleporter among the room's
// pieces as its destination. The destination blocks until the hero has left
// it once, so the hero arriving inside it is not sent back; a teleporter
// without a destination does nothing when entered.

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
namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class Teleporter : public Engine::Component {
public:
    Teleporter* Destination() const { return destination.Get(); }
    void SetDestination(Teleporter* value) { destination = value; }
    bool CanTeleport() const { return canTeleport; }
    float TeleportTime() const { return teleportTime; }
    float ReceiveTeleportTime() const { return receiveTeleportTime; }

    // The destination side: blocks until the hero leaves, then plays the
    // arrival effects after receiveTeleportTime.
    void ReceiveTeleport();
    // The departure effect and sound here (each logged when missing).
    void PlayTeleport();
    // The arrival effect and sound here, those that are set.
    void PlayReceiveTeleport();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static void Describe(Engine::Content::TypeBuilder<Teleporter>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConstructedLevel(const std::shared_ptr<Levels::Level>& level);
    Engine::Routine ReceiveRoutine();

    float teleportTime = 0.3f;
    Engine::TemplateRef teleportFx;
    Engine::TemplateRef receiveTeleportFx;
    Audio::SfxConfig teleportSfx;
    Audio::SfxConfig receiveTeleportSfx;
    float receiveTeleportTime = 0.2f;
    Engine::Ref<Teleporter> destination;
    bool canTeleport = true;
    Engine::Subscription constructed;
};

}  // namespace Quor::LevelPieces
