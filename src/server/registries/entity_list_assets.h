#pragma once
// Authored lists of enemy templates and chapter assets, joined with the
// catalogue by id, and the run-time definitions built from them.

#include "server/data/chapter_mode_info.h"
#include "server/data/entities.h"
#include "server/equipment/item_visual_references.h"

#include <memory>
#include <string>
#include <vector>

namespace Quor::Registries {

// An enemy's object template; one object per template (compared by identity).
struct EnemyTemplate {
    TemplateRef templatePath;
};

// The authored half of a chapter.
struct ChapterAsset {
    std::string levelSequence;  // asset path of the ordered rooms
    TemplateRef chapterIcon;
    SpriteRef chapterBackground;
    std::string chapterBackgroundMaterial;
    std::string chapterName;         // string-table key
    std::string chapterDescription;  // string-table key
    std::string audioConfig;         // asset path of the chapter's sound set
};

struct Enemy {
    int id = 0;
    std::shared_ptr<const EnemyTemplate> enemy;
    GameApi::DataObjects::Entities::EnemyEntity entity;
};

struct Chapter {
    int id = 0;
    std::shared_ptr<const ChapterAsset> asset;
    GameApi::DataObjects::Chapters::ChapterInfo info;
};

class EnemyListAsset {
public:
    struct Entry {
        int id = 0;  // the enemy's catalogue entity id
        std::shared_ptr<const EnemyTemplate> enemy;
    };
    EnemyListAsset() = default;
    explicit EnemyListAsset(std::vector<Entry> enemies) : enemies(std::move(enemies)) {}
    // {"enemies": [{"id", "enemy": {"template": PATH}}]}
    static EnemyListAsset LoadFromFile(const std::string& path);
    const std::vector<Entry>& Enemies() const { return enemies; }

private:
    std::vector<Entry> enemies;
};

class ChapterListAsset {
public:
    struct Entry {
        int id = 0;  // the catalogue's chapter id
        std::shared_ptr<const ChapterAsset> chapter;
    };
    ChapterListAsset() = default;
    explicit ChapterListAsset(std::vector<Entry> entries) : entries(std::move(entries)) {}
    // {"entries": [{"id", "chapter": {"chapterName", ...}}]}
    static ChapterListAsset LoadFromFile(const std::string& path);
    const std::vector<Entry>& Chapters() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace Quor::Registries
