/*
 * Builds, steps and tears down one running game. Construction registers types and asset loaders,
 * reads the project settings into the clock and then adds the modules; Frame drives modules,
 * lifecycle, routines, invokes, assets and scenes in a fixed order. New objects, made singly or
 * from a prefab, are put in a scene and then handed to the lifecycle, while lookups walk the
 * loaded scenes directly. The constructor, destructor, Frame, pause and first Quit make this
 * runtime the current one, through a pointer shared by the whole process.
 */
#include "engine/Runtime.h"
#include "engine/reflection/JsonParse.h"

#include "engine/EngineModules.h"
#include "engine/EngineTypes.h"
#include "engine/asset/Prefab.h"
#include "engine/maps/MapTypes.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;

// Returns null with error set on failure. A missing file gets its own message; for other faults
// the parser's text is kept.
std::unique_ptr<Asset> LoadPrefab(Runtime& runtime, const std::filesystem::path& file, std::string& error) {
    auto prefab = std::make_unique<Prefab>();
    bool missing = false;
    if (!ParseJsonFile(file, file.string(), prefab->document, error, missing)) {
        if (missing) error = "prefab file '" + file.string() + "' not found";
        return nullptr;
    }
    prefab->SetType(runtime.types.Of<Prefab>());
    // Two stems strip the double extension: hero.prefab.json becomes hero.prefab, then hero.
    prefab->SetName(file.stem().stem().string());
    return prefab;
}
} // namespace

Runtime* Runtime::Current() { return gCurrent; }
void Runtime::MakeCurrent() { gCurrent = this; }

// Members initialise in declaration order and _options is declared after assets, so
// options.contentRoot is read before the move empties options.
Runtime::Runtime(RuntimeOptions options)
    : assets(types, options.contentRoot), routines(time), invokes(time), lifecycle(*this), scenes(*this),
      _options(std::move(options)) {
    // Kept so that the destructor can hand the role back, which suits runtimes destroyed in
    // reverse order of construction.
    _previousCurrent = gCurrent;
    MakeCurrent();
    log.SetEcho(_options.echoLog);
    random.Seed(_options.seed);
    RegisterEngineTypes(types);
    if (_options.registerTypes) _options.registerTypes(types);
    assets.RegisterLoader(".prefab.json", [this](const std::filesystem::path& file, const std::string&,
                                                 std::string& error) { return LoadPrefab(*this, file, error); });
    RegisterMapLoaders(assets);
    std::filesystem::path projectFile = _options.contentRoot / "project.json";
    // A folder that cannot be searched must not pass for one without settings.
    std::error_code code;
    // With an error code, status reports failure instead of throwing. A missing file is no error:
    // project keeps its defaults and _startupError stays empty.
    std::filesystem::file_status status = std::filesystem::status(projectFile, code);
    if (std::filesystem::exists(status)) {
        _startupError = ProjectSettings::Load(projectFile, project);
    } else if (code && code != std::errc::no_such_file_or_directory) {
        _startupError = projectFile.string() + ": /: cannot read: " + code.message();
    }
    // Copied after the load and whether or not a file was found, so the clock gets either the
    // file's values or the defaults.
    time.fixedDeltaTime = project.fixedTimestep;
    time.maximumDeltaTime = project.maximumDeltaTime;
    // Engine modules go in before the game's own, and each module loop in Frame follows that
    // order.
    AddEngineModules(*this);
    if (_options.addModules) _options.addModules(*this);
}

Runtime::~Runtime() {
    MakeCurrent();
    // Scenes go first, while the modules their components lean on still exist.
    std::vector<GameObject*> roots;
    // Roots are gathered into their own list first, so destruction does not run while the scenes'
    // lists are being walked.
    for (Scene* scene : scenes.loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root);
    }
    lifecycle.DestroyImmediate(roots);
    lifecycle.FlushDestroys();
    _modules.clear();
    _moduleCache.clear();
    gCurrent = _previousCurrent == this ? nullptr : _previousCurrent;
}

// The counter is shared by all runtimes, so a module type has the same slot in each, while every
// runtime keeps its own cache.
std::size_t Runtime::NextModuleSlot() {
    static std::size_t next = 0;
    return next++;
}

void Runtime::AddModule(std::unique_ptr<EngineModule> module) {
    _modules.push_back(std::move(module));
    // A cached answer may be null for a type that this module now satisfies, so all answers are
    // dropped.
    _moduleCache.clear();
}

