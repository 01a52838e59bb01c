#include "server/registries/entity_list_assets.h"

#include "server/data/json_fields.h"
#include "server/equipment/authored_json.h"

#include <map>

namespace Quor::Registries {

using GameApi::DataObjects::JsonFields::Field;

EnemyListAsset EnemyListAsset::LoadFromFile(const std::string& path) {
    std::vector<Entry> entries;
    auto document = AuthoredJson::LoadFile(path);
    if (!document) return EnemyListAsset();
    std::map<std::string, std::shared_ptr<const EnemyTemplate>> byTemplate;
    for (const auto& element : AuthoredJson::ListField(*document, "enemies", path)) {
        if (!element.is_object()) continue;
        Entry entry;
        Field(element, "id", entry.id);
        std::string templatePath;
        AuthoredJson::RefField(element, "enemy", templatePath);
        if (!templatePath.empty()) {
            auto& shared = byTemplate[templatePath];
            if (!shared) shared = std::make_shared<EnemyTemplate>(EnemyTemplate{templatePath});
            entry.enemy = shared;
        }
        entries.push_back(std::move(entry));
    }
    return EnemyListAsset(std::move(entries));
}

ChapterListAsset ChapterListAsset::LoadFromFile(const std::string& path) {
    std::vector<Entry> entries;
    auto document = AuthoredJson::LoadFile(path);
    if (!document) return ChapterListAsset();
    for (const auto& element : AuthoredJson::ListField(*document, "entries", path)) {
        if (!element.is_object()) continue;
        Entry entry;
        Field(element, "id", entry.id);
        auto chapter = element.find("chapter");
        if (chapter != element.end() && chapter->is_object()) {
            auto asset = std::make_shared<ChapterAsset>();
            AuthoredJson::RefField(*chapter, "levelSequence", asset->levelSequence);
            AuthoredJson::RefField(*chapter, "chapterIcon", asset->chapterIcon);
            AuthoredJson::RefField(*chapter, "chapterBackground", asset->chapterBackground);
            AuthoredJson::RefField(*chapter, "chapterBackgroundMaterial", asset->chapterBackgroundMaterial);
            Field(*chapter, "chapterName", asset->chapterName);
            Field(*chapter, "chapterDescription", asset->chapterDescription);
            AuthoredJson::RefField(*chapter, "audioConfig", asset->audioConfig);
            entry.chapter = std::move(asset);
        }
        entries.push_back(std::move(entry));
    }
    return ChapterListAsset(std::move(entries));
}

}  // namespace Quor::Registries
