#pragma once
// Boss: the component that makes an enemy a boss. Its presence holds the
// enemy's state machine (the machine checks for it at creation) until the
// boss is released: by its intro, a short timed sequence started by the
// room's boss spawn point, or at once as a mini boss from an ordinary spawn
// point. The release starts the machine and reports the intro complete, on
// which the gameplay flow enters combat. Fighters read its presence too (a
// boss is not vulnerable to the plasma overload, a finisher needs it
// staggered).
//
// The intro's flow and its waits live here: the name header at
// bossHeaderTime, the intro animation at bossAnimationTime, the end at
// introLength, counted in physics steps from StartIntro. The camera move,
// the music and the intro's sounds belong to the boss presentation.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace Quor {

class BossIntroCameraProperties;
class IBossHost;
class VisualController;

class Boss : public Engine::Component {
public:
    // Begins the intro; focalPosition is the floor point (x, z) the intro
    // camera looks at: the main camera's IBossIntroCamera moves there as
    // bossIntroCameraProperties say (without a main camera, or one that
    // cannot, the intro runs without the move).
    void StartIntro(glm::vec2 focalPosition);
    // Announces the boss and releases it at once (no intro).
    void PlayMiniBoss();
    // Ends the intro: the machine starts and the intro is reported complete.
    void EndIntro();

    bool IsIntro() const { return isIntro; }
    float IntroTimer() const { return timer; }
    float IntroLength() const { return introLength; }
    glm::vec2 FocalPosition() const { return focalPosition; }

    static void Describe(Engine::Content::TypeBuilder<Boss>& type);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void DisplayName();

    Engine::InterfaceRef<IBossHost> host;
    Engine::Ref<VisualController> visualController;
    bool isIntro = false;
    float introLength = 3.5f;
    float bossAnimationTime = 0.8f;
    bool bossAnimationPlayed = false;
    float bossHeaderTime = 0.4f;
    bool bossHeaderPlayed = false;
    float timer = 0.0f;
    glm::vec2 focalPosition{0.0f};
    std::string bossIntroAnim = "Intro";
    std::shared_ptr<BossIntroCameraProperties> bossIntroCameraProperties;
};

}  // namespace Quor
