#pragma once

#include <string>

namespace engine {
class Runtime;
}

// Where the hero stands and what it carries, for a run to be checked from outside:
// "hero: x=412.5 y=-20.0 state=Move health=4 coins=7 gems=3" (game units, the kind of its state,
// the run's coins and gems of every colour); empty without a hero.
std::string HeroReport(engine::Runtime& runtime);
