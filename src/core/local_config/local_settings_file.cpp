/*
 * Converts the game's local settings between a LocalData record and the bytes of a binary object
 * graph. Read parses the bytes under fixed limits, checks the root class, then looks up each
 * stored member in a table of setters that fill a blank record. The setters share small typed
 * helpers, and a helper that meets an unfit value throws BadMember, which Read turns into an error
 * text. Write goes the other way, building a graph node by node and serializing it. The member
 * names in the table and in Write have to match, or a setting is lost between saving and loading.
 */
#include "core/local_config/local_settings_file.h"

#include "engine/log/log.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"

#include <fmt/core.h>

#include <functional>
#include <limits>
#include <string_view>

namespace Quor::LocalSettingsFile {
namespace {

using Engine::Nrbf::ClassObject;
using Engine::Nrbf::PrimitiveType;
using Engine::Nrbf::TypeRef;
using Engine::Nrbf::Value;
using LocalData = LocalConfig::LocalData;

// A real record is a few kilobytes of shallow records.
constexpr Engine::Nrbf::ReadLimits kReadLimits{.maxBytes = kMaxFileBytes, .maxDepth = 16, .maxValues = 1u << 18};

// The library's simple name: the stored class may come from another build
// of the same library.
std::string_view SimpleName(std::string_view library) { return library.substr(0, library.find(',')); }

// Thrown inside Read for a member whose value does not fit its declared type.
struct BadMember {
    // Read copies this text unchanged into ReadOutcome::error.
    std::string message;
};

// Leaves the running setter at once and unwinds to the catch in Read. Because it does not return,
// callers may dereference the checked pointer or optional right after it. For volume the text
// reads "member volume is not a single float".
[[noreturn]] void Fail(std::string_view member, std::string_view expected) {
    throw BadMember{fmt::format("member {0} is not {1}", member, expected)};
}

// The value has to hold a T already: no conversion is tried, and a mismatch refuses the whole
// record. The expected text only serves the error message.
template <typename T>
T Primitive(std::string_view member, const Value& value, std::string_view expected) {
    const T* typed = value.TryGet<T>();
    if (!typed) Fail(member, expected);
    return *typed;
}

// A null reads as an empty string, so a record saved without a text still loads; a value of
// another kind fails.
std::string Text(std::string_view member, const Value& value) {
    if (value.IsNull()) return {};
    const std::string* text = value.AsString();
    if (!text) Fail(member, "a text");
    return *text;
}

// ReadEnum gives a 64-bit number, so the range is checked before narrowing; without that,
// 4294967297 would wrap to 1 and pass as a valid value. Whether the number names a known
// enumerator is not checked.
std::int32_t EnumValue(std::string_view member, const Value& value) {
    std::optional<std::int64_t> number = Engine::Nrbf::ReadEnum(value);
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        Fail(member, "a list of pairs with a 32-bit enumeration value first");
    return static_cast<std::int32_t>(*number);
}

// A stored List`1's items; a null list reads as empty.
std::vector<Value> ListItems(std::string_view member, const Value& value) {
    if (value.IsNull()) return {};
    std::optional<std::vector<Value>> items = Engine::Nrbf::ReadList(value);
    if (!items) Fail(member, "a list");
    // Moves the items out of the local optional instead of copying them.
    return std::move(*items);
}

// Pairs of (enum, second); a null pair (possible only with Tuple`2) is skipped.
template <typename Enum, typename Second>
std::vector<std::pair<Enum, Second>> PairList(std::string_view member, const Value& value, std::string_view secondName) {
    std::vector<std::pair<Enum, Second>> pairs;
    for (const Value& item : ListItems(member, value)) {
        if (item.IsNull()) {
            Engine::Log::Warning("Local settings: skipped an empty pair in {0}", member);
            continue;
        }
        auto pair = Engine::Nrbf::ReadPair(item);
        if (!pair) Fail(member, "a list of pairs");
        Enum first = static_cast<Enum>(EnumValue(member, pair->first));
        pairs.emplace_back(first, Primitive<Second>(member, pair->second, secondName));
    }
    return pairs;
}

using MemberSetter = std::function<void(LocalData&, const Value&)>;

// One row of the table that maps a stored name to the code that fills its field. The name is a
// view, so it must point at text that outlives the table, such as a literal.
struct StoredMember {
    std::string_view name;
    MemberSetter set;
};

// The field is a template argument, so each use yields a setter bound to one field, and a T that
// differs from the field's type does not compile. The lambda keeps copies of the two views, not of
// their text.
template <typename T, T LocalData::*Field>
StoredMember PrimitiveMember(std::string_view name, std::string_view expected) {
    return {name, [name, expected](LocalData& record, const Value& value) {
                record.*Field = Primitive<T>(name, value, expected);
            }};
}

// Built on the first call and kept for the life of the process, which is why FindStoredMember may
// hand out pointers into it. A new setting needs a row here and an Add in Write.
const std::vector<StoredMember>& StoredMembers() {
    static const std::vector<StoredMember> members = {
        PrimitiveMember<bool, &LocalData::isMuted>("isMuted", "a boolean"),
        PrimitiveMember<bool, &LocalData::isMusicMuted>("isMusicMuted", "a boolean"),
        PrimitiveMember<bool, &LocalData::isSfxMuted>("isSfxMuted", "a boolean"),
        PrimitiveMember<float, &LocalData::volume>("volume", "a single float"),
        PrimitiveMember<float, &LocalData::musicVolume>("musicVolume", "a single float"),
        PrimitiveMember<float, &LocalData::sfxVolume>("sfxVolume", "a single float"),
        PrimitiveMember<std::int32_t, &LocalData::weaponSwapButtonPos>("weaponSwapButtonPos", "a 32-bit integer"),
        PrimitiveMember<std::int32_t, &LocalData::currentBrakkSkinIndex>("currentBrakkSkinIndex", "a 32-bit integer"),
        PrimitiveMember<std::int32_t, &LocalData::selectedChapterId>("selectedChapterId", "a 32-bit integer"),
        {"talents",
         [](LocalData& record, const Value& value) {
             record.talents = PairList<Talents::TalentType, std::int32_t>("talents", value, "a 32-bit integer");
         }},
        PrimitiveMember<std::int32_t, &LocalData::version>("version", "a 32-bit integer"),
        {"clientVersion",
         [](LocalData& record, const Value& value) { record.clientVersion = Text("clientVersion", value); }},
        PrimitiveMember<bool, &LocalData::performanceMode>("performanceMode", "a boolean"),
        PrimitiveMember<bool, &LocalData::confirmCrystalSpend>("confirmCrystalSpend", "a boolean"),
        {"sfxCategoryVolumeScalars",
         [](LocalData& record, const Value& value) {
             record.sfxCategoryVolumeScalars =
                 PairList<Audio::SfxCategory, float>("sfxCategoryVolumeScalars", value, "a single float");
         }},
        {"newEquipmentFlagged",
         [](LocalData& record, const Value& value) {
             // Starting from an empty list makes the setter replace the contents, so a member name
             // that occurs twice ends with the later list and not with both joined.
             record.newEquipmentFlagged.clear();
             for (const Value& item : ListItems("newEquipmentFlagged", value))
                 record.newEquipmentFlagged.push_back(
                     Primitive<std::int64_t>("newEquipmentFlagged", item, "a list of 64-bit integers"));
         }},
        {"completedTutorials",
         [](LocalData& record, const Value& value) {
             record.completedTutorials.clear();
             // A null item becomes an empty string here, because Text accepts null.
             for (const Value& item : ListItems("completedTutorials", value))
                 record.completedTutorials.push_back(Text("completedTutorials", item));
         }},
    };
    return members;
}

// Compares whole names, case included, and gives nullptr for an unknown one, which Read takes as
// the sign to skip that member.
const StoredMember* FindStoredMember(std::string_view name) {
    for (const StoredMember& member : StoredMembers())
        if (member.name == name) return &member;
    return nullptr;
}

}  // namespace

// Either record or error is filled, not both. Members may come in any order because they are
// matched by name, and when a name repeats the later value wins.
ReadOutcome Read(std::span<const std::uint8_t> bytes) {
    ReadOutcome outcome;
    Engine::Nrbf::ReadResult graph = Engine::Nrbf::Read(bytes, kReadLimits);
    if (!graph.Ok()) {
        outcome.error = graph.error;
        return outcome;
    }
    const ClassObject* root = graph.graph->RootClass();
    if (!root || root->Name() != kRecordClass || SimpleName(root->Library()) != SimpleName(kGameLibrary)) {
        outcome.error = "the root is not a settings record";
        return outcome;
    }
    // Setters run only for members that are present, so the blank start decides what the absent
    // ones hold.
    LocalData record = LocalData::Blank();
    // The setters write to the local record, so when one throws halfway, the partly filled record
    // is dropped and the caller sees only the error.
    try {
        // Members this record does not know are ignored.
        for (std::size_t i = 0; i < root->MemberCount(); ++i) {
            if (const StoredMember* member = FindStoredMember(root->MemberName(i)))
                member->set(record, root->ValueAt(i));
        }
    } catch (const BadMember& bad) {
        outcome.error = bad.message;
        return outcome;
    }
    outcome.record = std::move(record);
    return outcome;
}

std::vector<std::uint8_t> Write(const LocalData& record) {
    using Engine::Nrbf::NewEnumValue;
    using Engine::Nrbf::NewList;
    using Engine::Nrbf::NewValueTuple;

    // These type references are used twice below, for the tuple items and for the element type of
    // the list around them; the two must agree.
    const TypeRef talentType = TypeRef::Enum(kTalentTypeClass, kGameLibrary);
    const TypeRef sfxCategory = TypeRef::Enum(kSfxCategoryClass, kGameLibrary);
    const TypeRef int32 = TypeRef::Primitive(PrimitiveType::Int32);
    const TypeRef single = TypeRef::Primitive(PrimitiveType::Single);

    Engine::Nrbf::Graph graph;
    std::vector<Value> talents;
    // Each pair becomes a tuple whose first item is an enum record. A MaxHpBoost of level 3 is
    // stored as a TalentType record holding 1, followed by the Int32 3.
    for (const auto& [type, level] : record.talents)
        talents.emplace_back(NewValueTuple(graph, talentType, int32,
                                           NewEnumValue(graph, talentType, static_cast<std::int32_t>(type)), Value(level)));
    std::vector<Value> scalars;
    for (const auto& [category, scale] : record.sfxCategoryVolumeScalars)
        scalars.emplace_back(NewValueTuple(graph, sfxCategory, single,
                                           NewEnumValue(graph, sfxCategory, static_cast<std::int32_t>(category)), Value(scale)));
    // Plain 64-bit numbers convert straight to Value, whereas the strings below have to be created
    // through the graph.
    std::vector<Value> flagged(record.newEquipmentFlagged.begin(), record.newEquipmentFlagged.end());
    std::vector<Value> tutorials;
    for (const std::string& tutorial : record.completedTutorials) tutorials.emplace_back(graph.NewString(tutorial));

    ClassObject& root = graph.NewClass(kRecordClass, kGameLibrary);
    // The names must equal those in StoredMembers, since Read ignores a name it does not find
    // there. The order of the calls is the stored order, so a new member should not be slipped in
    // without regard to it.
    root.Add("isMuted", record.isMuted)
        .Add("isMusicMuted", record.isMusicMuted)
        .Add("isSfxMuted", record.isSfxMuted)
        .Add("volume", record.volume)
        .Add("musicVolume", record.musicVolume)
        .Add("sfxVolume", record.sfxVolume)
        .Add("weaponSwapButtonPos", record.weaponSwapButtonPos)
        .Add("currentBrakkSkinIndex", record.currentBrakkSkinIndex)
        .Add("selectedChapterId", record.selectedChapterId)
        .Add("talents", NewList(graph, Engine::Nrbf::ValueTupleType(talentType, int32), std::move(talents)))
        .Add("version", record.version)
        .Add("clientVersion", graph.NewString(record.clientVersion))
        .Add("performanceMode", record.performanceMode)
        .Add("confirmCrystalSpend", record.confirmCrystalSpend)
        .Add("sfxCategoryVolumeScalars",
             NewList(graph, Engine::Nrbf::ValueTupleType(sfxCategory, single), std::move(scalars)))
        .Add("newEquipmentFlagged", NewList(graph, TypeRef::Primitive(PrimitiveType::Int64), std::move(flagged)))
        .Add("completedTutorials", NewList(graph, TypeRef::String(), std::move(tutorials)));
    // Read starts from the root class, so the settings object has to be named as root before the
    // graph is written.
    graph.SetRoot(root);
    return Engine::Nrbf::Write(graph);
}

}  // namespace Quor::LocalSettingsFile
