/*
 * Fires the joined traps when the hero steps on the button and blocks further presses until they
 * have reported back. ActivateTrap sets the number of reports to wait for, TrapReady counts it
 * down, and the last report brings back the active look. Traps have to join before a press to be
 * part of it.
 */
#include "rooms/hazards/trap_button.h"

#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "rooms/hazards/trap.h"

namespace Quor::LevelPieces {

void TrapButton::Awake() {
    // Copies, so one spent button does not darken every button sharing the material.
    if (activeMat) active = activeMat->Copy();
    if (inactivateMat) inactive = inactivateMat->Copy();
    Show(active);
    isCooldown = false;
}

void TrapButton::HookupTrap(Trap& trap) { traps.emplace_back(trap); }

void TrapButton::OnTriggerEnter(Engine::Collider& other) {
    if (!isCooldown && other.GetGameObject().CompareTag(Tags::Player)) ActivateTrap();
}

void TrapButton::ActivateTrap() {
    // Spent before the traps fire: a trap finishing at once counts against this press.
    isCooldown = true;
    trapsToCooldown = static_cast<int>(traps.size());
    Show(inactive);
    // Iterating over a copy keeps the loop valid if a trap's Activate changes the list.
    const std::vector<Engine::Ref<Trap>> firing = traps;
    for (const Engine::Ref<Trap>& trap : firing)
        if (Trap* live = trap.Get()) live->Activate();
}

void TrapButton::TrapReady() {
    // Compares the count before the decrement: with two traps the first report sees 2 and the
    // second sees 1, which finishes. Further reports see 0 or less and change nothing.
    const int waiting = trapsToCooldown--;
    if (waiting == 1) FinishCooldown();
}

void TrapButton::FinishCooldown() {
    isCooldown = false;
    Show(active);
}

void TrapButton::Show(const std::shared_ptr<Engine::Material>& material) {
    // A missing renderer or an unset material leaves the current look as it is.
    if (Engine::MeshRenderer* renderer = rend.Get(); renderer && material) renderer->SetSharedMaterial(material);
}

const Engine::Material* TrapButton::ShownMaterial() const {
    const Engine::MeshRenderer* renderer = rend.Get();
    return renderer ? renderer->SharedMaterial().get() : nullptr;
}

void TrapButton::Describe(Engine::Content::TypeBuilder<TrapButton>& type) {
    type.Field("rend", &TrapButton::rend)
        .Field("activeMat", &TrapButton::activeMat)
        .Field("inactivateMat", &TrapButton::inactivateMat);
}

}  // namespace Quor::LevelPieces
