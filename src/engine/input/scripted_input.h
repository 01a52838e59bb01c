#pragma once
// ScriptedInput: input as a test or a bot gives it. Each call queues an
// event that lands in the next frame's input phase, in the order called.

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

namespace Engine::Input {

class ScriptedInput {
public:
    static void FingerDown(std::int64_t touchId, glm::vec2 position);
    static void FingerMove(std::int64_t touchId, glm::vec2 position);
    // Lifts the finger where it was last put.
    static void FingerUp(std::int64_t touchId);

    static void PressKey(const std::string& key);
    static void ReleaseKey(const std::string& key);

    static void PressMouseButton(const std::string& button = "leftButton");
    static void ReleaseMouseButton(const std::string& button = "leftButton");
    static void MovePointer(glm::vec2 position);

    static void SetStick(const std::string& stick, glm::vec2 value);
    static void PressButton(const std::string& button);
    static void ReleaseButton(const std::string& button);
    static void SetTrigger(const std::string& trigger, float value);

    static void SetScreen(glm::vec2 size, float dpi);
    static void SetFocus(bool focused);

    // Forgets where scripted fingers were (the input system's reset).
    static void Forget();
};

}  // namespace Engine::Input
