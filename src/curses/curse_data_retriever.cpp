/*
 * Copies the config's curse entries into a map keyed by type at construction and answers the icon
 * and text lookups from that map. A single static pointer names the retriever in use; Install sets
 * it, and the static getters read it without owning it. The texts are localised on each call, so
 * nothing translated is stored here.
 */
#include "curses/curse_data_retriever.h"

#include "engine/log/log.h"
#include "presentation/localization/localizer.h"

namespace Quor::Combat::Curses {

namespace {
// Returned by reference so that Install and the destructor can assign through it.
const CurseDataRetriever*& Installed() {
    static const CurseDataRetriever* installed = nullptr;
    return installed;
}
}  // namespace

CurseDataRetriever::CurseDataRetriever(std::shared_ptr<const CurseConfig> config) : curseConfig(std::move(config)) {
    // Reads the member, because the parameter was moved from and is now empty.
    if (!curseConfig) return;
    for (const CurseConfig::CurseData& data : curseConfig->curseDataSet)
        if (!curseDictionary.emplace(data.type, data).second)
            Engine::Log::Error("Duplicate curse data for {0}; the first one is kept", CurseTypeName(data.type));
}

CurseDataRetriever::~CurseDataRetriever() {
    // A retriever installed in the meantime stays in place when an older one is destroyed.
    if (Installed() == this) Installed() = nullptr;
}

const CurseDataRetriever* CurseDataRetriever::Instance() { return Installed(); }
void CurseDataRetriever::Install(const CurseDataRetriever* retriever) { Installed() = retriever; }

const CurseConfig* CurseDataRetriever::CurrentConfig() {
    const CurseDataRetriever* retriever = Installed();
    return retriever ? retriever->Config() : nullptr;
}

const CurseConfig::CurseData* CurseDataRetriever::Find(CurseType type) const {
    const auto found = curseDictionary.find(type);
    // Points into the map, which does not change after construction, so it stays valid as long as
    // the retriever lives.
    return found == curseDictionary.end() ? nullptr : &found->second;
}

const std::string* CurseDataRetriever::GetCurseSprite(CurseType type) const {
    const CurseConfig::CurseData* data = Find(type);
    return data ? &data->sprite : nullptr;
}

std::string CurseDataRetriever::GetCurseName(CurseType type) const {
    const CurseConfig::CurseData* data = Find(type);
    return data ? Localization::Localizer::GetLocalizedString(data->nameKey) : std::string();
}

std::string CurseDataRetriever::GetCurseDescription(CurseType type) const {
    const CurseConfig::CurseData* data = Find(type);
    return data ? Localization::Localizer::GetLocalizedString(data->descriptionKey) : std::string();
}

}  // namespace Quor::Combat::Curses
