#pragma once
// ProjectileSpawner: a weapon's shot layout that also makes the shots. Each
// Spawn leases one projectile per slot from the pool and places it; the
// weapon then initialises the shots and gives them their responders.

#include "weapons/weapon/shot_layout.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

class Projectile;

class ProjectileSpawner final : public ShotLayout {
public:
    void SetProjectile(Engine::TemplateRef projectile) { projectilePrefab = std::move(projectile); }
    const Engine::TemplateRef& ProjectilePrefab() const { return projectilePrefab; }

    // Replaces `out` with one leased shot per slot, in the order made: at the
    // spawn point along the direction, turned by the slot's yaw, pushed along
    // its own forward, raised by 0.5 and moved along its own right. A template
    // without a Projectile component is handed back and skipped.
    void Spawn(glm::vec3 spawnPoint, glm::vec3 forwardDirection, std::vector<Projectile*>& out);

private:
    Engine::TemplateRef projectilePrefab;
};

}  // namespace Quor::Combat
