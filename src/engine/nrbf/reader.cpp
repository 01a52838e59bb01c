#include "engine/nrbf/reader.h"

#include "engine/nrbf/byte_reader.h"
#include "engine/nrbf/primitive_codec.h"

#include <fmt/core.h>

#include <new>
#include <unordered_map>
#include <vector>

namespace Engine::Nrbf {
namespace {

constexpr int kMaxRank = 32;

bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const ReadLimits& readLimits) : in(bytes), limits(readLimits) {}

    Graph Run(std::size_t& endOffset) {
        std::int32_t rootId = ReadHeader();
        for (;;) {
            std::size_t at = in.Offset();
            auto type = static_cast<RecordType>(in.U8());
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary(at);
            } else if (IsObjectRecord(type)) {
                ReadObjectRecord(type, at, 0, false);
            } else {
                in.Fail(at, fmt::format("unexpected record type {0} at top level", static_cast<int>(type)));
            }
        }
        endOffset = in.Offset();
        Resolve();
        auto root = objectsById.find(rootId);
        if (root == objectsById.end()) in.Fail(1, fmt::format("root object id {0} not found", rootId));
        graph.SetRoot(*root->second);
        return std::move(graph);
    }

private:
    struct PendingReference {
        Value* slot;
        std::int32_t id;
        std::size_t offset;
    };

    std::int32_t ReadHeader() {
        if (in.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            in.Fail(0, "not an NRBF stream: missing header record");
        std::int32_t rootId = in.I32();
        in.I32();  // header id: headers are not used
        std::int32_t major = in.I32();
        std::int32_t minor = in.I32();
        if (major != 1 || minor != 0) in.Fail(9, fmt::format("unsupported format version {0}.{1}", major, minor));
        return rootId;
    }

    void ReadLibrary(std::size_t at) {
        std::int32_t id = in.I32();
        std::string name = in.LengthPrefixedString("library name");
        if (!libraries.emplace(id, std::move(name)).second)
            in.Fail(at, fmt::format("duplicate library id {0}", id));
    }

    const std::string& Library(std::int32_t id, std::size_t at) {
        auto found = libraries.find(id);
        if (found == libraries.end()) in.Fail(at, fmt::format("unknown library id {0}", id));
        return found->second;
    }

    void Charge(std::size_t count, std::size_t at) {
        if (count > limits.maxValues || valueCount + count > limits.maxValues)
            in.Fail(at, fmt::format("more than {0} values in the graph", limits.maxValues));
        valueCount += count;
    }

    void Register(Object& object, std::int32_t id, std::size_t at) {
        if (id == 0) in.Fail(at, "object id 0");
        if (!objectsById.emplace(id, &object).second) in.Fail(at, fmt::format("duplicate object id {0}", id));
        object.SetId(id);
    }

    Object* ReadObjectRecord(RecordType type, std::size_t at, int depth, bool nested) {
        switch (type) {
            case RecordType::BinaryObjectString: {
                std::int32_t id = in.I32();
                StringObject& object = graph.NewString(in.LengthPrefixedString("string"));
                Register(object, id, at);
                return &object;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ReadArray(type, at, depth);
            default:
                return ReadClass(type, at, depth, nested);
        }
    }

    MemberType ReadAdditionalInfo(BinaryType binaryType, std::size_t at) {
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                auto primitive = static_cast<PrimitiveType>(in.U8());
                if (!IsValuePrimitive(primitive))
                    in.Fail(at, fmt::format("invalid primitive type {0}", static_cast<int>(primitive)));
                return binaryType == BinaryType::Primitive ? MemberType::Primitive(primitive)
                                                           : MemberType::PrimitiveArray(primitive);
            }
            case BinaryType::SystemClass:
                return MemberType::SystemClass(in.LengthPrefixedString("class name"));
            case BinaryType::Class: {
                std::string name = in.LengthPrefixedString("class name");
                std::size_t libraryAt = in.Offset();
                // A library with an empty name cannot be told from the core library.
                return MemberType::ClassOf(std::move(name), Library(in.I32(), libraryAt));
            }
            case BinaryType::String: return MemberType::String();
            case BinaryType::Object: return MemberType::Object();
            case BinaryType::ObjectArray: return MemberType::ObjectArray();
            case BinaryType::StringArray: return MemberType::StringArray();
        }
        in.Fail(at, fmt::format("invalid binary type {0}", static_cast<int>(binaryType)));
    }

    BinaryType ReadBinaryType() {
        std::size_t at = in.Offset();
        std::uint8_t code = in.U8();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            in.Fail(at, fmt::format("invalid binary type {0}", static_cast<int>(code)));
        return static_cast<BinaryType>(code);
    }

    ClassObject* ReadClass(RecordType type, std::size_t at, int depth, bool nested) {
        std::int32_t id = in.I32();
        std::shared_ptr<const ClassLayout> layout;
        if (type == RecordType::ClassWithId) {
            std::int32_t metadataId = in.I32();
            auto found = layoutsById.find(metadataId);
            if (found == layoutsById.end()) in.Fail(at, fmt::format("unknown metadata id {0}", metadataId));
            layout = found->second;
            Charge(layout->memberNames.size(), at);
        } else {
            auto fresh = std::make_shared<ClassLayout>();
            fresh->name = in.LengthPrefixedString("class name");
            std::int32_t memberCount = in.Count("member count");
            if (static_cast<std::size_t>(memberCount) > in.Remaining())
                in.Fail(at, fmt::format("member count {0} exceeds the {1} bytes left", memberCount, in.Remaining()));
            Charge(static_cast<std::size_t>(memberCount), at);
            fresh->memberNames.reserve(static_cast<std::size_t>(memberCount));
            for (std::int32_t i = 0; i < memberCount; ++i)
                fresh->memberNames.push_back(in.LengthPrefixedString("member name"));
            fresh->hasMemberTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                                    type == RecordType::ClassWithMembersAndTypes;
            if (fresh->hasMemberTypes) {
                std::vector<BinaryType> binaryTypes;
                binaryTypes.reserve(static_cast<std::size_t>(memberCount));
                for (std::int32_t i = 0; i < memberCount; ++i) binaryTypes.push_back(ReadBinaryType());
                for (BinaryType binaryType : binaryTypes)
                    fresh->memberTypes.push_back(ReadAdditionalInfo(binaryType, in.Offset()));
            } else {
                fresh->memberTypes.assign(static_cast<std::size_t>(memberCount), MemberType::Object());
            }
            if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
                std::size_t libraryAt = in.Offset();
                fresh->library = Library(in.I32(), libraryAt);
            }
            layout = std::move(fresh);
        }
        layoutsById.emplace(id, layout);
        ClassObject& object = graph.NewClass(layout, nested && id < 0);
        Register(object, id, at);
        for (std::size_t i = 0; i < layout->memberNames.size(); ++i) {
            const MemberType& memberType = layout->memberTypes[i];
            if (memberType.binaryType == BinaryType::Primitive)
                object.SetValue(i, ReadPrimitive(in, memberType.primitive));
            else
                ReadValueRecord(object.MutableValue(i), depth, 1);
        }
        return &object;
    }

    ArrayObject* ReadArray(RecordType type, std::size_t at, int depth) {
        std::int32_t id = in.I32();
        BinaryArrayType arrayType = BinaryArrayType::Single;
        std::vector<std::int32_t> lengths;
        std::vector<std::int32_t> lowerBounds;
        MemberType elementType;
        if (type == RecordType::BinaryArray) {
            std::uint8_t shape = in.U8();
            if (shape > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
                in.Fail(at, fmt::format("invalid array type {0}", static_cast<int>(shape)));
            arrayType = static_cast<BinaryArrayType>(shape);
            std::int32_t rank = in.Count("array rank");
            if (rank < 1 || rank > kMaxRank) in.Fail(at, fmt::format("unsupported array rank {0}", rank));
            for (std::int32_t i = 0; i < rank; ++i) lengths.push_back(in.Count("array length"));
            bool offset = arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset ||
                          arrayType == BinaryArrayType::RectangularOffset;
            if (offset)
                for (std::int32_t i = 0; i < rank; ++i) lowerBounds.push_back(in.I32());
            elementType = ReadAdditionalInfo(ReadBinaryType(), in.Offset());
        } else {
            lengths.push_back(in.Count("array length"));
            if (type == RecordType::ArraySinglePrimitive) {
                elementType = ReadAdditionalInfo(BinaryType::Primitive, in.Offset());
            } else {
                elementType = type == RecordType::ArraySingleString ? MemberType::String() : MemberType::Object();
            }
        }
        std::size_t total = 1;
        for (std::int32_t length : lengths) {
            if (length != 0 && total > limits.maxValues / static_cast<std::size_t>(length))
                in.Fail(at, fmt::format("more than {0} values in the graph", limits.maxValues));
            total *= static_cast<std::size_t>(length);
        }
        bool primitive = elementType.binaryType == BinaryType::Primitive;
        if (primitive && total > in.Remaining() / MinEncodedSize(elementType.primitive))
            in.Fail(at, fmt::format("array of {0} elements exceeds the {1} bytes left", total, in.Remaining()));
        Charge(total, at);

        ArrayObject& array = graph.NewArray(elementType, arrayType, std::move(lengths), std::move(lowerBounds),
                                            std::vector<Value>(total));
        Register(array, id, at);
        auto& elements = array.MutableElements();
        if (primitive) {
            ReadPrimitives(in, elementType.primitive, elements);
        } else {
            for (std::size_t i = 0; i < total;) i += ReadValueRecord(&elements[i], depth, total - i);
        }
        return &array;
    }

    // Reads the record standing for one value into slot. Inside arrays a null
    // run may fill several slots; returns how many slots the record filled.
    std::size_t ReadValueRecord(Value* slot, int depth, std::size_t slotsLeft) {
        for (;;) {
            std::size_t at = in.Offset();
            auto type = static_cast<RecordType>(in.U8());
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    continue;
                case RecordType::ObjectNull:
                    return 1;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    std::size_t count = type == RecordType::ObjectNullMultiple256
                                            ? in.U8()
                                            : static_cast<std::size_t>(in.Count("null count"));
                    if (count == 0 || count > slotsLeft)
                        in.Fail(at, fmt::format("run of {0} nulls where {1} slots are left", count, slotsLeft));
                    return count;
                }
                case RecordType::MemberReference:
                    pending.push_back({slot, in.I32(), at});
                    return 1;
                case RecordType::MemberPrimitiveTyped: {
                    auto primitive = static_cast<PrimitiveType>(in.U8());
                    if (!IsValuePrimitive(primitive))
                        in.Fail(at, fmt::format("invalid primitive type {0}", static_cast<int>(primitive)));
                    *slot = ReadPrimitive(in, primitive);
                    return 1;
                }
                default:
                    if (!IsObjectRecord(type))
                        in.Fail(at, fmt::format("unexpected record type {0} where a value was expected",
                                                static_cast<int>(type)));
                    if (depth + 1 > limits.maxDepth)
                        in.Fail(at, fmt::format("records nested deeper than {0}", limits.maxDepth));
                    *slot = Value(ReadObjectRecord(type, at, depth + 1, true));
                    return 1;
            }
        }
    }

    void Resolve() {
        for (const PendingReference& reference : pending) {
            auto found = objectsById.find(reference.id);
            if (found == objectsById.end())
                in.Fail(reference.offset, fmt::format("reference to unknown object id {0}", reference.id));
            const ClassObject* target = found->second->AsClass();
            // Inline values have no identity of their own; a reference to one
            // could also close a loop the writer cannot lay out inline.
            if (target && target->IsValueType())
                in.Fail(reference.offset, fmt::format("reference to inline value id {0}", reference.id));
            *reference.slot = Value(found->second);
        }
    }

    ByteReader in;
    ReadLimits limits;
    Graph graph;
    std::unordered_map<std::int32_t, Object*> objectsById;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layoutsById;
    std::unordered_map<std::int32_t, std::string> libraries;
    std::vector<PendingReference> pending;
    std::size_t valueCount = 0;
};

}  // namespace

ReadResult Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    ReadResult result;
    if (bytes.size() > limits.maxBytes) {
        result.error = fmt::format("NRBF: input of {0} bytes exceeds the limit of {1}", bytes.size(), limits.maxBytes);
        return result;
    }
    try {
        Parser parser(bytes, limits);
        result.graph.emplace(parser.Run(result.endOffset));
    } catch (const ParseError& error) {
        result.graph.reset();
        result.errorOffset = error.offset;
        result.error = fmt::format("NRBF: {0} at offset {1}", error.what(), error.offset);
    } catch (const std::bad_alloc&) {
        result.graph.reset();
        result.error = "NRBF: out of memory while reading";
    }
    return result;
}

}  // namespace Engine::Nrbf
