#pragma once
// ExperienceUi: the run's experience bar. After each fight (and when asked)
// it animates towards the gameplay controller's experience, telling the
// gameplay flow when the animation starts and ends: the flow waits for the
// bar before it offers pending level-ups. Once the run reaches its maximum
// level the bar stays full and animates no more.

#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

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

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnExitingState(GameplayState state);
    void OnEnteredState(GameplayState state);
    GameplayController* Controller() const;

    Engine::Ref<GameplayController> gameplayController;
    float fillAmount = 0.0f;
    float currentXp = 0.0f;
    int newXp = 0;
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
