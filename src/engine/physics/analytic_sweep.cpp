/*
 * Answers sweeps and overlaps by collapsing a pair of primitives into one rounded zonotope and
 * asking about the origin: inside it means overlap, and a ray from it gives the sweep's first
 * contact. Difference builds that shape and merges a parallel pair, which BuildAxes relies on.
 * Sweep must run OriginInside before RayEntry, because the ray tests take the first root and
 * assume an outside start. Both work through face slabs first and turn to the rounded edges when
 * those leave the answer open. ContactPoint then goes back to the two primitives, since the
 * difference no longer holds where they touch.
 */
#include "engine/physics/analytic_sweep.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::PhysicsGeometry {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A generator this close to perpendicular to a face normal lies in that face.
constexpr float kFreeAxisTolerance = 1e-4f;
// Compared with a squared sine, so vectors within about 0.001 radians count as parallel.
constexpr float kParallelTolerance = 1e-6f;
constexpr float kFaceTolerance = 1e-5f;

// The Minkowski difference target ⊖ cast, seen from the cast's centre at the
// origin: centre + Σ λ·generator with |λ| ≤ 1, rounded by radius.
struct Zonotope {
    glm::vec3 center{0.0f};
    glm::vec3 generators[6]{};
    int count = 0;
    float radius = 0.0f;
};

struct Axes {
    // Six generators form 6 · 5 / 2 = 15 pairs, and each pair adds at most one normal.
    glm::vec3 normals[15];
    int count = 0;
};

float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }

glm::vec3 ClosestOnSegment(glm::vec3 center, glm::vec3 half, glm::vec3 point) {
    float lengthSquared = glm::dot(half, half);
    if (lengthSquared <= 0.0f) return center;
    float s = std::clamp(glm::dot(point - center, half) / lengthSquared, -1.0f, 1.0f);
    return center + s * half;
}

// Entry distance of a ray from the origin into a sphere the origin lies outside.
float RaySphere(glm::vec3 center, float radius, glm::vec3 direction) {
    // The quadratic for |t·direction - center| = radius with its leading 1 dropped, so direction
    // must be unit length. A centre 5 ahead with radius 1 gives b = 5, c = 24, discriminant 1 and
    // t = 4.
    float b = glm::dot(direction, center);
    float c = glm::dot(center, center) - radius * radius;
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return kInfinity;
    float t = b - std::sqrt(discriminant);
    return t >= 0.0f ? t : kInfinity;
}

// Entry distance of a ray from the origin into a capsule the origin lies outside.
float RayCapsule(glm::vec3 center, glm::vec3 half, float radius, glm::vec3 direction) {
    float halfLength = glm::length(half);
    float best = std::min(RaySphere(center + half, radius, direction), RaySphere(center - half, radius, direction));
    if (halfLength <= 0.0f) return best;
    glm::vec3 axis = half / halfLength;
    glm::vec3 w = -center;
    glm::vec3 dPerp = direction - glm::dot(direction, axis) * axis;
    glm::vec3 wPerp = w - glm::dot(w, axis) * axis;
    float a = glm::dot(dPerp, dPerp);
    // A ray parallel to the axis cannot cross the side wall, and dividing by a would blow up; the
    // end spheres settle that case.
    if (a > 1e-12f) {
        float b = glm::dot(dPerp, wPerp);
        float c = glm::dot(wPerp, wPerp) - radius * radius;
        float discriminant = b * b - a * c;
        if (discriminant >= 0.0f) {
            float t = (-b - std::sqrt(discriminant)) / a;
            float s = glm::dot(w, axis) + t * glm::dot(direction, axis);
            // The quadratic describes an endless cylinder, so a root counts only where its axial
            // position s lies between the two end centres.
            if (t >= 0.0f && std::abs(s) <= halfLength) best = std::min(best, t);
        }
    }
    return best;
}

bool SegmentsParallel(glm::vec3 a, glm::vec3 b) {
    glm::vec3 c = glm::cross(a, b);
    // |a × b|² equals |a|²|b|² times the squared sine, so the test does not depend on length. A
    // zero vector counts as parallel.
    return glm::dot(c, c) <= kParallelTolerance * glm::dot(a, a) * glm::dot(b, b);
}

