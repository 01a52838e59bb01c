#pragma once
// CurseDataRetriever: the display data of the curses (icon, localised name
// and description) by type, built by the game controller at start from the
// game's CurseConfig. The curses sit below the game controller, so the one
// it builds is installed here and read through Instance.

#include "curses/curse_config.h"
#include "curses/curse_type.h"

#include <map>
#include <memory>
#include <string>

namespace Quor::Combat::Curses {

class CurseDataRetriever {
public:
    // Takes every entry of the config's curseDataSet under its type; a second
    // entry of a type is a content error: logged, the first one kept. No
    // config: no entries, and Config() is nullptr.
    explicit CurseDataRetriever(std::shared_ptr<const CurseConfig> config);
    // Uninstalls itself when it is the installed instance.
    ~CurseDataRetriever();
    CurseDataRetriever(const CurseDataRetriever&) = delete;
    CurseDataRetriever& operator=(const CurseDataRetriever&) = delete;

    // The game's instance, or nullptr before the game controller made one.
    static const CurseDataRetriever* Instance();
    // The retriever must outlive its installation (the destructor ends it).
    static void Install(const CurseDataRetriever* retriever);
    // The installed retriever's config, or nullptr.
    static const CurseConfig* CurrentConfig();

    const CurseConfig* Config() const { return curseConfig.get(); }
    const std::shared_ptr<const CurseConfig>& SharedConfig() const { return curseConfig; }
    // The sprite path, or nullptr when the type has no entry.
    const std::string* GetCurseSprite(CurseType type) const;
    // The localised texts of the entry's keys; empty when the type has no entry.
    std::string GetCurseName(CurseType type) const;
    std::string GetCurseDescription(CurseType type) const;

private:
    const CurseConfig::CurseData* Find(CurseType type) const;

    std::map<CurseType, CurseConfig::CurseData> curseDictionary;
    std::shared_ptr<const CurseConfig> curseConfig;
};

}  // namespace Quor::Combat::Curses
