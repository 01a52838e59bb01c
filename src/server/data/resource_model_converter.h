#pragma once
// Reads a resource model of the kind that the catalogue's resource map gives
// its "rid". Models are written by their own keys (to_json), never through it.

#include "server/data/resource_category.h"
#include "server/data/resource_models.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>

namespace Quor::GameApi::DataObjects {

class ResourceModelConverter {
public:
    using Factory = std::function<std::shared_ptr<ResourceModel>()>;

    // Fills the six standard conversions.
    ResourceModelConverter();

    // The process-wide converter every reader uses.
    static ResourceModelConverter& Default();

    void SetConversion(ResourceCategory category, Factory factory);
    // null → none; no "rid" or an id the catalogue does not define → none.
    // A JSON value that is neither null nor an object is a misfit (ok = false).
    std::shared_ptr<ResourceModel> Read(const nlohmann::ordered_json& j, bool& ok) const;

private:
    std::map<ResourceCategory, Factory> conversions;
};

}  // namespace Quor::GameApi::DataObjects
