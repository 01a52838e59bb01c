/*
 * Looks up the muzzle entry for a fired id and passes it to the listeners. Register turns the
 * authored list into a map, at Awake or when the entries are replaced, and events are answered
 * from that map alone. A change to the list therefore has no effect on shots until Register runs
 * again.
 */
#include "presentation/visual/animation_event_projectile.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"

namespace Quor::Animation {

void ProjectileInformation::Describe(Engine::Content::TypeBuilder<ProjectileInformation>& type) {
    type.Field("id", &ProjectileInformation::id).Field("muzzle", &ProjectileInformation::muzzle);
}

void AnimationEventProjectile::Describe(Engine::Content::TypeBuilder<AnimationEventProjectile>& type) {
    type.Field("projectileInformation", &AnimationEventProjectile::projectileInformation);
}

void AnimationEventProjectile::SetProjectileInformation(std::vector<ProjectileInformation> entries) {
    projectileInformation = std::move(entries);
    Register();
}

void AnimationEventProjectile::Register() {
    projectileDictionary.clear();
    for (const ProjectileInformation& entry : projectileInformation) {
        // emplace does not overwrite: with two entries of id 3 the first stays, and the second
        // gives false and is logged.
        if (!projectileDictionary.emplace(entry.id, entry).second)
            Engine::Log::Error("ID: {0} has already been used.", entry.id);
    }
}

// Other event names are ignored; an event without a parameter arrives here with id 0.
void AnimationEventProjectile::OnAnimationEvent(const std::string& function, int intParameter) {
    if (function == "FireProjectile") FireProjectile(intParameter);
}

void AnimationEventProjectile::FireProjectile(std::int32_t id) {
    const auto entry = projectileDictionary.find(id);
    // Without listeners the copy below is spared.
    if (entry == projectileDictionary.end() || FireProjectileEvent.Count() == 0) return;
    // A copy: a listener may change the entries while it answers.
    const ProjectileInformation information = entry->second;
    FireProjectileEvent.Raise(information);
}

}  // namespace Quor::Animation
