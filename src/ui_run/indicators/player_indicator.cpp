#include "ui_run/indicators/player_indicator.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::Combat {

namespace {
// Forward along world down with the canvas's top toward world forward: a
// quarter turn about world x.
const glm::quat kFacingDown = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
const glm::quat kWorldAligned(1, 0, 0, 0);
}  // namespace

void PlayerIndicator::DoAwake() {
    if (!canvas) Engine::Log::Warning("Indicator {0} has no canvas", Name());
    KeepHeight();
}

void PlayerIndicator::DoUpdate() {
    // Itself first: the canvas is its child and would turn with it.
    GetTransform().SetRotation(kWorldAligned);
    if (Engine::GameObject* shown = canvas.Get()) shown->GetTransform().SetRotation(kFacingDown);
}

void PlayerIndicator::LateUpdate() {
    KeepHeight();
    GetTransform().SetRotation(kWorldAligned);
}

void PlayerIndicator::KeepHeight() {
    Engine::Transform& own = GetTransform();
    const glm::vec3 at = own.Position();
    own.SetPosition({at.x, height, at.z});
}

void PlayerIndicator::ShowCanvas(bool shown) {
    Engine::GameObject* object = canvas.Get();
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void PlayerIndicator::Describe(Engine::Content::TypeBuilder<PlayerIndicator>& type) {
    type.Field("canvas", &PlayerIndicator::canvas).Field("height", &PlayerIndicator::height);
}

}  // namespace Quor::Combat
