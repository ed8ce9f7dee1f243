#pragma once

#include <initializer_list>
#include <string>

// One bit per named layer; an empty or unknown name adds none.
int LayerBits(std::initializer_list<const std::string*> names);
