#include "engine/physics/broadphase_cast.h"

#include "engine/physics/bullet_sweep.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

using PhysicsGeometry::Primitive;

// The cast's bounds at its start and its inverse direction: what the walk
// tests each tree node against.
struct SweptBox {
    float low[3];
    float high[3];
    float inverse[3];  // finite along flat axes (huge instead), so the slab test gives no NaN

    // Entry distance of the box swept up to `reach` into a node's bounds; false for a miss.
    bool Enters(const btDbvtVolume& volume, float reach, float& entry) const {
        const btVector3& mins = volume.Mins();
        const btVector3& maxs = volume.Maxs();
        float enter = 0.0f;
        float exit = reach;
        for (int i = 0; i < 3; ++i) {
            float t0 = (mins[i] - high[i]) * inverse[i];
            float t1 = (maxs[i] - low[i]) * inverse[i];
            enter = std::max(enter, std::min(t0, t1));
            exit = std::min(exit, std::max(t0, t1));
        }
        entry = enter;
        return enter <= exit;
    }
};

class BroadphaseWalk {
public:
    BroadphaseWalk(const PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction, float distance,
                   const QueryRule& rule, HitSink& sink)
        : impl(impl), shape(shape), direction(direction), distance(distance), rule(rule), sink(sink),
          fallback(shape, direction, distance) {
        glm::vec3 half = shape.BoundsHalf();
        for (int i = 0; i < 3; ++i) {
            swept.low[i] = shape.Center()[i] - half[i];
            swept.high[i] = shape.Center()[i] + half[i];
            swept.inverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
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

    void Walk(const btDbvtNode* root) {
        if (!root) return;
        // Locals the compiler may keep in registers: nothing the loop writes can alias them.
        const SweptBox box = swept;
        std::vector<Pending>& pending = stack;
        float reach = sink.Reach(distance);  // changes only when a leaf adds a hit
        pending.clear();
        float entry = 0.0f;
        if (box.Enters(root->volume, reach, entry)) pending.push_back({root, entry});
        while (!pending.empty()) {
            Pending next = pending.back();
            pending.pop_back();
            if (next.entry > reach) continue;
            const btDbvtNode* node = next.node;
            if (node->isleaf()) {
                const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                ForEachPart(impl, object,
                            [&](const btCollisionShape& part, const btTransform& placement,
                                const ColliderRecord* record) { TestPart(object, part, placement, record); });
                reach = sink.Reach(distance);
                continue;
            }
            float entry0 = 0.0f;
            float entry1 = 0.0f;
            bool in0 = box.Enters(node->childs[0]->volume, reach, entry0);
            bool in1 = box.Enters(node->childs[1]->volume, reach, entry1);
            // Push the farther child first so that the nearer one is walked next.
            if (in0 && in1 && entry0 < entry1) {
                pending.push_back({node->childs[1], entry1});
                pending.push_back({node->childs[0], entry0});
            } else {
                if (in0) pending.push_back({node->childs[0], entry0});
                if (in1) pending.push_back({node->childs[1], entry1});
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
    SweptBox swept;
    std::vector<Pending>& stack = SharedStack();
};

}  // namespace

void CastThroughBroadphase(const PhysicsWorld::Impl& impl, const CastShape& shape, glm::vec3 direction,
                           float distance, const QueryRule& rule, HitSink& sink) {
    BroadphaseWalk(impl, shape, direction, distance, rule, sink).Run();
}

}  // namespace Engine
