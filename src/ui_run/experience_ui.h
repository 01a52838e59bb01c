#pragma once
// ExperienceUi: the run's experience bar. After each fight (and when asked)
// it animates towards the gameplay controller's experience, telling the
// gameplay flow when the animation starts and ends: the flow waits for the
// bar before it offers pending level-ups. Once the run reaches its maximum
// level the bar stays full and animates no more.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <cstdint>

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Quor {
class GameplayController;
enum class GameplayState : int;
}  // namespace Quor

namespace Quor::UI {

class ExperienceUi : public Engine::Component {
public:
    static constexpr float GainXpTime = 0.75f;

    // Starts animating to the controller's experience and raises XpUpdateStarted.
    void UpdateExperience();
    void SetFillAmount(float amount);
    void SetMaxLevel();

    float FillAmount() const { return fillAmount; }
    int ShownLevel() const { return currentLevel; }
    bool IsGainingXp() const { return gainXp; }
    bool IsMaxLevel() const { return maxLevel; }

    static void Describe(Engine::Content::TypeBuilder<ExperienceUi>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnExitingState(GameplayState state);
    void OnEnteredState(GameplayState state);
    GameplayController* Controller() const;
    void ShowLevel(int level);

    Engine::Ref<GameplayController> gameplayController;
    Engine::Ref<Engine::UI::Image> fillImage;
    Engine::Ref<Engine::UI::TextLabel> levelText;
    float fillAmount = 0.0f;
    float currentXp = 0.0f;
    // Wide: a gain past a level's end adds a whole level's cost to experience
    // that may already stand near the int maximum.
    std::int64_t newXp = 0;
    int currentLevel = 0;
    int newLevel = 0;
    bool gainXp = false;
    float gainXpSpeed = 0.0f;
    bool maxLevel = false;
    Engine::Subscription enteredSubscription;
    Engine::Subscription exitingSubscription;
    Engine::Subscription npcEndSubscription;
    Engine::Subscription forceSubscription;
};

}  // namespace Quor::UI
