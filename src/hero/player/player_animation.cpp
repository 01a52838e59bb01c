/*
 * Records the hero's animation calls and passes them on to an attached animator. Setters write the
 * record first, so the getters answer from it whether or not a model exists.
 */
#include "hero/player/player_animation.h"

#include "engine/anim/animator.h"

namespace Quor {

namespace {
// Value is deduced from the fallback alone, which is why StateOn passes a std::string and not a
// literal. Using find keeps a read from inserting a key.
template <class Map, class Key, class Value>
Value Read(const Map& map, const Key& key, Value fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

void PlayerAnimation::SetBool(const std::string& name, bool value) {
    bools[name] = value;
    if (Engine::Animator* target = animator.Get()) target->SetBool(name, value);
}
void PlayerAnimation::SetInteger(const std::string& name, int value) {
    ints[name] = value;
    if (Engine::Animator* target = animator.Get()) target->SetInteger(name, value);
}
void PlayerAnimation::SetFloat(const std::string& name, float value) {
    floats[name] = value;
    if (Engine::Animator* target = animator.Get()) target->SetFloat(name, value);
}
void PlayerAnimation::SetTrigger(const std::string& name) {
    // A new name starts at 0, so the first call makes it 1. The count only grows; it does not show
    // whether the animator has consumed the trigger.
    ++triggers[name];
    if (Engine::Animator* target = animator.Get()) target->SetTrigger(name);
}
void PlayerAnimation::CrossFade(const std::string& state, int layer, float transition, float offset) {
    states[layer] = state;
    lastOffset = offset;
    // The animator takes the transition before the layer, the reverse of this method's order.
    if (Engine::Animator* target = animator.Get()) target->CrossFade(state, transition, layer, offset);
}

// Values recorded earlier are not replayed to the new animator, so attach it before setting
// parameters it must receive.
void PlayerAnimation::SetAnimator(Engine::Animator* value) { animator = value; }

bool PlayerAnimation::GetBool(const std::string& name) const { return Read(bools, name, false); }
int PlayerAnimation::GetInteger(const std::string& name) const { return Read(ints, name, 0); }
float PlayerAnimation::GetFloat(const std::string& name) const { return Read(floats, name, 0.0f); }
int PlayerAnimation::TriggerCount(const std::string& name) const { return Read(triggers, name, 0); }
std::string PlayerAnimation::StateOn(int layer) const { return Read(states, layer, std::string()); }

}  // namespace Quor
