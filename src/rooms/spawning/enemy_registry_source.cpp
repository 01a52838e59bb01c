/*
 * Keeps one shared pointer to the installed source and resolves enemy templates through it. Each
 * lookup asks the source for its registry anew, so a changed registry is seen without another
 * Install.
 */
#include "rooms/spawning/enemy_registry_source.h"

#include "engine/runtime/runtime.h"
#include "server/registries/enemy_registry.h"

namespace Quor::LevelPieces {

namespace {

const IEnemyRegistrySource*& InstalledSource() {
    static const IEnemyRegistrySource* installed = nullptr;
    // A static initialiser runs once, so the hook is added on the first call only. The hook clears
    // the pointer, after which a source must be installed again.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("EnemyRegistrySource", [] { installed = nullptr; }), true);
    return installed;
}

}  // namespace

const IEnemyRegistrySource* IEnemyRegistrySource::Installed() { return InstalledSource(); }

void IEnemyRegistrySource::Install(const IEnemyRegistrySource* source) { InstalledSource() = source; }

std::shared_ptr<const Registries::Enemy> IEnemyRegistrySource::FindEnemy(const Engine::TemplateRef& enemyTemplate) {
    if (!enemyTemplate) return nullptr;
    const IEnemyRegistrySource* source = Installed();
    const Registries::EnemyRegistry* registry = source ? source->CurrentEnemyRegistry() : nullptr;
    return registry ? registry->GetEnemy(*enemyTemplate) : nullptr;
}

}  // namespace Quor::LevelPieces