// Two parallel generators add up to one longer segment.
void MergeParallelPair(Zonotope& zonotope) {
    // BuildAxes normalizes the cross product of a lone pair, which would be zero or noise if they
    // were parallel. Larger counts are left alone because BuildAxes skips their parallel pairs.
    if (zonotope.count != 2 || !SegmentsParallel(zonotope.generators[0], zonotope.generators[1])) return;
    glm::vec3 a = zonotope.generators[0];
    glm::vec3 b = zonotope.generators[1];
    // b is flipped when it opposes a, so lengths add instead of cancelling: (0,1,0) and (0,-2,0)
    // give (0,3,0).
    zonotope.generators[0] = a + Sign(glm::dot(a, b)) * b;
    zonotope.count = 1;
}

Axes BuildAxes(const Zonotope& zonotope) {
    Axes axes;
    auto add = [&](glm::vec3 v) {
        float length = glm::length(v);
        if (length > 1e-12f) axes.normals[axes.count++] = v / length;
    };
    if (zonotope.count == 2) {
        // A flat parallelogram: its normal and the in-plane normals of its edges.
        glm::vec3 normal = glm::normalize(glm::cross(zonotope.generators[0], zonotope.generators[1]));
        add(normal);
        add(glm::cross(normal, zonotope.generators[0]));
        add(glm::cross(normal, zonotope.generators[1]));
        return axes;
    }
    // Each face of a solid zonotope is spanned by at least two generators, so the pair cross
    // products supply the face normals. Aligned boxes yield the same normal several times, which
    // only repeats a test.
    for (int i = 0; i < zonotope.count; ++i)
        for (int j = i + 1; j < zonotope.count; ++j) {
            glm::vec3 c = glm::cross(zonotope.generators[i], zonotope.generators[j]);
            if (glm::dot(c, c) > kParallelTolerance * glm::dot(zonotope.generators[i], zonotope.generators[i]) *
                                      glm::dot(zonotope.generators[j], zonotope.generators[j]))
                add(c);
        }
    return axes;
}

float HalfWidth(const Zonotope& zonotope, glm::vec3 axis) {
    float width = 0.0f;
    for (int k = 0; k < zonotope.count; ++k) width += std::abs(glm::dot(axis, zonotope.generators[k]));
    return width;
}

// Whether `point`, lying in the plane of the zonotope's face on side `side` of
// `axis`, falls inside that face.
bool FaceContains(const Zonotope& zonotope, glm::vec3 axis, float side, glm::vec3 point) {
    glm::vec3 faceCenter = zonotope.center;
    int freeIndices[6];
    int freeCount = 0;
    for (int k = 0; k < zonotope.count; ++k) {
        glm::vec3 g = zonotope.generators[k];
        float along = glm::dot(axis, g);
        // Generators perpendicular to the axis span the face; each other one is fixed at the end
        // that reaches furthest towards side, which moves the centre onto the face.
        if (std::abs(along) <= kFreeAxisTolerance * glm::length(g))
            freeIndices[freeCount++] = k;
        else
            faceCenter += side * Sign(along) * g;
    }
    // Fewer than two spanning generators make an edge or a corner, not a face; callers leave those
    // to ForEachEdge.
    if (freeCount < 2) return false;
    glm::vec3 offset = point - faceCenter;
    for (int i = 0; i < freeCount; ++i) {
        // Inside the plane the face is a polygon bounded by slabs, one per spanning generator.
        // With generators (1,0,0) and (0,2,0) and axis z, an offset of (0.5,3,0) fails on y
        // because 3 exceeds the width 2.
        glm::vec3 edgeNormal = glm::cross(axis, zonotope.generators[freeIndices[i]]);
        float length = glm::length(edgeNormal);
        if (length <= 1e-12f) continue;
        edgeNormal /= length;
        float width = 0.0f;
        for (int j = 0; j < freeCount; ++j)
            width += std::abs(glm::dot(edgeNormal, zonotope.generators[freeIndices[j]]));
        if (std::abs(glm::dot(edgeNormal, offset)) > width + kFaceTolerance) return false;
    }
    return true;
}

