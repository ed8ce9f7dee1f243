#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A multicast callback, invoked in subscription order. The same subscriber may be added more than
// once; Remove takes off its most recent subscription. The subscriber list is copy-on-write, so an
// invocation runs over the list as it stood when it began, without allocating.
template <class... Args> class Callback {
public:
    // Identity of a subscriber: an object and, for member functions, which member.
    struct Key {
        const void* owner = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool operator==(const Key& other) const {
            return owner == other.owner && std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };

    template <class T> void Add(T* owner, void (T::*method)(Args...)) {
        Add(MakeKey(owner, method), [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class T> void Remove(T* owner, void (T::*method)(Args...)) { Remove(MakeKey(owner, method)); }

    // Subscribe a function under an owner of your choice (typically `this`).
    void Add(const void* owner, std::function<void(Args...)> fn) { Add(Key{owner, {}}, std::move(fn)); }
    void Remove(const void* owner) { Remove(Key{owner, {}}); }

    void Add(Key key, std::function<void(Args...)> fn) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        next->push_back({key, std::move(fn)});
        _list = std::move(next);
    }
    void Remove(Key key) {
        if (!_list) return;
        for (auto i = _list->size(); i-- > 0;) {
            if ((*_list)[i].key == key) {
                auto next = std::make_shared<List>(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _list = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }
    void Clear() { _list = nullptr; }

    void Invoke(Args... args) const {
        if (!_list) return;
        std::shared_ptr<const List> snapshot = _list;
        for (const auto& subscriber : *snapshot) subscriber.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return _list ? _list->size() : 0; }
    bool Empty() const { return Count() == 0; }

    template <class T> static Key MakeKey(T* owner, void (T::*method)(Args...)) {
        Key key;
        key.owner = owner;
        static_assert(sizeof(method) <= sizeof(key.method));
        std::memcpy(key.method, &method, sizeof(method));
        return key;
    }

private:
    struct Subscriber {
        Key key;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Subscriber>;
    std::shared_ptr<const List> _list;
};

} // namespace engine
