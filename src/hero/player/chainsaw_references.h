#pragma once
// ChainsawReferences: sits on the chainsaw model the hero holds in chainsaw
// mode and names the spot where the gore effect plays while it saws.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Engine {
class GameObject;
}

namespace Quor {

class ChainsawReferences : public Engine::Component {
public:
    // The gore effect's socket, or nullptr when none was authored.
    Engine::GameObject* GoreFxSocket() const { return goreFxSocket.Get(); }
    void SetGoreFxSocket(Engine::GameObject* socket) { goreFxSocket = socket; }

    static void Describe(Engine::Content::TypeBuilder<ChainsawReferences>& type);

private:
    Engine::Ref<Engine::GameObject> goreFxSocket;
};

}  // namespace Quor
