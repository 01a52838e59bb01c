#pragma once
// The chapter parts of the catalogue and of the player record: chapters in
// unlock order, the player's per-chapter statistics and the open run.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Quor::DevServer {

class Catalogue;

// The catalogue chapter with that id, or nullptr.
const nlohmann::json* FindChapter(const Catalogue& catalogue, std::int64_t chapterId);
// A chapter at catalogue position p is playable when p is at most the number
// of catalogue chapters won at least once, capped at the last position.
bool ChapterUnlocked(const Catalogue& catalogue, const nlohmann::json& record, std::int64_t chapterId);

// The player's statistics of that chapter, or nullptr when it has none yet.
const nlohmann::json* FindChapterStats(const nlohmann::json& record, std::int64_t chapterId);
// The same, created as needed. The client expects the list to run through the
// catalogue chapters in catalogue order from the first, so the chapters
// before it get records too and the list is kept in that order.
nlohmann::json& ChapterStats(nlohmann::json& record, const Catalogue& catalogue, std::int64_t chapterId);

// The open run of the player record, or nullptr.
nlohmann::json* OpenRun(nlohmann::json& record);
void SetOpenRun(nlohmann::json& record, nlohmann::json run);
void CloseRun(nlohmann::json& record);

}  // namespace Quor::DevServer
