// The bot's dodge: an enemy shot flying at the hero (its line passes within
// the hero's reach and it arrives soon) makes the hero step off its line, to
// the side the shot would miss by more, onto walkable floor clear of harm.
// The hero stops firing while it steps, so only a shot about to land counts.

#include "autoplay_bot.h"

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "hero/player/player_controller.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include <limits>
#include <vector>

namespace QuorApp::Autoplay {
namespace {

// A shot that reaches the hero's spot within this many seconds and passes
// within this many units of it is dodged.
constexpr float kDodgeHorizonSeconds = 0.5f;
constexpr float kDodgeWidth = 1.1f;
// How far ahead the side step is tried for floor.
constexpr float kStepReach = 1.5f;
constexpr float kFloorReach = 0.25f;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool AutoplayBot::DodgeShots(const Quor::PlayerController& hero) {
    const glm::vec3 at = Flat(hero.GetTransform().Position());
    std::vector<Quor::Combat::Projectile*> shots;
    Engine::World::Get().FindObjectsOfType(shots);
    float soonest = std::numeric_limits<float>::max();
    glm::vec3 side(0.0f);
    for (const Quor::Combat::Projectile* shot : shots) {
        if (!shot->IsInFlight() || shot->FiredByPlayer() || shot->Speed() <= 0.0f) continue;
        glm::vec3 along = Flat(shot->GetTransform().Forward());
        if (glm::length(along) < 1e-3f) continue;
        along = glm::normalize(along);
        const glm::vec3 toHero = at - Flat(shot->GetTransform().Position());
        const float ahead = glm::dot(toHero, along);
        const float arrives = ahead / shot->Speed();
        if (ahead <= 0.0f || arrives > kDodgeHorizonSeconds || arrives >= soonest) continue;
        const glm::vec3 off = toHero - along * ahead;  // from the shot's line to the hero
        if (glm::length(off) > kDodgeWidth) continue;
        soonest = arrives;
        const glm::vec3 across{-along.z, 0.0f, along.x};
        side = glm::dot(off, across) >= 0.0f ? across : -across;
    }
    if (soonest == std::numeric_limits<float>::max()) return false;
    const Engine::Nav::NavMesh* mesh = nullptr;
    if (auto* surface = Engine::FindObjectOfType<Engine::Nav::NavMeshSurface>()) mesh = surface->Mesh();
    auto walkable = [this, mesh](glm::vec3 point) {
        return (!mesh || mesh->IsOnSurface(point, kFloorReach)) && HarmlessToStand(point);
    };
    const glm::vec3 from = hero.GetTransform().Position();
    for (const glm::vec3 step : {side, -side}) {
        if (!walkable(from + step * kStepReach)) continue;
        Steer(step);
        return true;
    }
    return false;
}

}  // namespace QuorApp::Autoplay
