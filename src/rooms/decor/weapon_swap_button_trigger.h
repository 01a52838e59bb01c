#pragma once
// WeaponSwapButtonTrigger: reveals the in-run interface's weapon-swap button
// (when the hero can swap weapons) once the hero reaches it, and asks again
// when it goes, at the latest with its room.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

namespace Quor::LevelPieces {

class WeaponSwapButtonTrigger : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<WeaponSwapButtonTrigger>&) {}

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestroy() override;
};

}  // namespace Quor::LevelPieces
