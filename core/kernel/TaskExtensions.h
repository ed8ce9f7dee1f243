#pragma once

#include "core/kernel/Task.h"
#include "engine/Runtime.h"
#include "engine/asset/AssetLoadRequest.h"
#include "engine/reflection/TypeInfo.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Kernel::Extensions {

// Tasks over the engine's asynchronous asset loads (AssetRegistry::LoadAsync), completed when the
// load completes at the end of its frame.
struct TaskExtensions {
    using Request = std::shared_ptr<engine::AssetLoadRequest>;

    // Completes with the request itself, whether the load found the asset or not.
    static Task<Request> AsTask(const Request& request) {
        TaskCompletionSource<Request> source;
        if (!request) {
            source.SetError("no load request");
            return source.task();
        }
        if (request->isDone()) {
            source.SetResult(request);
            return source.task();
        }
        // Weakly: the request holds the handler, which must not keep the request alive.
        std::weak_ptr<engine::AssetLoadRequest> weak = request;
        request->completed.Add(request.get(),
                               [source, weak](engine::AssetLoadRequest&) { source.SetResult(weak.lock()); });
        return source.task();
    }

    // Completes with the asset as T. An asset of another type fails the task with an invalid-cast
    // error, at once when the request is already done, else when it completes; a failed load
    // fails it with the load's error.
    template <class T> static Task<T*> AsTask(const Request& request) {
        TaskCompletionSource<T*> source;
        if (!request) {
            source.SetError("no load request");
        } else if (request->isDone()) {
            Finish(*request, source);
        } else {
            request->completed.Add(request.get(), [source](engine::AssetLoadRequest& done) { Finish(done, source); });
        }
        return source.task();
    }

private:
    template <class T>
    static void Finish(const engine::AssetLoadRequest& request, const TaskCompletionSource<T*>& source) {
        engine::Asset* asset = request.asset();
        if (!asset) return source.SetError(request.error());
        if (T* typed = dynamic_cast<T*>(asset)) return source.SetResult(typed);
        source.SetError("The request resource with type: (" + NameOf(asset) + ") is not assignable to the type: (" +
                        NameOf<T>() + ")");
    }

    static std::string NameOf(const engine::Asset* asset) {
        return asset->type() ? asset->type()->name : std::string(typeid(*asset).name());
    }
    template <class T> static std::string NameOf() {
        engine::Runtime* runtime = engine::Runtime::Current();
        const engine::TypeInfo* type = runtime ? runtime->types.Of<T>() : nullptr;
        return type ? type->name : std::string(typeid(T).name());
    }
};

} // namespace Kernel::Extensions
