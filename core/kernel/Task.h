#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Kernel {

// A result that arrives later. Everything runs on the main thread: a task is completed by
// whoever holds its completion source, and its continuations run right then (or at once when
// they are added to a task that has already completed). Nothing here starts a thread.
template <class T> class Task {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Continuation = std::function<void(const Task&)>;

    static Task FromResult(Stored value = {}) {
        Task task;
        task.Complete(std::move(value), {});
        return task;
    }
    static Task FromError(std::string error) {
        Task task;
        task.Complete(std::nullopt, std::move(error));
        return task;
    }

    bool IsCompleted() const { return _state->done; }
    bool IsFaulted() const { return _state->done && !_state->value; }
    // The value of a task that completed without an error.
    const Stored& Result() const { return *_state->value; }
    const std::string& Error() const { return _state->error; }

    void ContinueWith(Continuation continuation) const {
        if (_state->done) {
            continuation(*this);
            return;
        }
        _state->continuations.push_back(std::move(continuation));
    }

private:
    template <class> friend class TaskCompletionSource;

    struct State {
        bool done = false;
        std::optional<Stored> value;
        std::string error;
        std::vector<Continuation> continuations;
    };

    void Complete(std::optional<Stored> value, std::string error) const {
        if (_state->done) return;
        _state->done = true;
        _state->value = std::move(value);
        _state->error = std::move(error);
        std::vector<Continuation> waiting = std::move(_state->continuations);
        _state->continuations.clear();
        for (const Continuation& continuation : waiting) continuation(*this);
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

// The side that completes a task; completing it twice keeps the first outcome.
template <class T> class TaskCompletionSource {
public:
    const Task<T>& task() const { return _task; }
    void SetResult(typename Task<T>::Stored value = {}) const { _task.Complete(std::move(value), {}); }
    void SetError(std::string error) const { _task.Complete(std::nullopt, std::move(error)); }

private:
    Task<T> _task;
};

} // namespace Kernel