void Runtime::Frame(float realDelta) {
    MakeCurrent();
    time.BeginFrame(realDelta);
    for (auto& module : _modules) module->PollEvents(*this);

    std::uint64_t steps = 0;
    const double step = time.fixedDeltaTime;
    // The small tolerance lets a step run when rounding leaves the accumulator a hair short. With
    // a step of 0.02 and 0.05 accumulated, two steps run and 0.01 stays for the next frame.
    while (time.fixedAccumulator + 1e-9 >= step && steps < fixedStepLimit) {
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        time.gameFixedTime += step;
        time.inFixedStep = true;
        lifecycle.RunFixedUpdates();
        for (auto& module : _modules) module->FixedStep(*this, time.fixedDeltaTime);
        ++time.fixedStepCount;
        routines.ResumeAfterFixedStep();
        time.inFixedStep = false;
        ++steps;
    }
    // With a limit of 8, a step of 0.02 and 0.5 accumulated, eight steps use 0.16 and the other
    // 0.34 is dropped.
    if (steps == fixedStepLimit) time.fixedAccumulator = 0.0; // a long stall is not caught up

    for (auto& module : _modules) module->DispatchInput(*this);
    lifecycle.RunStarts();
    lifecycle.RunUpdates();
    routines.ResumeFrame();
    invokes.Run();
    for (auto& module : _modules) module->Animate(*this);
    for (auto& module : _modules) module->Tween(*this);
    lifecycle.RunLateUpdates();
    for (auto& module : _modules) module->UpdateCamera(*this);
    for (auto& module : _modules) module->Render(*this);
    for (auto& module : _modules) module->UpdateAudio(*this);
    // Runs after rendering and audio, so objects whose destruction is queued during the frame stay
    // valid for the phases above.
    lifecycle.FlushDestroys();
    assets.CompletePendingLoads();
    scenes.ProcessEndOfFrame();
    for (auto& module : _modules) module->EndFrame(*this);
}

GameObject& Runtime::CreateGameObject(std::string name) {
    GameObject& object = scenes.active().Add(std::make_unique<GameObject>(*this, std::move(name)));
    lifecycle.JoinScene({&object});
    return object;
}

GameObject* Runtime::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return Spawn(prefab, parent, [&](Transform& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

GameObject* Runtime::Instantiate(const Prefab& prefab, Transform* parent) {
    // The prefab root's own position and rotation are kept, relative to the parent.
    return Spawn(prefab, parent, [](Transform&) {});
}

// Shared by both Instantiate overloads. The parent is set before place runs, so a given position
// and rotation apply to a root already under its parent. JoinScene comes last, once all objects
// are placed and owned by the scene. A failed build, or one without a root, is logged and gives
// null.
GameObject* Runtime::Spawn(const Prefab& prefab, Transform* parent, const std::function<void(Transform&)>& place) {
    SceneBuilder builder(*this, prefab.path());
    builder.Use(prefab.document);
    if (!builder.BuildAll() || !builder.root()) {
        Log::Error("Cannot instantiate " + prefab.path() + ": " + builder.error());
        return nullptr;
    }
    GameObject* root = builder.root();
    root->transform().SetParent(parent, false);
    place(root->transform());
    // Spawned objects follow the parent into its scene; without a parent, or with one outside any
    // scene, they go to the active scene.
    Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene() : scenes.active();
    std::vector<GameObject*> objects;
    for (auto& object : builder.TakeObjects()) objects.push_back(&scene.Add(std::move(object)));
    lifecycle.JoinScene(objects);
    return root;
}

void Runtime::Destroy(GameObject* object) {
    if (object) lifecycle.Destroy(*object);
}

void Runtime::Destroy(Component* component) {
    if (component) lifecycle.Destroy(*component);
}

GameObject* Runtime::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (object.name() == name && object.activeInHierarchy()) found = &object;
        // Returning true ends the walk, so the first match in scene order wins.
        return found != nullptr;
    });
    return found;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& object) {
        if (object.CompareTag(tag) && object.activeInHierarchy()) found = &object;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject([&](GameObject& object) {
        if (object.CompareTag(tag) && object.activeInHierarchy()) found.push_back(&object);
        // False keeps the walk going, so every match is collected.
        return false;
    });
    return found;
}

void Runtime::SetApplicationPaused(bool paused) {
    MakeCurrent();
    lifecycle.ForEachRunning([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

// Repeated calls are harmless: the broadcast flag is set before the callbacks run, so a behaviour
// that calls Quit from OnApplicationQuit does not start a second broadcast. Nothing stops here;
// the owner of the frame loop has to read quitRequested.
void Runtime::Quit() {
    _quitRequested = true;
    if (_quitBroadcast) return;
    _quitBroadcast = true;
    MakeCurrent();
    lifecycle.ForEachRunning([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

} // namespace engine
