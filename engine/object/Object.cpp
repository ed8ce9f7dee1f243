/*
 * Gives each object an id, counted up from 1, and a shared handle that its destructor clears.
 */
#include "engine/object/Object.h"

namespace engine {

namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : _instanceId(NextInstanceId()), _handle(std::make_shared<ObjectHandle>()) { _handle->object = this; }

Object::~Object() { _handle->object = nullptr; }

} // namespace engine
