// The store's offers, straight from the catalogue's active store catalogues.

#include "devserver/handlers/handlers.h"

#include "devserver/catalogue.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

namespace {

// A missing flag or one that is no boolean counts as inactive, so a 1 or the text "true" does not
// put an offer on sale.
bool IsActive(const nlohmann::json& record) {
    const auto it = record.find("active");
    return it != record.end() && it->is_boolean() && it->get<bool>();
}

// The offer as the player sees it: contents without bundle or drop-table details.
nlohmann::json Offer(const nlohmann::json& item) {
    // The fields are copied by name, so a new catalogue field stays hidden from players until it
    // is added here. The tag and cost are left out when absent, while contents is always an
    // object, if need be an empty one.
    nlohmann::json offer = {{"id", IntMember(item, "id")}};
    if (item.contains("tag")) offer["tag"] = item["tag"];
    if (item.contains("cost")) offer["cost"] = item["cost"];
    nlohmann::json contents = nlohmann::json::object();
    if (const auto it = item.find("contents"); it != item.end() && it->is_object())
        for (const char* key : {"display_type", "priority", "resources", "mystery_resources"})
            if (it->contains(key)) contents[key] = (*it)[key];
    offer["contents"] = std::move(contents);
    return offer;
}

}  // namespace

void GetStoreItems(RequestContext& context) {
    // These keys serve both as the catalogue's list names and as the reply's members. All three
    // start as arrays, so the reply has them even when nothing is on offer.
    nlohmann::json lists = {{"store_items", nlohmann::json::array()},
                            {"iap_items", nlohmann::json::array()},
                            {"ad_items", nlohmann::json::array()}};
    for (const auto& catalog : ListMember(context.state.catalogue.Json(), "store_catalogs")) {
        // An offer needs two active flags, its store catalogue's and its own. Offers from several
        // active catalogues are joined in catalogue order, without removing duplicates.
        if (!IsActive(catalog)) continue;
        for (auto& [key, offers] : lists.items())
            for (const auto& item : ListMember(catalog, key.c_str()))
                if (IsActive(item)) offers.push_back(Offer(item));
    }
    for (auto& [key, offers] : lists.items()) context.reply[key] = std::move(offers);
}

}  // namespace Quor::DevServer::Handlers
