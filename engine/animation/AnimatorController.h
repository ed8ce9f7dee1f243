#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/asset/Asset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AssetRegistry;

// The state machine an animator runs, authored as *.controller.json:
// {"parameters": {"AnimState": 0, "Grounded": true, "Speed": 0.0},
//  "defaultState": "Idle",
//  "states": [{"name": "Idle", "clip": "anims/idle.anim.json", "speed": 1, "loop": true}],
//  "transitions": [{"from": "Any", "to": "Die", "conditions": [{"parameter": "AnimState",
//                   "mode": "Equals", "value": 4}], "hasExitTime": false, "exitTime": 1}]}
// A clip may also be written inline. Unknown states and parameters are load errors.
class AnimatorController : public Asset {
public:
    static void Reflect(TypeRegistry& registry);

    enum class ParameterType { Int, Float, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Int;
        float defaultValue = 0.0f;
    };
    enum class ConditionMode { Equals, NotEqual, Greater, Less, If, IfNot };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::Equals;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1; // -1: from any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f; // normalised time of the source state
        bool canTransitionToSelf = false;
    };
    struct State {
        std::string name;
        AnimationClip* clip = nullptr;
        float speed = 1.0f;
        bool loop = true;
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;

    static std::unique_ptr<AnimatorController> Load(const std::filesystem::path& file, const std::string& relativePath,
                                                    AssetRegistry& assets, std::string& error);

private:
    // Fills the controller from its JSON; a fault fails the load (LoadError) at the context's path.
    void Read(const nlohmann::json& document, AssetRegistry& assets, LoadContext& context);

    std::vector<std::unique_ptr<AnimationClip>> _inlineClips;
};

// The loader of *.controller.json files.
void RegisterControllerLoader(AssetRegistry& assets);

} // namespace engine
