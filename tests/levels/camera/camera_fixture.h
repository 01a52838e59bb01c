#pragma once
// The run's camera rig as the level scene holds it: a rig at height 20 with
// a "MainCamera" child looking down (orthographic, size 10) that carries the
// GameplayCamera, and a hero at the origin. The screen is the headless
// 1080 x 1920 unless a test sets another before MakeRig. Frames are 1/16 s,
// so times add up exactly.

#include "engine/content/test_content.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "levels/camera/gameplay_camera.h"

#include <glm/vec3.hpp>

#include <string>

namespace QuorTesting {

class CameraFixture : public ContentTesting::ScratchContentFixture {
protected:
    static constexpr double kFrame = 1.0 / 16.0;

    void SetUp() override;
    // The rig, its camera and the hero; the camera follows the hero when follow is set.
    void MakeRig(bool follow = true, glm::vec3 rigPosition = {0, 20, 0});
    // The same rig copied from a template whose GameplayCamera has these authored fields.
    void MakeAuthoredRig(const std::string& gameplayCameraFields, glm::vec3 heroPosition);
    void Run(int frames) { Frames(frames, kFrame); }
    glm::vec3 RigPosition() const { return rig->GetTransform().Position(); }
    void MoveHero(glm::vec3 position) { hero->GetTransform().SetPosition(position); }

    Engine::Log::CaptureSink sink;
    Engine::GameObject* rig = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    Engine::Camera* camera = nullptr;
    Quor::GameplayCamera* gameplayCamera = nullptr;
    Engine::GameObject* hero = nullptr;
};

}  // namespace QuorTesting
