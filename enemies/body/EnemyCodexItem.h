#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Callback.h"
#include "engine/object/Ref.h"

class EnemyCodexDataSO;

namespace engine {
class Image;
class Text;
class TypeRegistry;
} // namespace engine

// One enemy's card in the codex: its picture and name; selecting it tells the codex screen.
class EnemyCodexItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Text> titleField;
    engine::Callback<EnemyCodexItem*> CardSelectedAction;

    EnemyCodexDataSO* EnemyCodexData() const { return _enemyCodexData; }

    void InitializeCard(EnemyCodexDataSO* enemyCodexData);
    void SelectCard() { CardSelectedAction.Invoke(this); }

    static void Reflect(engine::TypeRegistry& registry);

private:
    EnemyCodexDataSO* _enemyCodexData = nullptr;
};
