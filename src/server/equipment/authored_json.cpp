/*
 * Loads authored list files and reads the field shapes particular to them. LoadFile yields a whole
 * document, ListField picks a list out of it, and RefField and the from_json overloads read the
 * values in its entries. Bad input is logged or reported and leaves a fallback.
 */
#include "server/equipment/authored_json.h"

#include "engine/log/log.h"
#include "server/data/json_fields.h"

#include <fstream>
#include <sstream>

namespace Quor::Registries::AuthoredJson {

using GameApi::DataObjects::JsonFields::Field;

std::optional<Json> LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("List asset file not found: {0}", path);
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    // The last argument turns exceptions off, so malformed text, an empty file included, comes
    // back as a discarded value that the next test catches.
    Json document = Json::parse(buffer.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Engine::Log::Error("List asset file is not a JSON object: {0}", path);
        return std::nullopt;
    }
    return document;
}

void RefField(const Json& obj, const char* key, std::string& member) {
    auto it = obj.find(key);
    // A missing key and an explicit null both leave the member as it was.
    if (it == obj.end() || it->is_null()) return;
    if (it->is_string()) {
        member = it->get<std::string>();
        return;
    }
    // The inner key is not compared with a list of names: {"sprite": "ui/helm.png"} yields
    // "ui/helm.png", as would another single key. An object with two keys is reported as a misfit.
    if (it->is_object() && it->size() == 1 && it->begin()->is_string()) {
        member = it->begin()->get<std::string>();
        return;
    }
    GameApi::DataObjects::JsonFields::ReportMisfit(key, "reference");
}

const Json& ListField(const Json& obj, const char* key, const std::string& assetName) {
    // Static because the function returns a reference, which must outlive the call. Otherwise the
    // result points into obj, so obj must stay alive while the list is used.
    static const Json emptyList = Json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return emptyList;
    // Null counts as a wrong type here and is logged, unlike in RefField.
    if (!it->is_array()) {
        Engine::Log::Error("List asset {0}: '{1}' is not a list", assetName, key);
        return emptyList;
    }
    return *it;
}

void from_json(const Json& j, Color& value) {
    Field(j, "r", value.r);
    Field(j, "g", value.g);
    Field(j, "b", value.b);
    Field(j, "a", value.a);
}

void from_json(const Json& j, ItemVisualReferences& value) {
    RefField(j, "icon", value.icon);
    RefField(j, "miniIcon", value.miniIcon);
    RefField(j, "lootPrefab", value.lootPrefab);
    RefField(j, "lootDropSfx", value.lootDropSfx);
    Field(j, "color", value.color);
    RefField(j, "simpleIconPrefab", value.simpleIconPrefab);
}

}  // namespace Quor::Registries::AuthoredJson
