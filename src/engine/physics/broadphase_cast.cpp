#include "engine/physics/broadphase_cast.h"

#include "engine/physics/bullet_sweep.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

using PhysicsGeometry::Primitive;

class BroadphaseWalk {
public:
    BroadphaseWalk(const PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float distance,
                   const QueryRule& rule, HitSink& sink)
        : impl(impl), shape(shape), direction(direction), distance(distance), rule(rule), sink(sink),
          fallback(shape, direction, distance) {
        glm::vec3 half = shape.BoundsHalf();
        for (int i = 0; i < 3; ++i) {
            reachMin[i] = shape.Center()[i] - half[i];
            reachMax[i] = shape.Center()[i] + half[i];
            // Finite along flat axes (huge instead), so the slab test gives no NaN.
            inverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
        }
    }

    void Run() {
        // Bullet's own tree walk keeps its full range; walking the same tree
        // nearest node first and pruning beyond the best hit so far visits
        // far fewer nodes for the closest-hit casts the game makes.
        Walk(impl.broadphase->m_sets[1].m_root);
        Walk(impl.broadphase->m_sets[0].m_root);
    }

private:
    struct Pending {
        const btDbvtNode* node;
        float entry;
    };

    // Entry distance of the swept cast into a node's bounds, or a miss.
    bool Enters(const btDbvtVolume& volume, float reach, float& entry) const {
        const btVector3& mins = volume.Mins();
        const btVector3& maxs = volume.Maxs();
        float enter = 0.0f;
        float exit = reach;
        for (int i = 0; i < 3; ++i) {
            float t0 = (mins[i] - reachMax[i]) * inverse[i];
            float t1 = (maxs[i] - reachMin[i]) * inverse[i];
            enter = std::max(enter, std::min(t0, t1));
            exit = std::min(exit, std::max(t0, t1));
        }
        entry = enter;
        return enter <= exit;
    }

    void Walk(const btDbvtNode* root) {
        if (!root) return;
        stack.clear();
        float entry = 0.0f;
        if (Enters(root->volume, sink.Reach(distance), entry)) stack.push_back({root, entry});
        while (!stack.empty()) {
            Pending pending = stack.back();
            stack.pop_back();
            float reach = sink.Reach(distance);
            if (pending.entry > reach) continue;
            const btDbvtNode* node = pending.node;
            if (node->isleaf()) {
                const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                ForEachPart(impl, object,
                            [&](const btCollisionShape& part, const btTransform& placement,
                                const ColliderRecord* record) { TestPart(object, part, placement, record); });
                continue;
            }
            float entry0 = 0.0f;
            float entry1 = 0.0f;
            bool in0 = Enters(node->childs[0]->volume, reach, entry0);
            bool in1 = Enters(node->childs[1]->volume, reach, entry1);
            // Push the farther child first so that the nearer one is walked next.
            if (in0 && in1 && entry0 < entry1) {
                stack.push_back({node->childs[1], entry1});
                stack.push_back({node->childs[0], entry0});
            } else {
                if (in0) stack.push_back({node->childs[0], entry0});
                if (in1) stack.push_back({node->childs[1], entry1});
            }
        }
    }

    void TestPart(const btCollisionObject* object, const btCollisionShape& part, const btTransform& placement,
                  const ColliderRecord* record) {
        if (!record || !rule.Accepts(*record)) return;
        RaycastHit hit;
        hit.collider = record->owner;
        hit.colliderId = record->id;
        Primitive target;
        if (ToPrimitive(part, placement, target)) {
            PhysicsGeometry::SweepHit sweep;
            if (!PhysicsGeometry::Sweep(shape.primitive, direction, distance, target, sweep)) return;
            hit.distance = sweep.distance;
            hit.point = sweep.point;
            hit.normal = sweep.normal;
        } else if (!fallback.Part(object, part, placement, hit)) {
            return;
        }
        sink.Add(hit);
    }

    // Reused by every cast: a walk calls no outside code, so casts never nest.
    static std::vector<Pending>& SharedStack() {
        thread_local std::vector<Pending> shared;
        return shared;
    }

    const PhysicsWorld::Impl& impl;
    const CastShape& shape;
    glm::vec3 direction;
    float distance;
    const QueryRule& rule;
    HitSink& sink;
    BulletSweep fallback;
    float reachMin[3];  // the cast's bounds at its start
    float reachMax[3];
    float inverse[3];
    std::vector<Pending>& stack = SharedStack();
};

}  // namespace

void CastThroughBroadphase(const PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction,
                           float distance, const QueryRule& rule, HitSink& sink) {
    BroadphaseWalk(impl, shape, direction, distance, rule, sink).Run();
}

}  // namespace Engine
