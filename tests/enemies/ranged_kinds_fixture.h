#pragma once
// Fixture of the ranged-kind attack tests: the close-combat fixture (steps of
// 1/64 s, a hero, enemies around one attack with a "claw" weapon) plus shot,
// flash and shell templates, and a tracker of the shots leased since it was
// last asked, in lease order.

#include "close_attack_fixture.h"

#include "engine/object/world.h"
#include "weapons/projectiles/projectile.h"

#include <algorithm>
#include <vector>

namespace RangedKindsTesting {

class RangedKindsFixture : public CloseAttackTesting::CloseAttackFixture {
protected:
    void SetUp() override {
        CloseAttackFixture::SetUp();
        // A shot that stays where it was leased (no speed, no mover).
        Write("shots/missile.json", R"({"name": "Missile", "components": [
            {"type": "Projectile", "lifetime": 1000}]})");
        Write("fx/flash.json", R"({"name": "Flash"})");
    }

    // Where each shot leased since the last call stood when first seen.
    std::vector<glm::vec3> NewShots() {
        std::vector<Quor::Combat::Projectile*> live;
        Engine::World::Get().FindObjectsOfType(live);
        std::vector<glm::vec3> fresh;
        for (Quor::Combat::Projectile* shot : live) {
            if (std::find(seen.begin(), seen.end(), shot) != seen.end()) continue;
            seen.push_back(shot);
            fresh.push_back(shot->GetTransform().Position());
        }
        return fresh;
    }
    // Lines at the level containing the text.
    std::size_t CountContaining(Engine::Log::Level level, std::string_view text) const {
        std::size_t count = 0;
        for (const Engine::Log::CapturedLine& line : sink->Lines())
            if (line.level == level && line.message.find(text) != std::string::npos) ++count;
        return count;
    }
    std::vector<Quor::Combat::Projectile*> LiveShots() {
        std::vector<Quor::Combat::Projectile*> live;
        Engine::World::Get().FindObjectsOfType(live);
        return live;
    }

    std::vector<Quor::Combat::Projectile*> seen;
};

}  // namespace RangedKindsTesting
