/*
 * Binds the authored enemy and chapter lists to their content keys and turns them into run-time
 * entries on first use. Content fills the authored vectors; Enemies() and Chapters() then build
 * the entries once and return the same vector afterwards. Chapter texts are looked up by the
 * asset's string-table keys at each call.
 */
#include "server/registries/entity_list_assets.h"

#include "engine/content/type_builder.h"
#include "presentation/localization/localizer.h"


namespace Quor::Registries {

// A chapter without an asset looks up an empty key instead of reading through a null pointer.
std::string Chapter::LocalizedName() const {
    return Localization::Localizer::GetLocalizedString(asset ? asset->chapterName : std::string());
}

std::string Chapter::LocalizedDescription() const {
    return Localization::Localizer::GetLocalizedString(asset ? asset->chapterDescription : std::string());
}

void Describe(Engine::Content::TypeBuilder<ChapterAsset>& type) {
    type.Field("levelSequence", &ChapterAsset::levelSequence)
        .Field("chapterIcon", &ChapterAsset::chapterIcon)
        .Field("chapterBackground", &ChapterAsset::chapterBackground)
        .Field("chapterBackgroundMaterial", &ChapterAsset::chapterBackgroundMaterial)
        .Field("chapterName", &ChapterAsset::chapterName)
        .Field("chapterDescription", &ChapterAsset::chapterDescription)
        .Field("audioConfig", &ChapterAsset::audioConfig)
        .Field("musicTrackMarkers", &ChapterAsset::musicTrackMarkers);
}

void EnemyListAsset::AuthoredEntry::Describe(Engine::Content::TypeBuilder<AuthoredEntry>& type) {
    type.Field("id", &AuthoredEntry::id).Field("enemy", &AuthoredEntry::enemy);
}

void EnemyListAsset::Describe(Engine::Content::TypeBuilder<EnemyListAsset>& type) {
    // The key fills authored, not the member called enemies, which Enemies() builds from it.
    type.Field("enemies", &EnemyListAsset::authored);
}

const std::vector<EnemyListAsset::Entry>& EnemyListAsset::Enemies() const {
    // Lists constructed from ready entries start as built and are returned untouched.
    if (built) return enemies;
    built = true;
    enemies.reserve(authored.size());
    for (const auto& source : authored) enemies.push_back(Entry{source.id, source.enemy});
    return enemies;
}

void ChapterListAsset::AuthoredEntry::Describe(Engine::Content::TypeBuilder<AuthoredEntry>& type) {
    type.Field("id", &AuthoredEntry::id).Field("chapter", &AuthoredEntry::chapter);
}

void ChapterListAsset::Describe(Engine::Content::TypeBuilder<ChapterListAsset>& type) {
    type.Field("entries", &ChapterListAsset::authored);
}

const std::vector<ChapterListAsset::Entry>& ChapterListAsset::Chapters() const {
    if (built) return entries;
    built = true;
    entries.reserve(authored.size());
    // Each entry gets its own ChapterAsset, but copying one copies its shared pointers, so
    // levelSequence is still the same object as in authored.
    for (const auto& source : authored)
        entries.push_back(Entry{source.id, std::make_shared<const ChapterAsset>(source.chapter)});
    return entries;
}

}  // namespace Quor::Registries
