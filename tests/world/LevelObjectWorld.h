#pragma once

#include "core/data/GameManagerDataSO.h"
#include "core/data/LevelDataSO.h"
#include "core/flow/GameManager.h"
#include "core/interfaces/IHittable.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/core/flow/FlowWorld.h"

#include <string>
#include <vector>

// Stands for the hero's health: counts the hits it takes.
class TestHittable : public engine::Behaviour, public IHittable {
public:
    bool isHit = false;
    bool invincible = false;
    std::vector<int> damages;

    bool IsHit() const override { return isHit; }
    void SetIsHit(bool value) override { isHit = value; }
    bool IsInvincible() const override { return invincible; }
    void SetIsInvincible(bool value) override { invincible = value; }
    void GetHit(engine::GameObject*, int weaponDamage, engine::Vector2) override { damages.push_back(weaponDamage); }
};

// A headless world with the game's content and a fresh data folder, with helpers to make bodies.
struct LevelObjectWorld : FlowWorld {
    LevelDataSO* level() { return world.runtime().assets.Load<LevelDataSO>("data/LevelData.json"); }

    // A box on the named layer, kinematic when it has a body, a trigger when asked.
    engine::GameObject& Box(const std::string& name, engine::Vector3 at, engine::Vector2 size, const char* layer,
                            bool trigger = false, bool body = false) {
        engine::GameObject& object = world.Create(name);
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        object.transform().SetPosition(at);
        if (body) object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }

    // The level's save request, as the scene wires it: the game manager writes the progress file.
    GameEvent* SavingEvent(int& count) {
        auto* channel = Make<GameEvent>("save" + std::to_string(++_channels));
        auto& object = world.Create("SaveListener");
        auto* listener = object.AddComponent<GameEventListener>();
        listener->SetEnabled(false);
        listener->Event = channel;
        listener->SetEnabled(true);
        listener->Response.AddListener(this, [&count] {
            ++count;
            GameManager::instance()->UpdateSavedGameData();
        });
        return channel;
    }
    int _channels = 0;
};
