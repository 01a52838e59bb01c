/*
 * Settles effect and sound separately, so an object with its own effect but no sound still gets
 * the default sound; Play belongs before ReturnToPool, while the object is still leased.
 */
#include "weapons/projectiles/clear_effects.h"

#include "core/pool_manager.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"

namespace Quor::Combat::ClearEffects {

void Play(Engine::GameObject& object, Kind kind, const Engine::TemplateRef& ownVfx, const Audio::SfxConfig* ownSfx) {
    Engine::TemplateRef vfx = ownVfx;
    if (!vfx)
        if (const DefaultVfx* defaults = DefaultVfx::Instance())
            vfx = kind == Kind::Projectile ? defaults->ProjectileClearVfx() : defaults->MortarClearVfx();
    if (vfx) Utils::PoolManager::Instance().LeasePooledObj(vfx, object.GetTransform().Position());

    // A config that is present but not set counts as none, so both cases lead to the default.
    const Audio::SfxConfig* sfx = ownSfx && ownSfx->IsSet() ? ownSfx : nullptr;
    if (!sfx)
        if (const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance()) {
            // The pointer taken from this outlives the block, so it must refer to the config
            // DefaultSfx holds and not to a local copy.
            const Audio::SfxConfig& fallback =
                kind == Kind::Projectile ? defaults->ProjectileClearSfx() : defaults->MortarClearSfx();
            if (fallback.IsSet()) sfx = &fallback;
        }
    if (sfx) Audio::SoundManager::Instance().PlaySfx(sfx, object);
}

void ReturnToPool(Engine::GameObject& object) { Utils::PoolManager::Instance().ReturnLeasedObj(object); }

}  // namespace Quor::Combat::ClearEffects
