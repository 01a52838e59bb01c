#include "devserver/chapter_progress.h"

#include "devserver/api_error.h"
#include "devserver/body_reader.h"
#include "devserver/catalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Quor::DevServer {

namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinInt32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kLastReviveType = 2;  // Paid

// The 32-bit counters of the record, after "state", "stage" and "brakk_level";
// none of them counts below 0.
constexpr const char* kCounters[] = {
    "brakk_xp", "play_time", "damage_dealt", "damage_taken", "kills",
    "health",   "armor",     "fenwo_kills", "fenwo_kill_points", "ultimate_points",
};

[[noreturn]] void Refuse(const std::string& what) { throw ApiError(ResultCode::ParameterError, what); }

const nlohmann::json& ObjectAt(const nlohmann::json& list, std::size_t index, const char* key) {
    const auto& entry = list[index];
    if (!entry.is_object()) Refuse("Parameter '" + std::string(key) + "' must list objects");
    return entry;
}

// A number the client can read back as a single-precision float, kept as sent.
double FloatOf(const BodyReader& reader, const char* key) {
    const double value = reader.Number(key);
    if (std::fabs(value) > std::numeric_limits<float>::max())
        Refuse("Parameter '" + std::string(key) + "' is out of range");
    return value;
}

// The modifier kinds (flat, percent, multiplier) and the largest amount a
// run's modifier may carry: far above any a run grants, and low enough that
// the hero's totals stay finite when the client applies it on a resume.
constexpr std::int32_t kFlat = 1;
constexpr std::int32_t kMultiplier = 3;
constexpr double kMaxModifierAmount = 1.0e6;

double ModifierAmountOf(const BodyReader& reader) {
    const double value = FloatOf(reader, "amount");
    if (std::fabs(value) > kMaxModifierAmount) Refuse("Parameter 'amount' is out of range");
    return value;
}

// A member of a loot model, kept only when present (the client reads a
// missing one as its default) and only in the width the client reads it in.
void KeepMember(const BodyReader& reader, const nlohmann::json& model, const char* key, bool is32,
                nlohmann::json& kept) {
    if (!model.contains(key)) return;
    kept[key] = is32 ? nlohmann::json(reader.Int32(key)) : nlohmann::json(reader.Int64(key));
}

// A loot model with the keys of its resource's kind: a currency amount is
// 64-bit, an energy amount 32-bit. One value the client cannot read stored
// here would fail its whole player record at every later launch.
nlohmann::json ReadLootModel(const nlohmann::json& model, const Catalogue& catalogue) {
    const BodyReader reader(model);
    const std::int32_t rid = reader.Int32("rid");
    nlohmann::json kept = {{"rid", rid}};
    switch (catalogue.Category(rid)) {
        case ResourceCategory::Currency: KeepMember(reader, model, "amount", false, kept); break;
        case ResourceCategory::Energy:
            KeepMember(reader, model, "amount", true, kept);
            KeepMember(reader, model, "regen_epoch", false, kept);
            break;
        case ResourceCategory::Weapon:
        case ResourceCategory::Equipment:
        case ResourceCategory::Launcher:
        case ResourceCategory::Ultimate:
            KeepMember(reader, model, "uid", false, kept);
            KeepMember(reader, model, "tier", true, kept);
            KeepMember(reader, model, "level", true, kept);
            break;
        case ResourceCategory::Unknown: Refuse("Parameter 'loot' names a resource the catalogue lacks");
    }
    return kept;
}

nlohmann::json ReadInt32List(const nlohmann::json& list, const char* key, std::int32_t min, std::int32_t max) {
    nlohmann::json kept = nlohmann::json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json wrapped = {{key, list[i]}};
        kept.push_back(BodyReader(wrapped).Int32InRange(key, min, max));
    }
    return kept;
}

// The highest stage and run level a run of the chapter can save. Tutorial
// rooms inserted at the first play do not count as stages, so a run completes
// at most the chapter's own rooms; the run level tops out one above its
// experience table. Without the chapter only the 32-bit range bounds them.
struct RunBounds {
    std::int32_t stage = kMaxInt32;
    std::int32_t runLevel = kMaxInt32;
};

RunBounds BoundsOf(const nlohmann::json* chapter) {
    if (chapter == nullptr) return {};
    const auto within32Bits = [](std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, kMaxInt32));
    };
    return {within32Bits(IntMember(*chapter, "rooms", kMaxInt32)),
            within32Bits(static_cast<std::int64_t>(ListMember(*chapter, "ability_xp").size()) + 1)};
}

}  // namespace

nlohmann::json ReadChapterProgress(const nlohmann::json& progress, const Catalogue& catalogue,
                                   const nlohmann::json* chapter) {
    if (!progress.is_object()) Refuse("Parameter 'progress' must be an object");
    const RunBounds bounds = BoundsOf(chapter);
    const BodyReader reader(progress);
    nlohmann::json kept = {{"state", reader.Int32InRange("state", 0, static_cast<int>(RunState::Abandoned))},
                           {"stage", reader.Int32InRange("stage", 0, bounds.stage)}};

    nlohmann::json loot = nlohmann::json::array();
    const auto& claimed = reader.List("loot");
    for (std::size_t i = 0; i < claimed.size(); ++i)
        loot.push_back(ReadLootModel(ObjectAt(claimed, i, "loot"), catalogue));
    kept["loot"] = std::move(loot);

    kept["brakk_level"] = reader.Int32InRange("brakk_level", 1, bounds.runLevel);
    for (const char* counter : kCounters) kept[counter] = reader.Int32InRange(counter, 0, kMaxInt32);

    nlohmann::json abilities = nlohmann::json::array();
    const auto& held = reader.List("abilities");
    for (std::size_t i = 0; i < held.size(); ++i) {
        const BodyReader ability(ObjectAt(held, i, "abilities"));
        abilities.push_back({{"id", ability.Int32("id")}, {"bonus", ability.Int32("bonus")}});
    }
    kept["abilities"] = std::move(abilities);

    kept["rest_choices"] = ReadInt32List(reader.List("rest_choices"), "rest_choices", kMinInt32, kMaxInt32);
    kept["revives"] = ReadInt32List(reader.List("revives"), "revives", 0, kLastReviveType);

    nlohmann::json modifiers = nlohmann::json::array();
    const auto& gained = reader.List("stat_mods");
    for (std::size_t i = 0; i < gained.size(); ++i) {
        const BodyReader modifier(ObjectAt(gained, i, "stat_mods"));
        modifiers.push_back({{"stat_type", modifier.Int32("stat_type")},
                             {"mod_type", modifier.Int32InRange("mod_type", kFlat, kMultiplier)},
                             {"amount", ModifierAmountOf(modifier)}});
    }
    kept["stat_mods"] = std::move(modifiers);
    return kept;
}

nlohmann::json DefaultChapterProgress() {
    const nlohmann::json empty = nlohmann::json::array();
    nlohmann::json progress = {{"state", static_cast<int>(RunState::InProgress)}, {"stage", 0}, {"loot", empty}};
    for (const char* counter : kCounters) progress[counter] = 0;
    progress["brakk_level"] = 1;
    for (const char* list : {"abilities", "rest_choices", "revives", "stat_mods"}) progress[list] = empty;
    return progress;
}

}  // namespace Quor::DevServer
