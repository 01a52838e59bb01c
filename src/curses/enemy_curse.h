#pragma once
// EnemyCurse: what every curse shares: its type and tuning, its tier, its
// display texts, the walk over the live enemies and the running sound kept
// on a tracker object under the gameplay controller while it is active.

#include "curses/curse_config.h"
#include "curses/i_curse.h"
#include "engine/object/ref.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}
namespace Quor::AI {
class EnemyController;
}

namespace Quor::Combat::Curses {

class EnemyCurse : public ICurse {
public:
    int Tier() const override { return tier; }
    std::string Name() const override;
    std::string Description() const override;
    CurseType Type() const override { return type; }

    // The tracker carrying the running sound, or nullptr.
    Engine::GameObject* RunningSfx() const { return runningSfx.Get(); }

protected:
    EnemyCurse(CurseType type, std::shared_ptr<const CurseConfig> config);

    const CurseConfig& Config() const { return *config; }
    // Calls visit for every live enemy of the gameplay controller, in spawn order.
    template <class Visit>
    void ForEachEnemy(Visit visit) const;
    // The buff icon and strike of the level's curse controller over the enemy.
    static void ShowBuff(AI::EnemyController& enemy);
    // When the sound is set: a tracker object of that name under the
    // gameplay controller's object, playing the sound.
    void StartRunningSfx(const Audio::SfxConfig& sfx, const char* trackerName);
    // Stops the sound on the tracker and destroys it, when there is one.
    void StopRunningSfx(const Audio::SfxConfig& sfx);

    int tier = 0;

private:
    CurseType type;
    std::shared_ptr<const CurseConfig> config;
    Engine::Ref<Engine::GameObject> runningSfx;
};

}  // namespace Quor::Combat::Curses

#include "curses/enemy_curse_inl.h"
