/*
 * Builds the shapes that queries cast or test for overlap, and translates between them and Bullet.
 * A primitive is a centre, a radius and zero, one or three half-axis vectors, and the number of
 * axes decides how the methods read it. Placement and MakeBulletShape belong together: the Bullet
 * shape is built unrotated and the transform turns it. ToPrimitive goes the other way, from a
 * collider part to a primitive.
 */
#include "engine/physics/cast_shape.h"

#include "engine/physics/physics_world_impl.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {
namespace {

using PhysicsGeometry::Primitive;

// Casts of no size have no inside to sweep; this is the least they get.
constexpr float kMinimumCastExtent = 1e-4f;

}  // namespace

CastShape CastShape::Ray(glm::vec3 origin) { return CastShape{PhysicsGeometry::MakePoint(origin)}; }

CastShape CastShape::Sphere(glm::vec3 center, float radius) {
    // The minimum also keeps a zero-radius sphere from passing as a ray, since IsRay looks for no
    // axes and a radius of exactly 0.
    return CastShape{PhysicsGeometry::MakeSphere(center, std::max(radius, kMinimumCastExtent))};
}

CastShape CastShape::Box(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation) {
    return CastShape{PhysicsGeometry::MakeBox(center, glm::normalize(orientation),
                                              glm::max(glm::abs(halfExtents), glm::vec3(kMinimumCastExtent)))};
}

CastShape CastShape::Capsule(glm::vec3 point1, glm::vec3 point2, float radius) {
    // Ends (0, 0, 0) and (0, 2, 0) are stored as centre (0, 1, 0) and half axis (0, 1, 0).
    return CastShape{PhysicsGeometry::MakeCapsule(0.5f * (point1 + point2), 0.5f * (point2 - point1),
                                                  std::max(radius, kMinimumCastExtent))};
}

glm::vec3 CastShape::BoundsHalf() const {
    glm::vec3 half(primitive.radius);
    // A radius of 0.5 with the half axis (0, 1, 0) gives (0.5, 1.5, 0.5).
    for (int k = 0; k < primitive.axisCount; ++k) half += glm::abs(primitive.axes[k]);
    return half;
}

btTransform CastShape::Placement() const {
    btVector3 origin = ToBullet(primitive.center);
    if (primitive.axisCount == 3) {
        // The box's axes, scaled by its half extents, are the columns of its rotation.
        glm::vec3 x = glm::normalize(primitive.axes[0]);
        glm::vec3 y = glm::normalize(primitive.axes[1]);
        glm::vec3 z = glm::normalize(primitive.axes[2]);
        // btMatrix3x3 takes its values row by row, so listing x.x, y.x, z.x first makes the axes
        // columns.
        return btTransform(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z), origin);
    }
    if (primitive.axisCount == 1) {
        // Bullet's capsule lies along y; turn y onto the segment.
        glm::vec3 axis = glm::normalize(primitive.axes[0]);
        glm::vec3 up(0.0f, 1.0f, 0.0f);
        float cosine = glm::dot(up, axis);
        // For an axis pointing almost straight down, 1 + cosine and the cross product both
        // approach zero and give no usable quaternion, so a half turn about x stands in.
        if (cosine < -0.9999f) return btTransform(btQuaternion(1.0f, 0.0f, 0.0f, 0.0f), origin);
        glm::vec3 c = glm::cross(up, axis);
        // Normalising (1 + cosine, cross) yields the half-angle rotation without trigonometry. For
        // the axis (1, 0, 0), cosine is 0 and c is (0, 0, -1): a quarter turn about z that takes y
        // to x.
        return btTransform(ToBullet(glm::normalize(glm::quat(1.0f + cosine, c.x, c.y, c.z))), origin);
    }
    return btTransform(btQuaternion::getIdentity(), origin);
}

std::unique_ptr<btConvexShape> CastShape::MakeBulletShape() const {
    if (primitive.axisCount == 3) {
        glm::vec3 half(glm::length(primitive.axes[0]), glm::length(primitive.axes[1]), glm::length(primitive.axes[2]));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        box->setMargin(0.0f);
        return box;
    }
    // Bullet's capsule height runs between the cap centres, so it is twice the half axis without
    // the radius.
    if (primitive.axisCount == 1)
        return std::make_unique<btCapsuleShape>(primitive.radius, 2.0f * glm::length(primitive.axes[0]));
    if (IsRay()) return nullptr;
    return std::make_unique<btSphereShape>(primitive.radius);
}

bool ToPrimitive(const btCollisionShape& shape, const btTransform& transform, Primitive& out) {
    glm::vec3 center = ToGlm(transform.getOrigin());
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        out = PhysicsGeometry::MakeSphere(center, static_cast<const btSphereShape&>(shape).getRadius());
        return true;
    case BOX_SHAPE_PROXYTYPE: {
        // Bullet keeps a box's margin inside its size; the extents with margin are the full ones.
        btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        out = PhysicsGeometry::MakeBox(center, ToGlm(transform.getRotation()), ToGlm(half));
        return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // The up axis may be x, y or z, so the matching column of the basis is the capsule's
        // direction.
        glm::vec3 axis = ToGlm(transform.getBasis().getColumn(capsule.getUpAxis()));
        out = PhysicsGeometry::MakeCapsule(center, axis * capsule.getHalfHeight(), capsule.getRadius());
        return true;
    }
    default: return false;
    }
}

}  // namespace Engine
