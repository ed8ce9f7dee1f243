/*
 * Turns C++ member pointers into the untyped callbacks that a TypeInfo stores for loading and
 * method calls. TypeRegistry::Add inserts the entry, lets the type's base mark it, and returns a
 * builder whose chained calls append fields and methods; StructTypeInfo does the same for plain
 * structs, outside the registry. Each callback gets its target without a type and casts it back
 * unchecked, so it must be handed an instance of the type it was registered for.
 */
#pragma once

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <tuple>
#include <utility>

namespace engine {

// Fills a type's reflection entry: its fields, bindable methods and start order.
//   registry.Add<IntVariable, DataAsset>("IntVariable").Field("Value", &IntVariable::Value);
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // The loader captures just the member pointer, so one entry serves every instance, and F picks
    // the codec at compile time.
    template <class F> TypeBuilder& Field(const char* name, F T::*member) {
        _info.fields.push_back({name,
                                [member](void* self, const nlohmann::json& value, LoadContext& context) {
                                    FieldCodec<F>::Load(Self(self)->*member, value, context);
                                },
                                {}});
        // A field type that has persistentCalls() counts as an event. The entry pushed just above
        // is still the last one, so back() is this field.
        if constexpr (requires(F & field) { field.persistentCalls(); }) {
            _info.fields.back().boundCalls = [member](void* self) -> const std::vector<PersistentCall>& {
                return (Self(self)->*member).persistentCalls();
            };
        }
        return *this;
    }

    // A field read by custom code.
    TypeBuilder& CustomField(const char* name, std::function<void(T&, const nlohmann::json&, LoadContext&)> load) {
        _info.fields.push_back({name,
                                [load](void* self, const nlohmann::json& value, LoadContext& context) {
                                    load(*Self(self), value, context);
                                },
                                {}});
        return *this;
    }

    // The bound method's result is dropped, since invoke returns nothing. An overloaded method
    // needs a cast by the caller to pick one, as ParticleSystem does for Stop.
    template <class R, class... A> TypeBuilder& Method(const char* name, R (T::*method)(A...)) {
        AddMethod<R, A...>(
            name, [method](T& self, auto&&... args) { (self.*method)(std::forward<decltype(args)>(args)...); });
        return *this;
    }
    template <class R, class... A> TypeBuilder& Method(const char* name, R (T::*method)(A...) const) {
        AddMethod<R, A...>(
            name, [method](T& self, auto&&... args) { (self.*method)(std::forward<decltype(args)>(args)...); });
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        _info.executionOrder = order;
        return *this;
    }

    TypeInfo& info() { return _info; }

private:
    // For engine objects the void pointer holds the Object address, so the cast goes through
    // Object: with several bases, T may start at another address. Other types are passed by their
    // own address.
    static T* Self(void* self) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(static_cast<Object*>(self));
        else
            return static_cast<T*>(self);
    }

    // Kinds are recorded in parameter order with const and references stripped: (int, const
    // std::string&) gives Int, String.
    template <class R, class... A, class Call> void AddMethod(const char* name, Call call) {
        static_assert(std::is_base_of_v<Object, T>, "methods are bound on engine objects");
        MethodInfo method;
        method.name = name;
        method.parameters = {ValueTraitsOf<A>::kind...};
        method.invoke = [call](Object& self, std::span<const Value> arguments) {
            // With too few arguments the call does nothing and reports nothing; extra arguments
            // are ignored.
            if (arguments.size() < sizeof...(A)) return;
            Invoke<A...>(call, static_cast<T&>(self), arguments, std::index_sequence_for<A...>{});
        };
        _info.methods.push_back(std::move(method));
    }

    // The index pack pairs the nth parameter type with the nth argument. For the kinds in Value.h
    // a mismatch throws std::bad_variant_access, except that a float parameter also takes an Int.
    template <class... A, class Call, std::size_t... I>
    static void Invoke(const Call& call, T& self, [[maybe_unused]] std::span<const Value> arguments,
                       std::index_sequence<I...>) {
        call(self, ValueTraitsOf<A>::From(arguments[I])...);
    }

    // The entry must outlive the builder and keep its address; the registry holds entries by
    // unique_ptr, so growth of its list does not move them.
    TypeInfo& _info;
};

// A derived entry points at its base's entry, so the base must be registered first; otherwise the
// program ends here.
template <class T, class Base> TypeBuilder<T> TypeRegistry::Add(std::string name) {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
        base = Of<Base>();
        if (!base) {
            std::fprintf(stderr, "type '%s' registered before its base\n", name.c_str());
            std::abort();
        }
    }
    TypeInfo& info = Insert(std::move(name), std::type_index(typeid(T)), base);
    // A base of the object model (Component, Behaviour, Asset) marks the types derived from it.
    if constexpr (requires(TypeInfo & described) { T::template DescribeType<T>(described); }) {
        // Runs before the caller's chained calls, so those have the last word on a setting both
        // touch.
        T::template DescribeType<T>(info);
    }
    // create also stays null for a type without a default constructor.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
    }
    info.toObject = [](void* self) { return static_cast<Object*>(self); };
    return TypeBuilder<T>(info);
}

// Built once per S on first use, then shared. The builder refers to the local entry, so Reflect
// must not keep it.
template <class S> const TypeInfo& StructTypeInfo() {
    static const TypeInfo info = [] {
        TypeInfo made;
        made.kind = TypeKind::Struct;
        made.name = typeid(S).name();
        TypeBuilder<S> builder(made);
        S::Reflect(builder);
        return made;
    }();
    return info;
}

} // namespace engine
