/*
 * Tracks the position in a JSON file for error messages and queues fix-ups, each replayed under
 * the path and note it was queued with.
 */
#include "engine/reflection/LoadContext.h"

#include "engine/reflection/LoadError.h"

namespace engine {

std::string LoadContext::Path() const {
    if (_path.empty()) return "/";
    std::string path;
    for (const auto& segment : _path) path += "/" + segment;
    return path;
}

void LoadContext::Fail(const std::string& message) const {
    throw LoadError(_file + ": " + (_where.empty() ? std::string() : _where + ": ") + Path() + ": " + message);
}

void LoadContext::Defer(std::function<void(LoadContext&)> fixup) {
    _deferred.push_back({_where, _path, std::move(fixup)});
}

void LoadContext::RunDeferred() {
    // Fix-ups may queue more (a prefab's own references); run until none are left.
    for (std::size_t i = 0; i < _deferred.size(); ++i) {
        auto saved = _path;
        auto savedWhere = _where;
        _path = _deferred[i].path;
        _where = _deferred[i].where;
        // Moved out before the call, because a fix-up that defers another can reallocate the queue
        // and destroy the function while it runs. Looping by index survives that too.
        auto fixup = std::move(_deferred[i].fixup);
        fixup(*this);
        _path = std::move(saved);
        _where = std::move(savedWhere);
    }
    _deferred.clear();
}

} // namespace engine
