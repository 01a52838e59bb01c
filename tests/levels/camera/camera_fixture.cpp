/*
 * Builds the camera scene for a test either in code or from a template written to the scratch
 * root. Both ways fill the same pointers to rig, camera and hero, so one of them must run before
 * RigPosition or MoveHero is used.
 */
#include "levels/camera/camera_fixture.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "levels/camera/camera_content.h"

namespace QuorTesting {

void CameraFixture::SetUp() {
    ScratchContentFixture::SetUp();
    Quor::RegisterCameraContent(Engine::Content::Registry::Get());
}

void CameraFixture::MakeRig(bool follow, glm::vec3 rigPosition) {
    rig = &Engine::GameObject::Create("CameraRig");
    rig->GetTransform().SetPosition(rigPosition);
    cameraObject = &Engine::GameObject::Create("Main Camera", &rig->GetTransform());
    cameraObject->SetTag(Engine::Camera::kMainCameraTag);
    cameraObject->GetTransform().SetEulerAngles({90, 0, 0});
    // The Camera goes on first, and under a rig: GameplayCamera logs an error when added to an
    // object that lacks either.
    camera = &cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.0f);
    gameplayCamera = &cameraObject->AddComponent<Quor::GameplayCamera>();
    hero = &Engine::GameObject::Create("Hero");
    if (follow) gameplayCamera->SetTarget(hero);
}

}  // namespace QuorTesting

namespace QuorTesting {

void CameraFixture::MakeAuthoredRig(const std::string& gameplayCameraFields, glm::vec3 heroPosition) {
    // Every call rewrites the same template path, so a cached copy would bring back the previous
    // call's fields.
    Engine::Content::ClearCache();
    // The fields are spliced in right after the type, so a non-empty string has to begin with a
    // comma.
    Write("templates/rig.json", R"({"name": "CameraRig", "position": [0, 20, 0], "children": [
        {"name": "Main Camera", "tag": "MainCamera", "rotation": [90, 0, 0], "components": [
            {"type": "Camera", "orthographic": true, "orthographicSize": 10},
            {"type": "GameplayCamera")" + gameplayCameraFields + "}]}]}");
    rig = &Engine::Instantiate(*Engine::Content::LoadTemplate("templates/rig"));
    cameraObject = &rig->GetTransform().GetChild(0)->GetGameObject();
    camera = cameraObject->GetComponent<Engine::Camera>();
    gameplayCamera = cameraObject->GetComponent<Quor::GameplayCamera>();
    hero = &Engine::GameObject::Create("Hero");
    hero->GetTransform().SetPosition(heroPosition);
    gameplayCamera->SetTarget(hero);
}

}  // namespace QuorTesting
