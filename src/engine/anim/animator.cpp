/*
 * Keeps an animator's parameters and layer states as plain data that callers set and read back.
 * Parameter calls go through Writable or Readable, which enforce the type fixed by the first set.
 * Layer and state calls mostly go through Layer, which builds the runtime layers from their
 * descriptions on first use and checks the index. Play replaces a layer's current state, while
 * CrossFade only records a target beside it; nothing here moves either one forward in time.
 */
#include "engine/anim/animator.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"

#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

// Compares hashes, not text, so two names with the same hash count as the same state.
bool AnimatorStateInfo::IsName(std::string_view name) const { return shortNameHash == Animator::StringToHash(name); }

void AnimatorLayerDesc::Describe(Content::TypeBuilder<AnimatorLayerDesc>& type) {
    type.Field("name", &AnimatorLayerDesc::name)
        .Field("defaultWeight", &AnimatorLayerDesc::defaultWeight)
        .Field("defaultState", &AnimatorLayerDesc::defaultState);
}

void Animator::Describe(Content::TypeBuilder<Animator>& type) { type.Field("layers", &Animator::layerDescs); }

// FNV-1a over the bytes: stable across runs and platforms, so hashes can be
// kept in statics and compared with authored names.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    // The bytes must be unsigned: a negative char would sign-extend and give another hash where
    // char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Hashes with the top bit set come out negative; they are ordinary keys, so a sign test can't
    // mark an invalid one.
    return static_cast<int>(hash);
}

void Animator::Awake() { BuildLayers(); }

void Animator::SetLayers(std::vector<AnimatorLayerDesc> value) {
    layerDescs = std::move(value);
    // Without clearing the flag, BuildLayers would return at once and the old layers would stay.
    // Parameters survive the rebuild.
    layersBuilt = false;
    BuildLayers();
}

// Runs once until SetLayers clears the flag. Layer lookups call it as well as Awake, so an
// animator can be used before it wakes; LayerCount doesn't, and gives 0 until the build.
void Animator::BuildLayers() {
    if (layersBuilt) return;
    layersBuilt = true;
    if (layerDescs.empty()) layerDescs.push_back(AnimatorLayerDesc{"Base Layer", 1.0f, ""});
    layers.clear();
    for (std::size_t i = 0; i < layerDescs.size(); ++i) {
        const AnimatorLayerDesc& desc = layerDescs[i];
        LayerState state;
        state.name = desc.name;
        // The base layer always counts fully, whatever was authored.
        state.weight = i == 0 ? 1.0f : desc.defaultWeight;
        // A layer without a default state keeps hash 0.
        if (!desc.defaultState.empty()) state.current.shortNameHash = StringToHash(desc.defaultState);
        layers.push_back(std::move(state));
    }
}

// ---- Parameters ------------------------------------------------------------

Animator::Parameter* Animator::Writable(int hash, AnimatorParameterType type) {
    // One lookup finds the parameter or inserts a default one; only an inserted one takes the
    // requested type.
    auto [it, added] = parameters.try_emplace(hash);
    if (added) {
        it->second.type = type;
        return &it->second;
    }
    if (it->second.type != type) {
        Log::Warning("Animator on {0}: parameter {1} is a {2}, not a {3}; the set is ignored", Name(), hash,
                     TypeName(it->second.type), TypeName(type));
        return nullptr;
    }
    return &it->second;
}

// Never inserts, so reading an unknown parameter leaves HasParameter false for it. An unknown hash
// is silent; only a type mismatch logs.
const Animator::Parameter* Animator::Readable(int hash, AnimatorParameterType type) const {
    auto it = parameters.find(hash);
    if (it == parameters.end()) return nullptr;
    if (it->second.type != type) {
        Log::Warning("Animator on {0}: parameter {1} is a {2}, not a {3}", Name(), hash, TypeName(it->second.type),
                     TypeName(type));
        return nullptr;
    }
    return &it->second;
}

// An unknown hash also answers Float, so only HasParameter tells the two apart.
AnimatorParameterType Animator::ParameterType(int hash) const {
    auto it = parameters.find(hash);
    return it == parameters.end() ? AnimatorParameterType::Float : it->second.type;
}

void Animator::SetBool(int hash, bool value) {
    // A trigger is a bool the state machine clears once it is used: set as a
    // bool it is set or reset, as authored machines that raise a trigger and
    // later drop it with a false expect.
    auto it = parameters.find(hash);
    // This applies only once the trigger exists. SetBool on an unknown hash creates a Bool, and a
    // later SetTrigger on it is then refused with a warning.
    if (it != parameters.end() && it->second.type == AnimatorParameterType::Trigger) {
        it->second.boolValue = value;
        return;
    }
    if (Parameter* p = Writable(hash, AnimatorParameterType::Bool)) p->boolValue = value;
}

