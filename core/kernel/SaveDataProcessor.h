#pragma once

#include "core/kernel/Task.h"
#include "engine/object/Behaviour.h"

#include <any>
#include <string>
#include <typeindex>

namespace Corvale::Kernel {

// A provider of one piece of saved data: its type, its key in the store, the value to save, and
// what to do with a loaded value.
class ISaveDataProcessor {
public:
    virtual ~ISaveDataProcessor() = default;
    virtual std::type_index Type() const = 0;
    virtual std::string Key() const = 0;
    virtual std::any GetData() = 0;
    virtual ::Kernel::Task<void> ProcessDataLoad(std::any data) = 0;
};

// The typed half of a provider.
template <class T> class ISaveDataProcessorOf {
public:
    virtual ~ISaveDataProcessorOf() = default;
    virtual ::Kernel::Task<void> ProcessDataLoadAsync(T data) = 0;
};

} // namespace Corvale::Kernel

namespace Kernel::DataProviders {

// A provider of one value of type T: a loaded value is converted to T and handed on; a value of
// another type fails the load.
template <class T>
class AtomSaveDataProcessor : public Corvale::Kernel::ISaveDataProcessor,
                              public Corvale::Kernel::ISaveDataProcessorOf<T> {
public:
    std::type_index Type() const override { return typeid(T); }
    ::Kernel::Task<void> ProcessDataLoad(std::any data) override {
        if (T* value = std::any_cast<T>(&data)) return this->ProcessDataLoadAsync(std::move(*value));
        return ::Kernel::Task<void>::FromError(std::string("Specified cast is not valid: the loaded data is not a ") +
                                               typeid(T).name());
    }
};

// A provider that is a component of a scene object.
class ComponentSaveDataProcessor : public engine::Behaviour, public Corvale::Kernel::ISaveDataProcessor {};

} // namespace Kernel::DataProviders
