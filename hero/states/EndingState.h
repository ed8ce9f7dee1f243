#pragma once

#include "hero/states/State.h"

// The final pose at the end of the level-end run.
class EndingState : public State {
public:
    const char* TypeName() const override { return "EndingState"; }
    static void Reflect(engine::TypeRegistry& registry);

protected:
    void EnterState() override;
};