// Calls visit(center, half) for every edge segment of the zonotope (and some
// inner segments, which are harmless: they lie inside it).
template <typename Visit>
void ForEachEdge(const Zonotope& zonotope, Visit visit) {
    int others = zonotope.count - 1;
    for (int i = 0; i < zonotope.count; ++i) {
        // The mask picks an end for each other generator, and bit skips i so the mask stays dense.
        // Three generators give 3 · 4 = 12 segments, six give 6 · 32 = 192.
        for (int mask = 0; mask < (1 << others); ++mask) {
            glm::vec3 center = zonotope.center;
            int bit = 0;
            for (int k = 0; k < zonotope.count; ++k) {
                if (k == i) continue;
                center += ((mask >> bit) & 1) ? zonotope.generators[k] : -zonotope.generators[k];
                ++bit;
            }
            visit(center, zonotope.generators[i]);
        }
    }
}

bool OriginInside(const Zonotope& zonotope) {
    float r = zonotope.radius;
    if (zonotope.count == 0) return glm::dot(zonotope.center, zonotope.center) <= r * r;
    if (zonotope.count == 1) {
        glm::vec3 closest = ClosestOnSegment(zonotope.center, zonotope.generators[0], glm::vec3(0.0f));
        return glm::dot(closest, closest) <= r * r;
    }
    Axes axes = BuildAxes(zonotope);
    bool insideCore = true;
    for (int a = 0; a < axes.count; ++a) {
        glm::vec3 axis = axes.normals[a];
        float v = -glm::dot(axis, zonotope.center);
        float width = HalfWidth(zonotope, axis);
        if (std::abs(v) > width + r) return false;
        if (std::abs(v) > width) {
            insideCore = false;
            float side = Sign(v);
            // The origin is dropped straight onto the face plane. If it lands in the face, its
            // distance to the core is |v| - width, already known to be at most r.
            glm::vec3 onFace = -side * (std::abs(v) - width) * axis;
            if (FaceContains(zonotope, axis, side, onFace)) return true;
        }
    }
    if (insideCore) return true;
    if (r <= 0.0f) return false;
    bool inside = false;
    // Here the origin is outside the core and not above a face within r, so the nearest core point
    // that could still be in reach lies on an edge.
    ForEachEdge(zonotope, [&](glm::vec3 center, glm::vec3 half) {
        glm::vec3 closest = ClosestOnSegment(center, half, glm::vec3(0.0f));
        if (glm::dot(closest, closest) <= r * r) inside = true;
    });
    return inside;
}

