#pragma once
// PlayerAnimation: the hero's side of its animator. It keeps every parameter
// the hero set (by name) and the last state played per layer, so the flow can
// be read back without a model, and forwards each call to the model's
// animator when one is attached.

#include "engine/object/ref.h"

#include <map>
#include <string>

namespace Engine {
class Animator;
}

namespace Quor {

class PlayerAnimation {
public:
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    // A normalized cross-fade to the state on the layer, starting at offset.
    void CrossFade(const std::string& state, int layer, float transition, float offset);
    void Play(const std::string& state, int layer) { CrossFade(state, layer, 0.0f, 0.0f); }

    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    // How often the trigger was set.
    int TriggerCount(const std::string& name) const;
    // The last state played on the layer; empty when none.
    std::string StateOn(int layer) const;
    float LastCrossFadeOffset() const { return lastOffset; }

    // The model's animator every call is forwarded to; nullptr for none.
    void SetAnimator(Engine::Animator* value);

private:
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, int> triggers;
    std::map<int, std::string> states;
    float lastOffset = 0.0f;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Quor
