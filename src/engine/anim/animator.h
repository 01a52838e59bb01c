#pragma once
// Animator: the animation state of one model without playing clips (the
// engine is headless): parameters by hashed name, layers with weights, and
// the state each layer plays or cross-fades to, kept so game code can drive
// it and tests can read it. No pose is evaluated; clips are content.
//
// Parameters are created by their first set, with that type; a set or get of
// another type than the parameter's logs a warning and changes nothing (a
// get then gives the type's default). A get of a parameter never set gives
// the default (false, 0, 0.0f). Layers are authored:
//   {"type":"Animator","layers":[{"name":"Base Layer","defaultWeight":1,"defaultState":"Idle"}]}
// An animator without authored layers has one base layer of weight 1.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// What a layer plays: the state's hash and where in it (normalised time, 1 = one clip length).
struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;
    bool IsName(std::string_view name) const;
};

// A cross-fade under way on a layer.
struct AnimatorTransitionInfo {
    int targetStateHash = 0;
    float normalizedDuration = 0.0f;    // of the source state's length
    float targetNormalizedTime = 0.0f;  // where the target state starts
};

struct AnimatorLayerDesc {
    std::string name;
    float defaultWeight = 0.0f;
    std::string defaultState;

    static void Describe(Content::TypeBuilder<AnimatorLayerDesc>& type);
};

class Animator : public Component {
public:
    // Play and CrossFade use this for "the current normalised time" / "no offset".
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // The stable hash of a state or parameter name (the same in every run).
    static int StringToHash(std::string_view name);

    // Parameters, by name or by hash.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    // A trigger stays set until reset (no state machine consumes it here).
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int hash) const;
    // Whether a parameter of that hash exists, and its type when it does.
    bool HasParameter(int hash) const { return parameters.count(hash) != 0; }
    AnimatorParameterType ParameterType(int hash) const;

    // Layers. An index outside the layers logs an error: the set does
    // nothing, the get gives 0. The base layer's weight starts at 1.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    // The layer's index by name, -1 when none has it; its name ("" outside).
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;

    // Replaces the layers (models made in code); states and weights restart
    // from the descriptions.
    void SetLayers(std::vector<AnimatorLayerDesc> value);

    // States. Layer -1 is the base layer. With no clips there is no length
    // to run a cross-fade over: it stays under way until the next Play or
    // CrossFade on the layer, and normalised times do not advance.

    // Switches the layer to the state at once, ending any cross-fade;
    // kKeepTime keeps the normalised time when the state stays the same and
    // starts a new state at 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Starts a cross-fade to the state over normalizedTransition of the current
    // state's length; the target starts at normalizedTimeOffset (kKeepTime: 0).
    void CrossFade(std::string_view state, float normalizedTransition, int layer = -1,
                   float normalizedTimeOffset = kKeepTime) {
        CrossFade(StringToHash(state), normalizedTransition, layer, normalizedTimeOffset);
    }
    void CrossFade(int stateHash, float normalizedTransition, int layer = -1, float normalizedTimeOffset = kKeepTime);

    // What the layer plays (during a cross-fade, the state it leaves); a bad
    // layer logs an error and gives an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state hash alone, as above.
    int CurrentState(int layer) const { return GetCurrentAnimatorStateInfo(layer).shortNameHash; }
    // Whether a cross-fade is under way on the layer, and its details (empty without one).
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    // The state the layer is fading to (empty without a cross-fade).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;

    static void Describe(Content::TypeBuilder<Animator>& type);

protected:
    void Awake() override;

private:
    struct Parameter {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct LayerState {
        std::string name;
        float weight = 0.0f;
        AnimatorStateInfo current;
        bool inTransition = false;
        AnimatorTransitionInfo transition;
    };

    Parameter* Writable(int hash, AnimatorParameterType type);
    const Parameter* Readable(int hash, AnimatorParameterType type) const;
    static int StateLayer(int layer) { return layer == -1 ? 0 : layer; }
    LayerState* Layer(int layer, const char* operation);
    const LayerState* Layer(int layer, const char* operation) const;
    void BuildLayers();

    std::vector<AnimatorLayerDesc> layerDescs;  // authored
    std::vector<LayerState> layers;
    std::unordered_map<int, Parameter> parameters;
    bool layersBuilt = false;
};

}  // namespace Engine
