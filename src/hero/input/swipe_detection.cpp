/*
 * Turns sampled pointer positions into a swipe direction. Awake hooks the touch action, so a
 * started touch opens the watch and a canceled one closes it and runs CheckSwipe. In between,
 * FixedUpdate appends a sample per physics step and drops the old ones from the front, which keeps
 * swipePoints in time order. CheckSwipe relies on that order to take the first and last entries as
 * the ends of the swipe.
 */
#include "hero/input/swipe_detection.h"

#include "engine/content/type_builder.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/object/programming_error.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "hero/input/player_input.h"
#include "levels/level_builder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor {

namespace {

bool& DpiWarned() {
    // Kept outside the component, so several detectors share one warning; the reset hook rearms
    // it.
    static bool warned = false;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("SwipeDetection.dpi", [] { warned = false; }), true);
    return warned;
}

glm::vec2 Rotate(glm::vec2 v, float degrees) {
    const float a = glm::radians(degrees);
    return glm::vec2(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a));
}

// The signed angle in degrees turning from onto to.
float SignedAngle(glm::vec2 from, glm::vec2 to) {
    // Cross product over dot product through atan2 gives the sign and the full half-turn either
    // way: from (1, 0) to (0, -1) is atan2(-1, 0), or -90 degrees.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

Engine::EventGroup& SwipeDetection::StaticEvents() {
    // A function-local static exists by the time Swipe, a static member built from this group,
    // first needs it.
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("SwipeDetection", [] { events.ClearAll(); }), true);
    return events;
}

// Constructor and destructor are defined here because the header merely declares PlayerInput, and
// unique_ptr needs the complete type to delete it.
SwipeDetection::SwipeDetection() = default;
SwipeDetection::~SwipeDetection() = default;

void SwipeDetection::Describe(Engine::Content::TypeBuilder<SwipeDetection>& type) {
    type.Field("maxSwipeTime", &SwipeDetection::maxSwipeTime)
        .Field("minSwipeDistance", &SwipeDetection::minSwipeDistance)
        .Field("maxSwipeWidth", &SwipeDetection::maxSwipeWidth);
}

void SwipeDetection::Awake() {
    try {
        // On failure playerInput stays null, so later uses test it and the component lives on
        // without input.
        playerInput = std::make_unique<PlayerInput>();
    } catch (const Engine::ProgrammingError& error) {
        Engine::Log::Error("SwipeDetection on {0}: {1}; no swipes are recognised", Name(), error.what());
    }
    if (playerInput) {
        auto gameplay = playerInput->Gameplay();
        inputSubscriptions.push_back(gameplay.Touch().started.Subscribe([this](const auto&) { BeginWatching(); }));
        inputSubscriptions.push_back(
            gameplay.Touch().canceled.Subscribe([this](const auto&) { StopWatchingAndCheck(); }));
    }
    float dpi = Engine::Input::InputSystem::Get().GetDevices().ScreenDpi();
    // The negated comparison also catches NaN, which a plain dpi <= 0 would let through.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        if (!DpiWarned()) {
            DpiWarned() = true;
            Engine::Log::Warning("SwipeDetection: the screen reports {0} dpi; counting {1}", dpi, BaseDpi);
        }
        dpi = BaseDpi;
    }
    dpiScaleFactor = dpi / BaseDpi;
}

void SwipeDetection::OnEnable() {
    if (playerInput) playerInput->Gameplay().Enable();
    // Samples taken before a level was built must not count towards a swipe in the new one.
    constructedLevel = Levels::LevelBuilder::ConstructedLevel.Subscribe([this](const auto&) { swipePoints.clear(); });
}

void SwipeDetection::OnDisable() {
    if (playerInput) playerInput->Gameplay().Disable();
    constructedLevel.Reset();
}

void SwipeDetection::OnDestroy() {
    // The handlers capture this and hang on playerInput's actions, so they go before it is
    // disposed.
    inputSubscriptions.clear();
    if (playerInput) playerInput->Dispose();
}

void SwipeDetection::AddPoint() {
    const glm::vec2 position = playerInput ? playerInput->Gameplay().Swipe().ReadValue<glm::vec2>() : glm::vec2(0.0f);
    swipePoints.push_back(SwipePoint{static_cast<float>(Engine::Time::GetTime()), position});
}

void SwipeDetection::BeginWatching() {
    watchSwipe = true;
    AddPoint();
}

void SwipeDetection::FixedUpdate() {
    if (!watchSwipe) return;
    AddPoint();
    const float now = static_cast<float>(Engine::Time::GetTime());
    // Points are in time order, so everything before the first fresh one is stale. The sample just
    // added has age zero and survives. With maxSwipeTime 0.1 at time 5.0, a point from 4.85 goes
    // and one from 4.95 stays.
    auto stale = std::find_if(swipePoints.begin(), swipePoints.end(),
                              [&](const SwipePoint& point) { return now - point.pointTime <= maxSwipeTime; });
    swipePoints.erase(swipePoints.begin(), stale);
}

void SwipeDetection::StopWatchingAndCheck() {
    watchSwipe = false;
    CheckSwipe();
}

void SwipeDetection::CheckSwipe() {
    // A touch that ends before a physics step has run leaves one point, which has no direction.
    if (swipePoints.size() < 2) return;
    const SwipePoint a = swipePoints.front();
    const SwipePoint b = swipePoints.back();
    if (b.pointTime - a.pointTime <= maxSwipeTime &&
        glm::distance(a.pointPosition, b.pointPosition) > AdjustedSwipeDistance()) {
        // The strict distance test above, with a threshold of zero or more, keeps a zero vector
        // out of normalize.
        const glm::vec2 direction = glm::normalize(b.pointPosition - a.pointPosition);
        if (SwipeWidth(swipePoints, direction) <= AdjustedMaxWidth()) Swipe.Raise(direction);
    }
    swipePoints.clear();
}

float SwipeDetection::SwipeWidth(const std::vector<SwipePoint>& points, glm::vec2 direction) {
    if (points.empty()) return 0.0f;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const SwipePoint& point : points) {
        low = glm::min(low, point.pointPosition);
        high = glm::max(high, point.pointPosition);
    }
    // Centre of the bounding box, not the average, so clustered samples do not shift it.
    const glm::vec2 centre = (low + high) * 0.5f;
    // Turning the swipe to point straight down makes its sideways spread the x extent. For
    // direction (1, 0) the angle is -90; points (0, 0), (100, 20), (200, 0) have centre (100, 10)
    // and map to x 90, 110, 90, a width of 20.
    const float angle = SignedAngle(direction, glm::vec2(0.0f, -1.0f));
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    for (const SwipePoint& point : points) {
        const glm::vec2 fromCentre = point.pointPosition - centre;
        const float length = glm::length(fromCentre);
        // A point on the centre stays there (no direction to normalise).
        const glm::vec2 mapped = length > 0.0f ? centre + Rotate(fromCentre / length, angle) * length : centre;
        minX = std::min(minX, mapped.x);
        maxX = std::max(maxX, mapped.x);
    }
    return maxX - minX;
}

}  // namespace Quor
