#pragma once

#include "engine/object/Callback.h"

namespace engine {

// Progress of an asynchronous scene load. Progress stops at 0.9 until the scene is allowed to
// activate; it reads 1 once the scene is loaded and its objects are awake.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool failed() const { return _failed; }
    bool allowSceneActivation = true;
    Callback<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
};

} // namespace engine
