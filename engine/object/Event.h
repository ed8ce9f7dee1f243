#pragma once

#include "engine/object/Callback.h"
#include "engine/object/Ref.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// One call bound in a scene file: a method of a target object, with a static argument or with the
// event's payload passed through.
struct PersistentCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    bool hasStaticArgument = false;
    Value argument;
};

// The response of a component wired in the scene, plus listeners added at run time. Bound calls
// run first, in file order, then the run-time listeners; calls whose target is gone are skipped.
template <class... Args> class Event {
public:
    static constexpr std::array<ValueKind, sizeof...(Args)> PayloadKinds() { return {ValueTraitsOf<Args>::kind...}; }

    void Invoke(Args... args) const {
        for (const PersistentCall& call : _calls) {
            Object* target = call.target.Get();
            if (!target || !call.method) continue;
            if (call.hasStaticArgument) {
                call.method->invoke(*target, std::span<const Value>(&call.argument, 1));
            } else if (call.method->parameters.empty()) {
                call.method->invoke(*target, {});
            } else {
                std::array<Value, sizeof...(Args)> payload{ValueTraitsOf<Args>::To(args)...};
                call.method->invoke(*target, std::span<const Value>(payload.data(), payload.size()));
            }
        }
        _listeners.Invoke(args...);
    }

    template <class T> void AddListener(T* owner, void (T::*method)(Args...)) { _listeners.Add(owner, method); }
    template <class T> void RemoveListener(T* owner, void (T::*method)(Args...)) { _listeners.Remove(owner, method); }
    void AddListener(const void* owner, std::function<void(Args...)> fn) { _listeners.Add(owner, std::move(fn)); }
    void RemoveListener(const void* owner) { _listeners.Remove(owner); }
    void RemoveAllListeners() { _listeners.Clear(); }

    void AddPersistentCall(PersistentCall call) { _calls.push_back(std::move(call)); }
    std::size_t GetPersistentEventCount() const { return _calls.size(); }
    const std::vector<PersistentCall>& persistentCalls() const { return _calls; }
    bool Empty() const { return _calls.empty() && _listeners.Empty(); }

private:
    std::vector<PersistentCall> _calls;
    Callback<Args...> _listeners;
};

namespace detail {
// Reads an event field: an array of {"target", "method", "arg"?} calls, bound once the file's objects
// exist. `payload` is the event's argument kinds, which a call without "arg" passes through.
void LoadPersistentCalls(const nlohmann::json& value, LoadContext& context, std::span<const ValueKind> payload,
                         std::function<void(PersistentCall)> add);
} // namespace detail

template <class... Args> struct FieldCodec<Event<Args...>> {
    static void Load(Event<Args...>& out, const nlohmann::json& value, LoadContext& context) {
        static constexpr auto kinds = Event<Args...>::PayloadKinds();
        Event<Args...>* target = &out;
        detail::LoadPersistentCalls(value, context, std::span<const ValueKind>(kinds.data(), kinds.size()),
                                    [target](PersistentCall call) { target->AddPersistentCall(std::move(call)); });
    }
};

} // namespace engine
