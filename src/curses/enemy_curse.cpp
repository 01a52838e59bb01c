/*
 * Implements what the curses share: texts from the installed retriever, the strike effects over an
 * enemy and the running sound. The sound's tracker is created on start, held in runningSfx and
 * destroyed on stop.
 */
#include "curses/enemy_curse.h"

#include "curses/curse_controller.h"
#include "curses/curse_data_retriever.h"
#include "engine/object/game_object.h"
#include "presentation/audio/sound_manager.h"

namespace Quor::Combat::Curses {

// A null config is replaced by a default one, so Config() can dereference without a check.
EnemyCurse::EnemyCurse(CurseType type, std::shared_ptr<const CurseConfig> config)
    : type(type), config(config ? std::move(config) : std::make_shared<const CurseConfig>()) {}

std::string EnemyCurse::Name() const {
    const CurseDataRetriever* data = CurseDataRetriever::Instance();
    return data ? data->GetCurseName(type) : std::string();
}

std::string EnemyCurse::Description() const {
    const CurseDataRetriever* data = CurseDataRetriever::Instance();
    return data ? data->GetCurseDescription(type) : std::string();
}

void EnemyCurse::ShowBuff(AI::EnemyController& enemy) {
    GameplayController* gameplay = GameplayController::Instance();
    if (CurseController* curses = gameplay ? gameplay->CurseController() : nullptr)
        curses->ApplyBuffStrikeEffects(enemy.GetTransform());
}

void EnemyCurse::StartRunningSfx(const Audio::SfxConfig& sfx, const char* trackerName) {
    if (!sfx.IsSet()) return;
    GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject& tracker =
        Engine::GameObject::Create(trackerName, gameplay ? &gameplay->GetTransform() : nullptr);
    // Kept so that StopRunningSfx can find the object the sound was started on.
    runningSfx = tracker;
    Audio::SoundManager::Instance().PlaySfx(&sfx, tracker);
}

void EnemyCurse::StopRunningSfx(const Audio::SfxConfig& sfx) {
    Engine::GameObject* tracker = runningSfx.Get();
    if (!tracker) return;
    // The sound is stopped first, while the tracker it is identified by still exists.
    Audio::SoundManager::Instance().StopSfx(sfx, *tracker);
    Engine::Destroy(*tracker);
    runningSfx.Reset();
}

}  // namespace Quor::Combat::Curses
