#pragma once
// The arena with its hero in combat and a mode that reports a room the test
// builds from the authored piece templates, away from the arena so that only
// the test touches the pieces: contacts are delivered straight to the
// trigger callbacks. Every hit the hero takes is recorded with the physics
// step it came on, and the pieces' sounds are in the audio table so each
// played sound is counted.

#include "combat/combat_damage.h"
#include "combat/health.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "gameplay/test_game_mode.h"
#include "hero/player/hero_fixture.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "levels/level_builder.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"

#include <memory>
#include <string>
#include <vector>

namespace HazardsTesting {

class RoomMode : public QuorTesting::TestGameMode {
public:
    Quor::Levels::Level* level = nullptr;
    Quor::Levels::Level* CurrentLevel() const override { return level; }
};

struct Hit {
    int step;
    int damage;
    Quor::Combat::DamageSource source;
};

class HazardsFixture : public HeroTesting::ArenaFixture {
protected:
    static constexpr glm::vec3 kRoomOrigin{100.0f, 0.0f, 100.0f};

    void SetUp() override {
        ArenaFixture::SetUp();
        BeforeEnteringArena();
        EnterArena(WithSecondaryWeapon());
        mode = &Engine::GameObject::Create("RoomMode").AddComponent<RoomMode>();
        mode->autoAdvance = false;
        Quor::GameplayController::Instance()->UseGameMode(*mode);
        Engine::GameObject& holder = Engine::GameObject::Create("Builder");
        holder.SetActive(false);
        builder = &holder.AddComponent<Quor::Levels::LevelBuilder>();
        builder->SetBuildOnAwake(false);
        holder.GetTransform().SetPosition(kRoomOrigin);
        holder.SetActive(true);
        LoadSounds();
        Quor::Combat::Health& health = *hero->GetHealth();
        reduced = health.HealthReduced.Subscribe([this](const Quor::Combat::CombatDamageResult& hit, Engine::Transform&) {
            hits.push_back({step, hit.GetTotalDamage(), hit.Source()});
        });
        ignored = health.DamageIgnored.Subscribe(
            [this](const Quor::Combat::CombatDamageResult& hit, Engine::Transform&, Quor::Combat::InvulnerabilitySources) {
                hits.push_back({step, hit.GetTotalDamage(), hit.Source()});
            });
        sink->Clear();
    }
    void TearDown() override {
        reduced.Reset();
        ignored.Reset();
        ArenaFixture::TearDown();
    }
    virtual bool WithSecondaryWeapon() const { return false; }
    // Runs after the loadout exists and before the hero is made (e.g. to shape its attributes).
    virtual void BeforeEnteringArena() {}

    struct Placed {
        std::string piece;
        glm::ivec2 cell;
        std::shared_ptr<Quor::Levels::PieceConfig> config = nullptr;
    };
    // Builds the room of these pieces (templates under pieces/) and runs one frame.
    Quor::Levels::Level& Build(std::vector<Placed> pieces, glm::ivec2 size = {11, 11}) {
        auto asset = std::make_shared<Quor::Levels::LevelAsset>();
        asset->size = size;
        for (Placed& placed : pieces)
            asset->pieces.push_back(Quor::Levels::PieceInstance{Engine::Content::LoadTemplate("pieces/" + placed.piece),
                                                                placed.cell, std::move(placed.config)});
        builder->BuildLevel(asset);
        mode->level = builder->BuiltLevel().get();
        Step(1);
        return *mode->level;
    }
    template <class T>
    T& At(const Quor::Levels::Level& level, glm::ivec2 cell) {
        T* found = level.GetPieceAtPosition<T>(cell.x, cell.y);
        EXPECT_NE(found, nullptr) << "no piece at " << cell.x << "," << cell.y;
        return *found;
    }

    // Physics steps, one frame each, counted for the hits.
    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            ++step;
            Frames(1, Engine::Time::FixedDeltaTime());
        }
    }
    void StepFor(double seconds) { Step(static_cast<int>(seconds / Engine::Time::FixedDeltaTime() + 0.5)); }
    static int StepsOf(double seconds) { return static_cast<int>(seconds / Engine::Time::FixedDeltaTime() + 0.5); }

    // The hits the environment dealt the hero, in order.
    std::vector<Hit> EnvironmentHits() const {
        std::vector<Hit> found;
        for (const Hit& hit : hits)
            if (hit.source == Quor::Combat::DamageSource::Environment) found.push_back(hit);
        return found;
    }

    Engine::Collider& HeroCollider() { return *hero->GetComponent<Engine::Collider>(); }
    static void Enter(Engine::Component& piece, Engine::Collider& other) { piece.OnTriggerEnter(other); }
    static void Exit(Engine::Component& piece, Engine::Collider& other) { piece.OnTriggerExit(other); }

    static std::uint32_t Played(const std::string& key) {
        const auto& counts = Quor::Audio::SoundManager::Instance().ConcurrentCountDictionary();
        auto found = counts.find(key);
        return found == counts.end() ? 0u : found->second;
    }

    RoomMode* mode = nullptr;
    Quor::Levels::LevelBuilder* builder = nullptr;
    std::vector<Hit> hits;
    int step = 0;

private:
    void LoadSounds() {
        for (const char* key : {"hazard_hit", "hazard_clear", "hazard_clear_own", "saw_hit", "crate_break"})
            sounds.clipKvps.push_back(
                Quor::Audio::ClipKvp{key, std::make_shared<Engine::AudioClip>(key, 10.0f), false, 100, 0.0f});
        Quor::Audio::SoundManager::Instance().LoadAudioConfig(&sounds, false, false);
    }

    Quor::Audio::AudioKvpsConfig sounds;
    Engine::Subscription reduced;
    Engine::Subscription ignored;
};

}  // namespace HazardsTesting
