#pragma once

// The look of a breakable tile or platform.
enum class EnvironmentType { Regular = 0, Snow = 1, Swamp = 2 };
