#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class TypeInfo;

// What a file being loaded reaches beyond itself: the assets it names and the registered types.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    // Null with `error` set when the asset is missing, malformed or of another type.
    virtual Object* LoadReferenced(const std::string& path, const TypeInfo* expected, std::string& error) = 0;
    virtual const TypeInfo* FindType(std::type_index type) const = 0;
};

// State of one file being loaded: where in the JSON we are (for error messages), how to reach
// assets and objects of the same file, and the fix-ups that run once every object exists.
class LoadContext {
public:
    LoadContext(std::string file, AssetSource* assets) : _file(std::move(file)), _assets(assets) {}

    const std::string& file() const { return _file; }
    AssetSource* assets() const { return _assets; }

    std::string Path() const;
    // A note put before the JSON path in messages (a map object's layer and name); "" for none.
    void SetWhere(std::string where) { _where = std::move(where); }
    [[noreturn]] void Fail(const std::string& message) const;

    void Push(const std::string& segment) { _path.push_back(segment); }
    void Push(std::size_t index) { _path.push_back(std::to_string(index)); }
    void Pop() { _path.pop_back(); }

    // Resolves "#id" (a game object) or "#id:Type" (its first component of that type) in this file.
    std::function<Object*(const std::string& reference, const TypeInfo* expected)> resolveLocal;

    // Queued with the JSON path of the moment, run after every object of the file exists.
    void Defer(std::function<void(LoadContext&)> fixup);
    void RunDeferred();

private:
    struct Deferred {
        std::string where;
        std::vector<std::string> path;
        std::function<void(LoadContext&)> fixup;
    };
    std::string _file;
    AssetSource* _assets;
    std::string _where;
    std::vector<std::string> _path;
    std::vector<Deferred> _deferred;
};

// Pushes a JSON path segment for the life of a scope.
class PathScope {
public:
    template <class Segment> PathScope(LoadContext& context, Segment segment) : _context(context) {
        _context.Push(segment);
    }
    ~PathScope() { _context.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    LoadContext& _context;
};

} // namespace engine
