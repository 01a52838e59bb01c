#pragma once
// TrapButton: the room's switch for its traps. The hero stepping on it fires
// every trap in the order they joined; the button then stays spent, showing
// its inactive look, until each trap has finished. A button without traps
// therefore stays spent after its first press.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Collider;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Quor::LevelPieces {

class Trap;

class TrapButton : public Engine::Component {
public:
    void HookupTrap(Trap& trap);
    void ActivateTrap();
    // One trap has finished; the last one lights the button again.
    void TrapReady();
    void FinishCooldown();

    bool IsCooldown() const { return isCooldown; }
    int TrapsToCooldown() const { return trapsToCooldown; }
    std::size_t TrapCount() const { return traps.size(); }
    const Engine::Material* ShownMaterial() const;
    const Engine::Material* ActiveMaterial() const { return active.get(); }
    const Engine::Material* InactiveMaterial() const { return inactive.get(); }

    static void Describe(Engine::Content::TypeBuilder<TrapButton>& type);

protected:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Show(const std::shared_ptr<Engine::Material>& material);

    std::vector<Engine::Ref<Trap>> traps;
    int trapsToCooldown = 0;
    Engine::Ref<Engine::MeshRenderer> rend;
    std::shared_ptr<Engine::Material> activeMat;
    std::shared_ptr<Engine::Material> active;
    std::shared_ptr<Engine::Material> inactivateMat;
    std::shared_ptr<Engine::Material> inactive;
    bool isCooldown = false;
};

}  // namespace Quor::LevelPieces
