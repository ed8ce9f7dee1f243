#pragma once

#include <string>

namespace engine {
class Runtime;
}

// Where the hero stands, for a run to be checked from outside:
// "hero: x=412.5 y=-20.0 state=Move" (game units, the kind of its state); empty without a hero.
std::string HeroReport(engine::Runtime& runtime);
