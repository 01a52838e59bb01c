#pragma once
// TeleportMoveController: an enemy that keeps its distance by teleporting.
// With the hero near (at most the trigger distance) it winds up, vanishes
// (untargetable, invulnerable, renderer and chosen components off), glides
// unseen to a tile far enough from the hero and reappears there with an
// effect; with the hero farther it is done at once. Either way the cooldown
// restarts when the state finishes.
//
// Left while hidden (a stun, a stagger), it shows itself again at once:
// otherwise, untargetable and invulnerable, it could hold the room for ever.

#include "enemies/controllers/move_controller.h"
#include "engine/anim/animation_curve.h"
#include "engine/nav/nav_types.h"
#include "levels/navigation/nav_mesh_helper.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}
namespace Engine::Nav {
class NavAgent;
}

namespace Quor::AI::Controllers {

struct TeleportTuning {
    float startDelay = 0.0f;
    float teleportWindUpTime = 0.0f;
    float teleportStartDuration = 0.0f;
    float teleportDuration = 0.0f;
    float postTeleportDuration = 0.0f;
    // Least distance from the destination tile to the hero.
    float minimumDistance = 8.0f;
    float playerDistanceTeleportTrigger = 6.0f;
    // Least time between the ends of two teleport states.
    float teleportCooldown = 0.0f;
    float teleportEffectDuration = 0.0f;
    bool isInvulnerableDuringTeleport = true;
    bool needLineOfSight = true;
    static void Describe(Engine::Content::TypeBuilder<TeleportTuning>& type);
};

class TeleportMoveController : public MoveController {
public:
    enum class TeleportAction : std::int32_t { Hide = 0, Show = 1 };
    enum class SubStateValues : std::int32_t {
        Start = 0,
        TeleportWindUp = 1,
        StartTeleport = 2,
        Teleport = 3,
        EndTeleport = 4,
        Finish = 5
    };

    TeleportTuning& Tuning() { return tuning; }
    SubStateValues SubState() const { return static_cast<SubStateValues>(sequencer.Value()); }
    // The first shuffled tile far enough from the hero (and, when asked for,
    // with the hero in sight and a path to it); else the enemy's own spot.
    glm::vec3 FindTeleportLocation() const;
    void ActivateTeleport(TeleportAction action);
    bool IsHidden() const { return hidden; }
    bool DoneTeleporting() const { return doneTeleporting; }
    glm::vec3 TeleportLocation() const { return teleportLocation; }
    Engine::GameObject* TrailEffect() const { return teleportTrailEffect.Get(); }
    // An empty curve (no keys) is a straight glide.
    void SetTrailMovementCurve(Engine::AnimationCurve curve) { teleportTrailMovementCurve = std::move(curve); }
    void SetHideDuringTeleport(std::vector<Engine::Ref<Engine::Component>> components) {
        hideDuringTeleport = std::move(components);
    }

    static void Describe(Engine::Content::TypeBuilder<TeleportMoveController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void MoveStart() override;
    void MoveUpdate() override { sequencer.Update(); }
    void MoveStop() override;
    bool ShouldTransitionOutWhenSetUp() const override { return SubState() == SubStateValues::Finish; }
    bool CanTransitionInWhenSetUp() const override;

private:
    void BuildSubStates();
    void Glide();
    void DestroyTrail();
    void ShowEffectAt(glm::vec3 position);

    TeleportTuning tuning;
    Engine::TemplateRef teleportEffectPrefab;
    Engine::TemplateRef teleportTrailEffectPrefab;
    Engine::AnimationCurve teleportTrailMovementCurve;  // no keys: absent
    std::string entityRendererTag = "Renderer";
    Engine::Ref<Engine::MeshRenderer> entityRenderer;
    std::vector<Engine::Ref<Engine::Component>> hideDuringTeleport;
    Pathfinding::AgentType agentType;
    Audio::SfxConfig teleportSfx;
    Audio::SfxConfig teleportInProgressSfx;
    Audio::SfxConfig teleportEndSfx;
    std::string teleportAnim = "Teleport";

    glm::vec3 teleportLocation{0.0f};
    glm::vec3 startLocation{0.0f};
    bool doneTeleporting = false;
    bool hasEnemyController = false;
    bool hidden = false;
    // Long ago: the first entry may teleport.
    double lastTeleportTime = -std::numeric_limits<double>::infinity();
    Engine::Ref<Engine::GameObject> teleportTrailEffect;
    Engine::Ref<Engine::Nav::NavAgent> agent;
    mutable Engine::Nav::NavPath path;
};

}  // namespace Quor::AI::Controllers
