#pragma once
// Authored lists of enemy templates and chapter assets, joined with the
// catalogue by id, and the run-time definitions built from them.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "presentation/audio_data/music_track_marker.h"
#include "server/data/chapter_mode_info.h"
#include "server/data/entities.h"
#include "server/equipment/item_visual_references.h"
#include "server/registries/chapter_level_sequence.h"

#include <memory>
#include <string>
#include <vector>

namespace Quor::Registries {

// An enemy's object template, loaded through the content cache: one object
// per path, so spawners and the registry compare templates by identity.
using EnemyTemplate = Engine::Template;

// The authored half of a chapter.
struct ChapterAsset {
    // The ordered rooms, authored inline as {"type": "LevelSequence", ...};
    // mutable through the shared asset, since each run rebuilds its queue.
    std::shared_ptr<ChapterLevelSequence> levelSequence;
    TemplateRef chapterIcon;
    SpriteRef chapterBackground;
    std::string chapterBackgroundMaterial;
    std::string chapterName;         // string-table key
    std::string chapterDescription;  // string-table key
    // The chapter's sound set, loaded for the whole run ({"asset": PATH}).
    std::shared_ptr<Audio::AudioKvpsConfig> audioConfig;
    // Which music plays from which room on; the run copies them (MusicTrackMarker::Copy).
    std::vector<Audio::MusicTrackMarker> musicTrackMarkers;
};

void Describe(Engine::Content::TypeBuilder<ChapterAsset>& type);

// The run-time definition of an enemy type: the template a spawner copies
// and the catalogue record the copy is initialised from.
struct Enemy {
    int id = 0;
    Engine::TemplateRef prefab;
    GameApi::DataObjects::Entities::EnemyEntity entity;
};

struct Chapter {
    int id = 0;
    std::shared_ptr<const ChapterAsset> asset;
    GameApi::DataObjects::Chapters::ChapterInfo info;

    // The texts of the asset's name and description keys in the current
    // language, not upper-cased; a missing key reads "-key-" (logged).
    std::string LocalizedName() const;
    std::string LocalizedDescription() const;
};

// The entries of both lists are made from the authored ones on first use (game thread).
class EnemyListAsset : public Engine::DataAsset {
public:
    struct Entry {
        int id = 0;  // the enemy's catalogue entity id
        Engine::TemplateRef enemy;
    };
    struct AuthoredEntry {
        int id = 0;
        Engine::TemplateRef enemy;
        static void Describe(Engine::Content::TypeBuilder<AuthoredEntry>& type);
    };
    EnemyListAsset() = default;
    explicit EnemyListAsset(std::vector<Entry> enemies) : enemies(std::move(enemies)), built(true) {}
    // {"enemies": [{"id", "enemy": {"template": PATH}}]}
    static void Describe(Engine::Content::TypeBuilder<EnemyListAsset>& type);
    // One template object per path (the content cache's); an entry without
    // a template, or whose template failed to load, has none.
    const std::vector<Entry>& Enemies() const;

private:
    std::vector<AuthoredEntry> authored;
    mutable std::vector<Entry> enemies;
    mutable bool built = false;
};

class ChapterListAsset : public Engine::DataAsset {
public:
    struct Entry {
        int id = 0;  // the catalogue's chapter id
        std::shared_ptr<const ChapterAsset> chapter;
    };
    struct AuthoredEntry {
        int id = 0;
        ChapterAsset chapter;
        static void Describe(Engine::Content::TypeBuilder<AuthoredEntry>& type);
    };
    ChapterListAsset() = default;
    explicit ChapterListAsset(std::vector<Entry> entries) : entries(std::move(entries)), built(true) {}
    // {"entries": [{"id", "chapter": {"chapterName", ...}}]}
    static void Describe(Engine::Content::TypeBuilder<ChapterListAsset>& type);
    const std::vector<Entry>& Chapters() const;

private:
    std::vector<AuthoredEntry> authored;
    mutable std::vector<Entry> entries;
    mutable bool built = false;
};

}  // namespace Quor::Registries
