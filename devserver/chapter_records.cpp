#include "devserver/chapter_records.h"

#include "devserver/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Quor::DevServer {

namespace {

const nlohmann::json& Chapters(const Catalogue& catalogue) {
    return ListMember(catalogue.Section("chapter_mode"), "chapters");
}

// Catalogue position of the chapter; chapters the catalogue lacks sort last.
std::size_t PositionOf(const Catalogue& catalogue, std::int64_t chapterId) {
    const auto& chapters = Chapters(catalogue);
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (IntMember(chapters[i], "id", -1) == chapterId) return i;
    return std::numeric_limits<std::size_t>::max();
}

nlohmann::json& Progression(nlohmann::json& record) {
    auto& progression = record["chapter_progression"];
    if (!progression.is_object()) progression = nlohmann::json::object();
    return progression;
}

nlohmann::json& StatsList(nlohmann::json& record) {
    auto& chapters = Progression(record)["chapters"];
    if (!chapters.is_array()) chapters = nlohmann::json::array();
    return chapters;
}

nlohmann::json FreshStats(std::int64_t chapterId) {
    return {{"chapter", chapterId}, {"highest_stage", 0}, {"attempts", 0}, {"wins", 0}, {"highest_reward", 0}};
}

}  // namespace

const nlohmann::json* FindChapter(const Catalogue& catalogue, std::int64_t chapterId) {
    for (const auto& chapter : Chapters(catalogue))
        if (IntMember(chapter, "id", -1) == chapterId) return &chapter;
    return nullptr;
}

bool ChapterUnlocked(const Catalogue& catalogue, const nlohmann::json& record, std::int64_t chapterId) {
    const auto& chapters = Chapters(catalogue);
    if (chapters.empty()) return false;
    std::size_t won = 0;
    for (const auto& chapter : chapters) {
        const nlohmann::json* stats = FindChapterStats(record, IntMember(chapter, "id", -1));
        if (stats != nullptr && IntMember(*stats, "wins") >= 1) ++won;
    }
    return PositionOf(catalogue, chapterId) <= std::min(won, chapters.size() - 1);
}

const nlohmann::json* FindChapterStats(const nlohmann::json& record, std::int64_t chapterId) {
    const auto progression = record.find("chapter_progression");
    if (progression == record.end()) return nullptr;
    for (const auto& stats : ListMember(*progression, "chapters"))
        if (IntMember(stats, "chapter", -1) == chapterId) return &stats;
    return nullptr;
}

nlohmann::json& ChapterStats(nlohmann::json& record, const Catalogue& catalogue, std::int64_t chapterId) {
    auto& list = StatsList(record);
    const auto holds = [&list](std::int64_t id) {
        return std::any_of(list.begin(), list.end(),
                           [id](const nlohmann::json& stats) { return IntMember(stats, "chapter", -1) == id; });
    };
    if (!holds(chapterId)) {
        if (FindChapter(catalogue, chapterId) != nullptr) {
            for (const auto& chapter : Chapters(catalogue)) {
                const std::int64_t id = IntMember(chapter, "id", -1);
                if (id == chapterId) break;
                if (!holds(id)) list.push_back(FreshStats(id));
            }
        }
        list.push_back(FreshStats(chapterId));
        std::stable_sort(list.begin(), list.end(), [&catalogue](const nlohmann::json& a, const nlohmann::json& b) {
            return PositionOf(catalogue, IntMember(a, "chapter", -1)) <
                   PositionOf(catalogue, IntMember(b, "chapter", -1));
        });
    }
    for (auto& stats : list)
        if (IntMember(stats, "chapter", -1) == chapterId) return stats;
    return list.back();  // not reached: the record was added above
}

nlohmann::json* OpenRun(nlohmann::json& record) {
    auto progression = record.find("chapter_progression");
    if (progression == record.end() || !progression->is_object()) return nullptr;
    auto run = progression->find("current_run");
    return run != progression->end() && run->is_object() ? &*run : nullptr;
}

void SetOpenRun(nlohmann::json& record, nlohmann::json run) { Progression(record)["current_run"] = std::move(run); }

void CloseRun(nlohmann::json& record) { Progression(record).erase("current_run"); }

}  // namespace Quor::DevServer
