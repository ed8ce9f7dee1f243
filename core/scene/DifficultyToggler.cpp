/*
 * Deactivates its own object when the difficulty text is exactly "easy", at Start or when called
 * by name. It never activates the object, so a later change of difficulty does not bring it back.
 */
#include "core/scene/DifficultyToggler.h"

#include "core/values/StringVariable.h"
#include "engine/object/GameObject.h"
#include "engine/reflection/TypeBuilder.h"

void DifficultyToggler::ToggleDifficulty() {
    if (difficultySetting.Value() == "easy") gameObject().SetActive(false);
}

void DifficultyToggler::Reflect(engine::TypeRegistry& registry) {
    registry.Add<DifficultyToggler, engine::Behaviour>("DifficultyToggler")
        .Field("difficultySetting", &DifficultyToggler::difficultySetting)
        .Method("ToggleDifficulty", &DifficultyToggler::ToggleDifficulty);
}