// First entry of the ray t·direction, t in [0, maxDistance], into the rounded
// zonotope, whose inside the origin is known to lie outside of.
bool RayEntry(const Zonotope& zonotope, glm::vec3 direction, float maxDistance, float& distance, glm::vec3& normal) {
    float r = zonotope.radius;
    if (zonotope.count == 0) {
        distance = RaySphere(zonotope.center, r, direction);
        if (distance > maxDistance) return false;
        normal = glm::normalize(distance * direction - zonotope.center);
        return true;
    }
    if (zonotope.count == 1) {
        distance = RayCapsule(zonotope.center, zonotope.generators[0], r, direction);
        if (distance > maxDistance) return false;
        glm::vec3 p = distance * direction;
        normal = glm::normalize(p - ClosestOnSegment(zonotope.center, zonotope.generators[0], p));
        return true;
    }
    Axes axes = BuildAxes(zonotope);
    float enter = -kInfinity;
    float exit = kInfinity;
    int enterAxis = -1;
    float enterSide = 1.0f;
    for (int a = 0; a < axes.count; ++a) {
        glm::vec3 axis = axes.normals[a];
        float center = glm::dot(axis, zonotope.center);
        float width = HalfWidth(zonotope, axis) + r;
        float speed = glm::dot(axis, direction);
        if (std::abs(speed) < 1e-12f) {
            if (std::abs(center) > width) return false;
            continue;
        }
        // Each slab is already widened by r. With center 5, width 1 and speed 1 the ray is inside
        // from 4 to 6; the latest entry and earliest exit over the slabs bound the hit.
        float t0 = (center - width) / speed;
        float t1 = (center + width) / speed;
        float side = -1.0f;  // moving along +axis enters through the lower plane
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = a;
            enterSide = side;
        }
        exit = std::min(exit, t1);
        if (enter > exit || exit < 0.0f || enter > maxDistance) return false;
    }
    if (enterAxis >= 0 && enter >= 0.0f) {
        glm::vec3 axis = axes.normals[enterAxis];
        // Moves the entry point from the widened plane back to the core's face plane. Outside the
        // face there, the widened slabs overstate the shape, whose borders are rounded. Without a
        // radius the slabs are exact and the check is skipped.
        glm::vec3 onFace = enter * direction - enterSide * r * axis;
        if (r <= 0.0f || FaceContains(zonotope, axis, enterSide, onFace)) {
            distance = enter;
            normal = enterSide * axis;
            return true;
        }
    }
    if (r <= 0.0f) return false;
    // Past the face planes the ray can only meet the rounded edges and corners.
    float best = kInfinity;
    glm::vec3 bestCenter{0.0f};
    glm::vec3 bestHalf{0.0f};
    ForEachEdge(zonotope, [&](glm::vec3 center, glm::vec3 half) {
        float t = RayCapsule(center, half, r, direction);
        if (t < best) {
            best = t;
            bestCenter = center;
            bestHalf = half;
        }
    });
    if (best > maxDistance) return false;
    distance = best;
    glm::vec3 p = best * direction;
    normal = glm::normalize(p - ClosestOnSegment(bestCenter, bestHalf, p));
    return true;
}

Zonotope Difference(const Primitive& cast, const Primitive& target) {
    Zonotope zonotope;
    zonotope.center = target.center - cast.center;
    // Generators need no sign flip for the cast, as a segment centred on zero is its own mirror
    // image. Only the centres are subtracted.
    for (int k = 0; k < target.axisCount; ++k) zonotope.generators[zonotope.count++] = target.axes[k];
    for (int k = 0; k < cast.axisCount; ++k) zonotope.generators[zonotope.count++] = cast.axes[k];
    zonotope.radius = cast.radius + target.radius;
    MergeParallelPair(zonotope);
    return zonotope;
}

// The part of a core that lies furthest along `direction`: a base point and
// the generators along which it extends (none for a unique point).
struct Feature {
    glm::vec3 base{0.0f};
    glm::vec3 free[3]{};
    int freeCount = 0;
};

Feature Support(const Primitive& primitive, glm::vec3 offset, glm::vec3 direction) {
    Feature feature;
    feature.base = primitive.center + offset;
    for (int k = 0; k < primitive.axisCount; ++k) {
        glm::vec3 g = primitive.axes[k];
        float along = glm::dot(direction, g);
        // A generator square to the direction reaches equally far at both ends, so it stays free.
        // An unrotated box of half extents (1,2,3) seen along x has its base moved by 1 and two
        // free axes: a face.
        if (std::abs(along) <= kFreeAxisTolerance * glm::length(g))
            feature.free[feature.freeCount++] = g;
        else
            feature.base += Sign(along) * g;
    }
    return feature;
}

// Closest points between segments p ± u and q ± v.
void ClosestBetweenSegments(glm::vec3 p, glm::vec3 u, glm::vec3 q, glm::vec3 v, glm::vec3& onFirst, glm::vec3& onSecond) {
    glm::vec3 p0 = p - u;
    glm::vec3 q0 = q - v;
    glm::vec3 d1 = 2.0f * u;
    glm::vec3 d2 = 2.0f * v;
    glm::vec3 r = p0 - q0;
    float a = glm::dot(d1, d1);
    float e = glm::dot(d2, d2);
    float f = glm::dot(d2, r);
    float c = glm::dot(d1, r);
    float b = glm::dot(d1, d2);
    float denominator = a * e - b * b;
    // Solves for the nearest point on the first segment as if the second were endless. Parallel
    // segments have no unique answer, so s starts at 0.
    float s = denominator > 1e-12f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
    float t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
    onFirst = p0 + d1 * s;
    onSecond = q0 + d2 * t;
}

