#include "engine/animation/AnimatorController.h"

#include "engine/reflection/JsonParse.h"
#include "engine/reflection/TypeBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/asset/AssetRegistry.h"
#include "engine/reflection/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace engine {

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {
struct Reader {
    const std::string& file;
    std::string& error;
    bool Fail(const std::string& path, const std::string& what) {
        error = file + ": " + path + ": " + what;
        return false;
    }
};

bool ReadMode(const std::string& text, AnimatorController::ConditionMode& out) {
    using Mode = AnimatorController::ConditionMode;
    static const std::pair<const char*, Mode> kModes[] = {{"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual},
                                                          {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                          {"If", Mode::If},           {"IfNot", Mode::IfNot}};
    for (const auto& [name, mode] : kModes) {
        if (text == name) {
            out = mode;
            return true;
        }
    }
    return false;
}

bool ReadParameters(const nlohmann::json& value, AnimatorController& out, Reader& r) {
    if (!value.is_object()) return r.Fail("/parameters", "expected {\"name\": default value}");
    for (const auto& [name, initial] : value.items()) {
        AnimatorController::Parameter p;
        p.name = name;
        if (initial.is_boolean()) {
            p.type = AnimatorController::ParameterType::Bool;
            p.defaultValue = initial.get<bool>() ? 1.0f : 0.0f;
        } else if (initial.is_number_integer()) {
            p.type = AnimatorController::ParameterType::Int;
            p.defaultValue = static_cast<float>(initial.get<int>());
        } else if (initial.is_number()) {
            p.type = AnimatorController::ParameterType::Float;
            p.defaultValue = initial.get<float>();
        } else if (initial.is_string() && initial.get<std::string>() == "trigger") {
            p.type = AnimatorController::ParameterType::Trigger;
        } else {
            return r.Fail("/parameters/" + name, "expected an integer, a number, true/false or \"trigger\"");
        }
        out.parameters.push_back(p);
    }
    return true;
}

bool ReadTransition(const nlohmann::json& entry, const std::string& path, AnimatorController& out, Reader& r) {
    if (!entry.is_object()) return r.Fail(path, "expected a transition object");
    AnimatorController::Transition t;
    std::string from = entry.value("from", std::string("Any"));
    if (from != "Any") {
        t.from = out.FindState(from);
        if (t.from < 0) return r.Fail(path + "/from", "unknown state '" + from + "'");
    }
    if (!entry.contains("to") || !entry["to"].is_string()) return r.Fail(path + "/to", "expected a state name");
    t.to = out.FindState(entry["to"].get<std::string>());
    if (t.to < 0) return r.Fail(path + "/to", "unknown state '" + entry["to"].get<std::string>() + "'");
    t.hasExitTime = entry.value("hasExitTime", false);
    t.exitTime = entry.value("exitTime", 1.0f);
    t.canTransitionToSelf = entry.value("canTransitionToSelf", false);
    const nlohmann::json conditions = entry.value("conditions", nlohmann::json::array());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        std::string at = path + "/conditions/" + std::to_string(i);
        const auto& c = conditions[i];
        if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string()) {
            return r.Fail(at, "expected {\"parameter\", \"mode\", \"value\"}");
        }
        AnimatorController::Condition condition;
        condition.parameter = out.FindParameter(c["parameter"].get<std::string>());
        if (condition.parameter < 0) {
            return r.Fail(at + "/parameter", "unknown parameter '" + c["parameter"].get<std::string>() + "'");
        }
        auto type = out.parameters[static_cast<std::size_t>(condition.parameter)].type;
        bool flag =
            type == AnimatorController::ParameterType::Bool || type == AnimatorController::ParameterType::Trigger;
        std::string mode = c.value("mode", std::string(flag ? "If" : "Equals"));
        if (!ReadMode(mode, condition.mode)) return r.Fail(at + "/mode", "unknown mode '" + mode + "'");
        if (c.contains("value")) {
            if (!c["value"].is_number()) return r.Fail(at + "/value", "expected a number");
            condition.threshold = c["value"].get<float>();
        }
        t.conditions.push_back(condition);
    }
    out.transitions.push_back(std::move(t));
    return true;
}
} // namespace

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::filesystem::path& file,
                                                             const std::string& relativePath, AssetRegistry& assets,
                                                             std::string& error) {
    nlohmann::json document;
    bool missing = false;
    if (!ParseJsonFile(file, relativePath, document, error, missing)) {
        if (missing) error = "animator controller '" + relativePath + "' not found";
        return nullptr;
    }
    Reader r{relativePath, error};
    auto controller = std::make_unique<AnimatorController>();
    if (!document.is_object()) return r.Fail("/", "expected an object"), nullptr;
    if (document.contains("parameters") && !ReadParameters(document["parameters"], *controller, r)) return nullptr;
    const nlohmann::json states = document.value("states", nlohmann::json::array());
    if (!states.is_array() || states.empty()) return r.Fail("/states", "expected a list of states"), nullptr;
    for (std::size_t i = 0; i < states.size(); ++i) {
        std::string path = "/states/" + std::to_string(i);
        const auto& entry = states[i];
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            return r.Fail(path, "expected {\"name\", \"clip\"}"), nullptr;
        }
        State state;
        state.name = entry["name"].get<std::string>();
        if (controller->FindState(state.name) >= 0) return r.Fail(path + "/name", "state listed twice"), nullptr;
        if (entry.contains("clip")) {
            const auto& clip = entry["clip"];
            if (clip.is_string()) {
                std::string clipError;
                state.clip = dynamic_cast<AnimationClip*>(
                    assets.Load(clip.get<std::string>(), assets.types().Of<AnimationClip>(), clipError));
                if (!state.clip) return r.Fail(path + "/clip", clipError), nullptr;
            } else {
                auto made = AnimationClip::FromJson(clip, assets, relativePath + " " + path + "/clip", error);
                if (!made) return nullptr;
                made->SetName(state.name);
                made->SetPath(relativePath + "#" + state.name);
                made->SetType(assets.types().Of<AnimationClip>());
                state.clip = made.get();
                controller->_inlineClips.push_back(std::move(made));
            }
        }
        state.speed = entry.value("speed", 1.0f);
        state.loop = entry.value("loop", state.clip ? state.clip->loop : true);
        controller->states.push_back(state);
    }
    if (document.contains("defaultState")) {
        std::string name = document["defaultState"].is_string() ? document["defaultState"].get<std::string>() : "";
        controller->defaultState = controller->FindState(name);
        if (controller->defaultState < 0) return r.Fail("/defaultState", "unknown state '" + name + "'"), nullptr;
    }
    const nlohmann::json transitions = document.value("transitions", nlohmann::json::array());
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (!ReadTransition(transitions[i], "/transitions/" + std::to_string(i), *controller, r)) return nullptr;
    }
    return controller;
}

void RegisterControllerLoader(AssetRegistry& assets) {
    AssetRegistry* registry = &assets;
    assets.RegisterLoader(".controller.json",
                          [registry](const std::filesystem::path& file, const std::string&,
                                     std::string& error) -> std::unique_ptr<Asset> {
                              std::string relative = file.lexically_relative(registry->contentRoot()).generic_string();
                              std::unique_ptr<AnimatorController> controller;
                              try {
                                  controller = AnimatorController::Load(file, relative, *registry, error);
                              } catch (const nlohmann::json::exception& e) {
                                  error = relative + ": " + e.what();
                              }
                              if (!controller) return nullptr;
                              controller->SetName(file.stem().stem().string());
                              controller->SetType(registry->types().Of<AnimatorController>());
                              return controller;
                          });
}

void AnimatorController::Reflect(TypeRegistry& registry) {
    registry.Add<AnimatorController, Asset>("AnimatorController");
}

} // namespace engine
