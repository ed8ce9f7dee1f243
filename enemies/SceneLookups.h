#pragma once

namespace engine {
class GameObject;
class Runtime;
} // namespace engine

class GameLogicSingletonComponent;

// The hero's object in the loaded scenes: the one tagged "Player", or none.
engine::GameObject* FindHeroObject(engine::Runtime& runtime);

// The scene's update registry, also while its own creation step has not run yet (objects of one
// scene file wake in turn, so an enemy may be enabled before it).
GameLogicSingletonComponent* FindUpdateRegistry(engine::Runtime& runtime);