bool Animator::GetBool(int hash) const {
    const Parameter* p = Readable(hash, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetInteger(int hash, int value) {
    if (Parameter* p = Writable(hash, AnimatorParameterType::Int)) p->intValue = value;
}

int Animator::GetInteger(int hash) const {
    const Parameter* p = Readable(hash, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}

void Animator::SetFloat(int hash, float value) {
    if (Parameter* p = Writable(hash, AnimatorParameterType::Float)) p->floatValue = value;
}

float Animator::GetFloat(int hash) const {
    const Parameter* p = Readable(hash, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetTrigger(int hash) {
    if (Parameter* p = Writable(hash, AnimatorParameterType::Trigger)) p->boolValue = true;
}

// Resetting an unknown trigger creates it unset, which fixes its type as Trigger.
void Animator::ResetTrigger(int hash) {
    if (Parameter* p = Writable(hash, AnimatorParameterType::Trigger)) p->boolValue = false;
}

bool Animator::IsTriggerSet(int hash) const {
    const Parameter* p = Readable(hash, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}

// ---- Layers ----------------------------------------------------------------

Animator::LayerState* Animator::Layer(int layer, const char* operation) {
    // Must come before the range check: LayerCount reads the built vector, so index 0 would be
    // refused on an animator not yet awake.
    BuildLayers();
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator on {0}: {1} on invalid layer index {2}", Name(), operation, layer);
        return nullptr;
    }
    // Points into the vector, so it holds only until SetLayers rebuilds the layers.
    return &layers[static_cast<std::size_t>(layer)];
}

const Animator::LayerState* Animator::Layer(int layer, const char* operation) const {
    // Const getters can therefore build the layers on their first call.
    return const_cast<Animator*>(this)->Layer(layer, operation);
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The weight is stored as given, without clamping, and the base layer's can be changed too.
    if (LayerState* state = Layer(layer, "SetLayerWeight")) state->weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
    const LayerState* state = Layer(layer, "GetLayerWeight");
    return state ? state->weight : 0.0f;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const_cast<Animator*>(this)->BuildLayers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    const_cast<Animator*>(this)->BuildLayers();
    // Checks the range itself rather than through Layer, so a bad index gives an empty name
    // without logging an error.
    if (layer < 0 || layer >= LayerCount()) return {};
    return layers[static_cast<std::size_t>(layer)].name;
}

// ---- States ----------------------------------------------------------------

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    LayerState* state = Layer(StateLayer(layer), "Play");
    if (!state) return;
    // A finite time is taken as given; NaN and the infinities act like kKeepTime. With the layer
    // at 0.4 in one state, replaying that state with kKeepTime stays at 0.4, while another state
    // starts at 0.
    if (normalizedTime != kKeepTime && std::isfinite(normalizedTime))
        state->current.normalizedTime = normalizedTime;
    else if (state->current.shortNameHash != stateHash)
        state->current.normalizedTime = 0.0f;
    // Stored after the time is settled, because the test above compares against the old hash.
    state->current.shortNameHash = stateHash;
    state->inTransition = false;
    state->transition = {};
}

void Animator::CrossFade(int stateHash, float normalizedTransition, int layer, float normalizedTimeOffset) {
    LayerState* state = Layer(StateLayer(layer), "CrossFade");
    if (!state) return;
    // The current state is left alone, and a fade already under way has its target overwritten.
    state->inTransition = true;
    state->transition.targetStateHash = stateHash;
    // A non-finite duration becomes 0; negative or large ones are kept as they are.
    state->transition.normalizedDuration = std::isfinite(normalizedTransition) ? normalizedTransition : 0.0f;
    state->transition.targetNormalizedTime =
        normalizedTimeOffset != kKeepTime && std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const LayerState* state = Layer(StateLayer(layer), "GetCurrentAnimatorStateInfo");
    return state ? state->current : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const LayerState* state = Layer(StateLayer(layer), "IsInTransition");
    return state && state->inTransition;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    const LayerState* state = Layer(StateLayer(layer), "GetAnimatorTransitionInfo");
    // The inTransition flag decides, so an idle layer gives the default values.
    return state && state->inTransition ? state->transition : AnimatorTransitionInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const LayerState* state = Layer(StateLayer(layer), "GetNextAnimatorStateInfo");
    if (!state || !state->inTransition) return {};
    // After CrossFade to a state with offset 0.5, this reports that state at 0.5 while the current
    // one keeps its own time.
    return AnimatorStateInfo{state->transition.targetStateHash, state->transition.targetNormalizedTime};
}

}  // namespace Engine
