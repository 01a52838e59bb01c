/*
 * Turns a StoredRecord into the bytes of a settings file by building an object graph and
 * serializing it in one go. BuildSettingsFile adds the members in a fixed order, skips those named
 * in `omitted`, lets the addMembers callback append its own, and then sets the root and writes.
 * The pair and enum options are applied through the element types, so a list's declared type and
 * its elements agree. The graph lives for one call, so a callback must not keep what it is handed.
 */
#include "core/local_config/stored_record.h"

#include "engine/nrbf/graph.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"

namespace Quor::Testing {
namespace {

using namespace Engine::Nrbf;

constexpr const char* kLibrary = "Assembly-Plisk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The form passed here must be the one given to PairType for the same list, or the elements would
// not match the list's declared type.
Value Pair(Graph& graph, PairForm form, const TypeRef& first, const TypeRef& second, Value item1, Value item2) {
    if (form == PairForm::Tuple) return Value(NewTuple(graph, first, second, std::move(item1), std::move(item2)));
    return Value(NewValueTuple(graph, first, second, std::move(item1), std::move(item2)));
}

TypeRef PairType(PairForm form, const TypeRef& first, const TypeRef& second) {
    return form == PairForm::Tuple ? TupleType(first, second) : ValueTupleType(first, second);
}

}  // namespace

// Category n gets 0.1 * (n + 1): 0 gives 0.1, 4 gives 0.5 and 10 gives 1.1. No two scales are
// equal, so swapped categories show up in a test.
std::vector<std::pair<std::int32_t, float>> StoredRecord::DistinctScalars() {
    std::vector<std::pair<std::int32_t, float>> pairs;
    for (std::int32_t category = 0; category <= 10; ++category)
        pairs.emplace_back(category, 0.1f * static_cast<float>(category + 1));
    return pairs;
}

std::vector<std::uint8_t> BuildSettingsFile(const StoredRecord& r) {
    Graph graph;
    // The encoding is part of the type, so each NewEnumValue call below gets it from the type it
    // is passed.
    const TypeRef talentType = TypeRef::Enum("Quor.Talents.TalentType", kLibrary, r.enumEncoding);
    const TypeRef category = TypeRef::Enum("Quor.Audio.SfxCategory", kLibrary, r.enumEncoding);
    const TypeRef int32 = TypeRef::Primitive(PrimitiveType::Int32);
    const TypeRef single = TypeRef::Primitive(PrimitiveType::Single);

    ClassObject& root = graph.NewClass("Quor.LocalConfig+LocalData", kLibrary);
    // A name in `omitted` that matches no member has no effect, so a misspelt one leaves the
    // record complete.
    auto keep = [&](const char* name) { return r.omitted.count(name) == 0; };

    // The order of the Add calls is the member order of the file, the same one the save test
    // expects.
    if (keep("isMuted")) root.Add("isMuted", r.isMuted);
    if (keep("isMusicMuted")) root.Add("isMusicMuted", r.isMusicMuted);
    if (keep("isSfxMuted")) root.Add("isSfxMuted", r.isSfxMuted);
    if (keep("volume")) root.Add("volume", r.volume);
    if (keep("musicVolume")) root.Add("musicVolume", r.musicVolume);
    if (keep("sfxVolume")) root.Add("sfxVolume", r.sfxVolume);
    if (keep("weaponSwapButtonPos")) root.Add("weaponSwapButtonPos", r.weaponSwapButtonPos);
    if (keep("currentBrakkSkinIndex")) root.Add("currentBrakkSkinIndex", r.currentBrakkSkinIndex);
    if (keep("selectedChapterId")) root.Add("selectedChapterId", r.selectedChapterId);
    // An empty vector still writes an empty list; leaving the member out takes an entry in
    // `omitted`.
    if (keep("talents")) {
        std::vector<Value> pairs;
        for (const auto& [type, level] : r.talents)
            pairs.push_back(Pair(graph, r.pairForm, talentType, int32, NewEnumValue(graph, talentType, type), Value(level)));
        root.Add("talents", NewList(graph, PairType(r.pairForm, talentType, int32), std::move(pairs)));
    }
    if (keep("version")) root.Add("version", r.version);
    if (keep("clientVersion")) root.Add("clientVersion", graph.NewString(r.clientVersion));
    if (keep("performanceMode")) root.Add("performanceMode", r.performanceMode);
    if (keep("confirmCrystalSpend")) root.Add("confirmCrystalSpend", r.confirmCrystalSpend);
    if (keep("sfxCategoryVolumeScalars")) {
        std::vector<Value> pairs;
        for (const auto& [value, scale] : r.sfxCategoryVolumeScalars)
            pairs.push_back(Pair(graph, r.pairForm, category, single, NewEnumValue(graph, category, value), Value(scale)));
        root.Add("sfxCategoryVolumeScalars", NewList(graph, PairType(r.pairForm, category, single), std::move(pairs)));
    }
    if (keep("newEquipmentFlagged")) {
        // Each Value is made straight from an std::int64_t, which matches the Int64 element type
        // declared below.
        std::vector<Value> uids(r.newEquipmentFlagged.begin(), r.newEquipmentFlagged.end());
        root.Add("newEquipmentFlagged", NewList(graph, TypeRef::Primitive(PrimitiveType::Int64), std::move(uids)));
    }
    if (keep("completedTutorials")) {
        std::vector<Value> texts;
        for (const std::string& text : r.completedTutorials) texts.emplace_back(graph.NewString(text));
        root.Add("completedTutorials", NewList(graph, TypeRef::String(), std::move(texts)));
    }
    // Calling an empty std::function throws, hence the check. The callback runs after the stored
    // members and before the write, so a replaced member comes last in the record.
    if (r.addMembers) r.addMembers(graph, root);
    graph.SetRoot(root);
    return Write(graph);
}

}  // namespace Quor::Testing
