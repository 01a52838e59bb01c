#pragma once
// What the hero's life cycle asks of the areas around it: the revive offer of
// the UI root, the revive's invulnerability ability and the pooled effects.

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor {
class PlayerController;
}

namespace Quor::HeroLife {

// The UI root exists.
bool HasUiRoot();
// Opens the revive offer; the answer comes through the callback (true: revive).
void OfferRevive(PlayerController& hero, std::function<void(bool)> answer);
// The revive's invulnerability for the ability configuration's time, notices hidden.
void GrantReviveInvulnerability(PlayerController& hero);
// Leases the effect from the pool at the position.
void LeaseEffect(const Engine::TemplateRef& effect, glm::vec3 position);

}  // namespace Quor::HeroLife
