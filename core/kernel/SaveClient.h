/*
 * Defines the store's interface in untyped std::any values and builds typed loads on top of it. A
 * typed load calls the virtual one with the type's id, then checks and unpacks the value in a
 * continuation that completes a second task. Store errors pass through to that task unchanged.
 */
#pragma once

#include "core/kernel/Task.h"

#include <any>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Kernel {

// An asynchronous key-value store. A key that holds nothing loads as an empty value.
class ISaveClient {
public:
    using Entry = std::pair<std::string, std::any>;

    virtual ~ISaveClient() = default;
    virtual Task<void> SaveAsync(const std::string& key, std::any value) = 0;
    virtual Task<void> SaveAsync(std::vector<Entry> values) = 0;
    virtual Task<std::any> LoadAsync(std::type_index type, const std::string& key) = 0;
    virtual Task<std::vector<std::any>> LoadAsync(std::type_index type, const std::vector<std::string>& keys) = 0;
    virtual Task<std::vector<std::string>> RetrieveAllKeysAsync() = 0;
    virtual Task<void> DeleteAsync(const std::string& key) = 0;
    virtual Task<void> DeleteAllAsync() = 0;

    // The typed loads: a stored value of another type fails the task.
    template <class T> Task<T> LoadAsync(const std::string& key) {
        // The lambda's copy of this source shares its state with the task returned below, so the
        // result arrives even after this function has ended.
        TaskCompletionSource<T> typed;
        LoadAsync(typeid(T), key).ContinueWith([typed](const Task<std::any>& loaded) {
            if (loaded.IsFaulted()) return typed.SetError(loaded.Error());
            // A missing key is a success with a default value: an absent int loads as 0, the same
            // as a stored 0.
            if (!loaded.Result().has_value()) return typed.SetResult(T{});
            // The pointer form of any_cast gives null on a type mismatch instead of throwing.
            if (const T* value = std::any_cast<T>(&loaded.Result())) return typed.SetResult(*value);
            typed.SetError("Specified cast is not valid");
        });
        return typed.task();
    }
    template <class T> Task<std::vector<T>> LoadAsync(const std::vector<std::string>& keys) {
        TaskCompletionSource<std::vector<T>> typed;
        LoadAsync(typeid(T), keys).ContinueWith([typed](const Task<std::vector<std::any>>& loaded) {
            if (loaded.IsFaulted()) return typed.SetError(loaded.Error());
            std::vector<T> values;
            for (const std::any& item : loaded.Result()) {
                const T* value = std::any_cast<T>(&item);
                // Null alone is not an error, since an empty item also casts to null. For int, the
                // items 5, empty, 7 load as 5, 0, 7, while one string among them fails the whole
                // list.
                if (item.has_value() && !value) return typed.SetError("Specified cast is not valid");
                values.push_back(value ? *value : T{});
            }
            typed.SetResult(std::move(values));
        });
        return typed.task();
    }
};

} // namespace Kernel
