#pragma once
// The arena with its hero in combat, and a counting mode put in the testbed
// mode's place, so a room piece's request for the next room is seen. Pieces
// are copied from the authored templates or made in code; the hero's touch
// is delivered straight to a piece's trigger callbacks.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/test_game_mode.h"
#include "hero/player/hero_fixture.h"

#include <string>

namespace RoomPiecesTesting {

class RoomPiecesFixture : public HeroTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        EnterArena();
        auto& holder = Engine::GameObject::Create("CountingMode");
        mode = &holder.AddComponent<QuorTesting::TestGameMode>();
        mode->autoAdvance = false;
        Gameplay().UseGameMode(*mode);
        sink->Clear();
    }

    Quor::GameplayController& Gameplay() { return *Quor::GameplayController::Instance(); }
    // The hero's own collider, tagged "Player".
    Engine::Collider& HeroCollider() { return *hero->GetComponent<Engine::Collider>(); }
    // A collider of something else.
    Engine::Collider& Stranger() {
        auto& object = Engine::GameObject::Create("Stranger");
        object.SetTag("Enemy");
        return object.AddComponent<Engine::BoxCollider>();
    }
    Engine::GameObject& Copy(const std::string& path, glm::vec3 position) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        copy->GetTransform().SetPosition(position);
        return *copy;
    }
    int WarningsAndErrors() const {
        int count = 0;
        for (const auto& line : sink->Lines())
            if (line.level != Engine::Log::Level::Info) ++count;
        return count;
    }

    QuorTesting::TestGameMode* mode = nullptr;
};

}  // namespace RoomPiecesTesting
