/*
 * Takes over a walk at its first difference and overwrites the record from there.
 */
#include "engine/ui/UiDrawInputs.h"

namespace engine {

void UiDrawInputs::Differ(const void* data, std::size_t size) {
    _same = false;
    if (_at + size > _bytes.size()) _bytes.resize(_at + size);
    if (size > 0) std::memcpy(_bytes.data() + _at, data, size);
    _at += size;
}

} // namespace engine
