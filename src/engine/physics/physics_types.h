#pragma once
// Plain value types shared by the physics world, its queries and components.

#include "engine/object/handle.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

// An id the physics world hands out: the index of a slot in its table plus
// the generation the slot had then. Removing the collider or body moves the
// slot's generation on, so the id reads as gone even once the slot is reused.
// Ids of the world's colliders and bodies; the default id names nothing.
using ColliderId = Handle<struct ColliderIdTag>;
using BodyId = Handle<struct BodyIdTag>;
inline constexpr ColliderId kNoCollider{};
inline constexpr BodyId kNoBody{};

inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = -1;
// Every layer but IgnoreRaycast (2), which plain queries skip.
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Which colliders a query may report. A default filter takes the query's
// usual layers (casts: every layer but IgnoreRaycast; overlaps: every layer)
// and reports triggers as SetQueriesHitTriggers says.
struct QueryFilter {
    std::optional<int> layerMask = std::nullopt;  // a bit per layer; unset: the query's usual layers
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
};

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// How AddForce / AddTorque change the body.
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Axes a body may not move or turn along.
enum RigidbodyConstraints : std::uint32_t {
    ConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

struct PhysicsMaterial {
    float friction = 0.6f;
    float restitution = 0.0f;
};

// Triangles of a static mesh collider, in the collider's local space.
struct MeshData {
    std::vector<glm::vec3> vertices;
    std::vector<std::int32_t> indices;  // three per triangle
};

// A collider's geometry in its object's local space, already scaled.
struct ColliderDesc {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full edge lengths
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const MeshData> mesh;
    bool isTrigger = false;
    PhysicsMaterial material;
    int layer = 0;
};

struct BodyDesc {
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    std::uint32_t constraints = ConstraintsNone;
    bool neverSleep = false;
};

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct RaycastHit {
    Collider* collider = nullptr;  // the owning component, when there is one
    ColliderId colliderId;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f;
};

enum class ContactKind { Trigger, Collision };
enum class ContactPhase { Enter, Stay, Exit };

// One touching pair, reported after a step (or at once when a collider of a
// touching pair is removed). Normals point from b towards a.
struct ContactEvent {
    ContactKind kind = ContactKind::Collision;
    ContactPhase phase = ContactPhase::Enter;
    ColliderId a;
    ColliderId b;
    Collider* ownerA = nullptr;
    Collider* ownerB = nullptr;
    glm::vec3 relativeVelocity{0.0f};  // velocity of a relative to b
    glm::vec3 impulse{0.0f};
    std::array<ContactPoint, 4> contacts{};
    int contactCount = 0;
};

}  // namespace Engine