glm::vec3 ContactPoint(const Primitive& cast, glm::vec3 offset, const Primitive& target, glm::vec3 normal) {
    // The normal points from target to cast, so the touching sides are the cast's furthest along
    // -normal and the target's furthest along normal.
    Feature onCast = Support(cast, offset, -normal);
    Feature onTarget = Support(target, glm::vec3(0.0f), normal);
    glm::vec3 castPoint = onCast.base - cast.radius * normal;
    glm::vec3 targetPoint = onTarget.base + target.radius * normal;
    if (onCast.freeCount == 0) return castPoint;
    if (onTarget.freeCount == 0) return targetPoint;
    if (onCast.freeCount == 1 && onTarget.freeCount == 1) {
        glm::vec3 a, b;
        ClosestBetweenSegments(onCast.base, onCast.free[0], onTarget.base, onTarget.free[0], a, b);
        return 0.5f * ((a - cast.radius * normal) + (b + target.radius * normal));
    }
    // A flat contact has no single point; the centre of the smaller feature is in it.
    return onTarget.freeCount < onCast.freeCount ? targetPoint : castPoint;
}

}  // namespace

Primitive MakePoint(glm::vec3 position) {
    Primitive primitive;
    primitive.center = position;
    return primitive;
}

Primitive MakeSphere(glm::vec3 center, float radius) {
    Primitive primitive;
    primitive.center = center;
    primitive.radius = radius;
    return primitive;
}

Primitive MakeCapsule(glm::vec3 center, glm::vec3 halfSegment, float radius) {
    Primitive primitive;
    primitive.center = center;
    primitive.radius = radius;
    // A zero segment is dropped so that axisCount 0 sends it through the sphere path and no later
    // division sees its zero length.
    if (glm::dot(halfSegment, halfSegment) > 0.0f) {
        primitive.axes[0] = halfSegment;
        primitive.axisCount = 1;
    }
    return primitive;
}

Primitive MakeBox(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents) {
    Primitive primitive;
    primitive.center = center;
    primitive.axes[0] = rotation * glm::vec3(halfExtents.x, 0.0f, 0.0f);
    primitive.axes[1] = rotation * glm::vec3(0.0f, halfExtents.y, 0.0f);
    primitive.axes[2] = rotation * glm::vec3(0.0f, 0.0f, halfExtents.z);
    primitive.axisCount = 3;
    return primitive;
}

bool Sweep(const Primitive& cast, glm::vec3 direction, float maxDistance, const Primitive& target, SweepHit& hit) {
    Zonotope zonotope = Difference(cast, target);
    if (OriginInside(zonotope)) return false;
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    if (!RayEntry(zonotope, direction, maxDistance, distance, normal)) return false;
    hit.distance = distance;
    hit.normal = normal;
    hit.point = ContactPoint(cast, direction * distance, target, normal);
    return true;
}

// Swapping a and b mirrors the difference through the origin, which changes nothing for this test.
bool Overlaps(const Primitive& a, const Primitive& b) { return OriginInside(Difference(a, b)); }

glm::vec3 ClosestPoint(const Primitive& primitive, glm::vec3 point) {
    glm::vec3 onCore = primitive.center;
    for (int k = 0; k < primitive.axisCount; ++k) {
        glm::vec3 g = primitive.axes[k];
        float lengthSquared = glm::dot(g, g);
        if (lengthSquared <= 0.0f) continue;
        // Clamping each axis on its own works because a box's axes are perpendicular. For half
        // extents (1,2,3) and point (5,1,0) around a zero centre the factors are 1, 0.5 and 0,
        // giving (1,1,0).
        onCore += std::clamp(glm::dot(point - primitive.center, g) / lengthSquared, -1.0f, 1.0f) * g;
    }
    glm::vec3 offset = point - onCore;
    float distance = glm::length(offset);
    // Also catches a point exactly on the core, where distance is 0 and the division below would
    // fail.
    if (distance <= primitive.radius) return point;
    return onCore + offset * (primitive.radius / distance);
}

}  // namespace Engine::PhysicsGeometry
