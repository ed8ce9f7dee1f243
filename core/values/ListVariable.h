#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

// A shared list of ids (opened chests, rescued children, purchases). SetValue(ListVariable) makes
// the two assets share one list object from then on, so Value is held by shared pointer.
class ListVariable : public engine::DataAsset {
public:
    std::string DeveloperDescription;
    int comparisonValue = 0;
    std::shared_ptr<std::vector<std::string>> Value = std::make_shared<std::vector<std::string>>();
    engine::Callback<> OnChangedEvent;

    void SetValue(const std::string& value);
    void SetValue(ListVariable* value);
    void RemoveValue(const std::string& value);
    // Takes over the other asset's list, like SetValue(ListVariable), but tells nobody.
    void RemoveValue(ListVariable* value);
    void ClearValues();
    void SetMultipleValues(const std::vector<std::string>& values);
    bool GetValue(const std::string& value) const;
    int GetTotalCount() const;

    static void Reflect(engine::TypeRegistry& registry);
};
