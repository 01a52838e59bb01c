#pragma once
// SwipeDetection: recognises quick straight swipes. A touch starts a watch;
// each physics step samples the pointer and keeps only the last maxSwipeTime
// of points; when the touch ends, a swipe that travelled more than
// AdjustedSwipeDistance within maxSwipeTime and stayed within
// AdjustedMaxWidth across its direction raises Swipe with its direction.
// Distances scale with the screen density against BaseDpi.

#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace Engine::Content {
template <class T>
class TypeBuilder;
}

namespace Quor {

class PlayerInput;

class SwipeDetection : public Engine::Component {
public:
    struct SwipePoint {
        float pointTime = 0.0f;
        glm::vec2 pointPosition{0.0f};
    };

    static Engine::EventGroup& StaticEvents();
    static inline Engine::MulticastEvent<glm::vec2> Swipe{StaticEvents()};

    static constexpr float BaseDpi = 463.0f;

    SwipeDetection();
    ~SwipeDetection() override;

    float AdjustedSwipeDistance() const { return minSwipeDistance * dpiScaleFactor; }
    float AdjustedMaxWidth() const { return maxSwipeWidth * dpiScaleFactor; }
    float DpiScaleFactor() const { return dpiScaleFactor; }
    const std::vector<SwipePoint>& SwipePoints() const { return swipePoints; }
    bool WatchSwipe() const { return watchSwipe; }
    float MaxSwipeTime() const { return maxSwipeTime; }

    // The width of a swipe across its direction (see the file comment).
    static float SwipeWidth(const std::vector<SwipePoint>& points, glm::vec2 direction);

    static void Describe(Engine::Content::TypeBuilder<SwipeDetection>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeginWatching();
    void StopWatchingAndCheck();
    void CheckSwipe();
    void AddPoint();

    std::unique_ptr<PlayerInput> playerInput;
    float dpiScaleFactor = 1.0f;
    float maxSwipeTime = 0.1f;
    float minSwipeDistance = 200.0f;
    float maxSwipeWidth = 500.0f;
    std::vector<SwipePoint> swipePoints;
    bool watchSwipe = false;
    std::vector<Engine::Subscription> inputSubscriptions;
    Engine::Subscription constructedLevel;
};

}  // namespace Quor
