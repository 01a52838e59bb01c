#pragma once
// IEnemyRegistrySource: where spawners find the enemy registry of the current
// launch. The registry belongs to the application controller, which sits far
// above the level pieces, so it installs a source at start-up; tests install
// their own. Without a source, or while it has no registry, no enemy exists.

#include "engine/content/content_fwd.h"

#include <memory>

namespace Quor::Registries {
class EnemyRegistry;
struct Enemy;
}  // namespace Quor::Registries

namespace Quor::LevelPieces {

class IEnemyRegistrySource {
public:
    virtual ~IEnemyRegistrySource() = default;
    // The registry of the current launch, or nullptr.
    virtual const Registries::EnemyRegistry* CurrentEnemyRegistry() const = 0;

    // The installed source, or nullptr. The source must outlive its use.
    static const IEnemyRegistrySource* Installed();
    static void Install(const IEnemyRegistrySource* source);

    // The definition of an enemy template (by identity); none for a null
    // template, without a source or registry, or when the catalogue lacks it.
    static std::shared_ptr<const Registries::Enemy> FindEnemy(const Engine::TemplateRef& enemyTemplate);
};

}  // namespace Quor::LevelPieces
