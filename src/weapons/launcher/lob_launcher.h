#pragma once
// LobLauncher: lobs one shot at the target's position each time its timer
// runs out. The timer restarts whether or not there is a target, so without
// one the attempt is simply lost.

#include "weapons/launcher/launcher.h"

namespace Quor::Weapons::Launchers {

class LobLauncher : public Launcher {
public:
    static void Describe(Engine::Content::TypeBuilder<LobLauncher>& type);

protected:
    void Fire() override;
};

}  // namespace Quor::Weapons::Launchers
