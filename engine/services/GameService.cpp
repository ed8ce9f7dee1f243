/*
 * Forwards sign-in and online-start requests to the backend and holds back the answers. Deliver
 * wraps the caller's callback so that the backend's call only queues it in _answers, and EndFrame
 * runs the queue.
 */
#include "engine/services/GameService.h"

#include "engine/Runtime.h"

namespace engine {

GameService* GameService::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetModule<GameService>() : nullptr;
}

std::function<void(bool)> GameService::Deliver(std::function<void(bool)> done) {
    return [this, done = std::move(done)](bool result) {
        if (done) _answers.push_back([done, result] { done(result); });
    };
}

void GameService::SignIn(std::function<void(bool)> done) { _backend->SignIn(Deliver(std::move(done))); }

void GameService::StartOnlineServices(const std::string& environment, std::function<void(bool)> done) {
    _backend->StartOnlineServices(environment, Deliver(std::move(done)));
}

void GameService::EndFrame(Runtime&) {
    // An answer may ask again; what it asks for is delivered next frame.
    std::vector<std::function<void()>> answers;
    // Running from a local list lets an answer push onto _answers without invalidating the
    // iterators of this loop.
    answers.swap(_answers);
    for (auto& answer : answers) answer();
}

} // namespace engine
