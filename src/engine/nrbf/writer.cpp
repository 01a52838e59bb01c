/*
 * Serializes everything reachable from one root into a byte stream, breadth first. Run numbers the
 * root and queues it; writing an object gives each newly met one an id, writes a reference to it
 * and queues it for a later record of its own. Strings and unboxed value types are the exception,
 * written in place where they are first met. Ids, known libraries and already described class
 * layouts are kept for the whole run, so later records can point back to earlier ones. A library
 * record must be out before the record that names it, so libraries are ensured before a class or
 * array record begins.
 */
#include "engine/nrbf/writer.h"

#include "engine/nrbf/byte_writer.h"
#include "engine/nrbf/graph.h"
#include "engine/nrbf/primitive_codec.h"
#include "engine/object/programming_error.h"

#include <fmt/core.h>

#include <deque>
#include <limits>
#include <unordered_map>

namespace Engine::Nrbf {
namespace {

// Depth at which inline values are taken for a loop: the 257th nested level throws instead of
// exhausting the stack.
constexpr int kMaxInlineNesting = 256;

void Emit(ByteWriter& out, RecordType type) { out.U8(static_cast<std::uint8_t>(type)); }

bool IsOffsetArray(BinaryArrayType type) {
    return type == BinaryArrayType::SingleOffset || type == BinaryArrayType::JaggedOffset ||
           type == BinaryArrayType::RectangularOffset;
}

// Good for one Run only, since ids, libraries and layouts are not reset and the finished bytes are
// moved out.
class Emitter {
public:
    std::vector<std::uint8_t> Run(const Object& root) {
        std::int32_t rootId = NewId();
        // The root is registered before anything is written, so a member pointing back to it
        // becomes a reference to id 1.
        ids.emplace(&root, rootId);
        queue.push_back(&root);
        Emit(out, RecordType::SerializedStreamHeader);
        out.I32(rootId);
        out.I32(-1);  // no headers
        out.I32(1);
        out.I32(0);
        // WriteObject may append to the queue while this loop runs. An object enters the queue
        // only along with its entry in ids, so the lookup succeeds and each gets one record.
        while (!queue.empty()) {
            const Object* next = queue.front();
            queue.pop_front();
            WriteObject(*next, ids.at(next));
        }
        Emit(out, RecordType::MessageEnd);
        return std::move(out.Bytes());
    }

private:
    std::int32_t NewId() {
        // Checked before the increment, which would otherwise overflow a signed integer.
        if (lastId == std::numeric_limits<std::int32_t>::max()) throw Engine::ProgrammingError("graph has too many objects");
        return ++lastId;
    }

    // Emits a whole record when the library is new, so call it only between records, never after a
    // header has been started. An empty name means the core library and needs no record.
    void EnsureLibrary(const std::string& library) {
        if (library.empty() || libraryIds.contains(library)) return;
        std::int32_t id = NewId();
        libraryIds.emplace(library, id);
        Emit(out, RecordType::BinaryLibrary);
        out.I32(id);
        out.LengthPrefixedString(library);
    }

    static const std::string& LibraryOf(const Object& object) {
        // Static because the function returns a reference; strings end up here.
        static const std::string none;
        if (const ClassObject* instance = object.AsClass()) return instance->Library();
        if (const ArrayObject* array = object.AsArray()) return array->ElementType().Library();
        return none;
    }

    void WriteObject(const Object& object, std::int32_t id) {
        if (const ClassObject* instance = object.AsClass()) {
            WriteClass(*instance, id);
        } else if (const ArrayObject* array = object.AsArray()) {
            WriteArray(*array, id);
        } else {
            WriteString(*object.AsString(), id);
        }
    }

    void WriteString(const StringObject& text, std::int32_t id) {
        Emit(out, RecordType::BinaryObjectString);
        out.I32(id);
        out.LengthPrefixedString(text.Text());
    }

    // Writes what the binary type byte alone leaves open: a primitive code, or a class name with
    // its library id. The remaining types add nothing. The library lookup throws if EnsureLibrary
    // has not run for that name.
    void WriteAdditionalInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!IsValuePrimitive(type.primitive))
                    throw Engine::ProgrammingError(fmt::format("invalid primitive type {0} in member type",
                                                            static_cast<int>(type.primitive)));
                out.U8(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                out.LengthPrefixedString(type.className);
                break;
            case BinaryType::Class:
                out.LengthPrefixedString(type.className);
                out.I32(libraryIds.at(type.library));
                break;
            default:
                break;
        }
    }

    // The id is positive for a queued object and negative for one written inline; the record has
    // the same form either way.
    void WriteClass(const ClassObject& instance, std::int32_t id) {
        const ClassLayout& layout = *instance.Layout();
        EnsureLibrary(layout.library);
        // Libraries of member values come before the record, in member order.
        for (std::size_t i = 0; i < instance.MemberCount(); ++i) {
            const MemberType& type = layout.memberTypes[i];
            if (type.binaryType == BinaryType::Primitive || type.binaryType == BinaryType::String) continue;
            const Value& value = instance.ValueAt(i);
            // The value's actual library counts first, the declared one only for a null. If member
            // 0 is declared in A but holds an object from B, and member 1 is a null declared in C,
            // new libraries are numbered B, C, then A from the loop below.
            if (const Object* object = value.AsObject()) EnsureLibrary(LibraryOf(*object));
            else if (value.IsNull()) EnsureLibrary(type.library);
        }
        for (const MemberType& type : layout.memberTypes) EnsureLibrary(type.library);

        // The newline keeps name and library apart, so different pairs don't run together into one
        // key.
        std::string key = layout.name + '\n' + layout.library;
        auto written = layouts.find(key);
        // The name alone is not enough: the full layout is compared, and one that differs gets a
        // new header that replaces the remembered one.
        if (written != layouts.end() && *written->second.layout == layout) {
            Emit(out, RecordType::ClassWithId);
            out.I32(id);
            // Points to the object that carried the header. If object 3 described the class,
            // object 8 with the same layout writes 8 and then 3.
            out.I32(written->second.metadataId);
        } else {
            WriteClassHeader(layout, id);
            layouts.insert_or_assign(key, WrittenLayout{instance.Layout(), id});
        }
        for (std::size_t i = 0; i < instance.MemberCount(); ++i) {
            const MemberType& type = layout.memberTypes[i];
            // A declared primitive goes out as bare bytes, since the header already gave its type.
            // Without member types in the header, it takes a typed record instead.
            if (layout.hasMemberTypes && type.binaryType == BinaryType::Primitive)
                WritePrimitive(out, type.primitive, instance.ValueAt(i));
            else
                WriteValueRecord(instance.ValueAt(i), type.binaryType == BinaryType::Object);
        }
    }

    void WriteClassHeader(const ClassLayout& layout, std::int32_t id) {
        bool system = layout.IsSystemClass();
        if (layout.hasMemberTypes)
            Emit(out, system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        else
            Emit(out, system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
        out.I32(id);
        out.LengthPrefixedString(layout.name);
        out.I32(static_cast<std::int32_t>(layout.memberNames.size()));
        for (const std::string& name : layout.memberNames) out.LengthPrefixedString(name);
        if (layout.hasMemberTypes) {
            // Two passes are needed: all the type bytes come first, then all the additional
            // details.
            for (const MemberType& type : layout.memberTypes) out.U8(static_cast<std::uint8_t>(type.binaryType));
            for (const MemberType& type : layout.memberTypes) WriteAdditionalInfo(type);
        }
        if (!system) out.I32(libraryIds.at(layout.library));
    }

    // A member or element that is not an inline primitive. boxedSlot: the
    // slot is declared Object, so even a value type gets its own id.
    void WriteValueRecord(const Value& value, bool boxedSlot) {
        if (value.IsNull()) {
            Emit(out, RecordType::ObjectNull);
            return;
        }
        if (value.IsPrimitive()) {
            Emit(out, RecordType::MemberPrimitiveTyped);
            out.U8(static_cast<std::uint8_t>(value.PrimitiveKind()));
            WritePrimitive(out, value.PrimitiveKind(), value);
            return;
        }
        const Object& object = *value.AsObject();
        // Looked up by address, so two string objects with equal text are both written in full,
        // while the same object met again becomes a reference.
        auto known = ids.find(&object);
        if (known != ids.end()) {
            WriteReference(known->second);
            return;
        }
        if (const StringObject* text = object.AsString()) {
            std::int32_t id = NewId();
            ids.emplace(&object, id);
            WriteString(*text, id);
            return;
        }
        const ClassObject* instance = object.AsClass();
        // An inline value is not entered in ids, so meeting it again in an unboxed slot writes
        // another copy. A loop of such values would therefore never end without the depth check.
        if (instance && instance->IsValueType() && !boxedSlot) {
            if (++inlineNesting > kMaxInlineNesting)
                throw Engine::ProgrammingError("inline values nested too deep (a loop of value types?)");
            // The shared counter still advances: after id 6 the inline value gets -7 and the next
            // object 8.
            WriteClass(*instance, -NewId());
            --inlineNesting;
            return;
        }
        std::int32_t id = NewId();
        // Registered before its record exists, so cycles and repeated uses turn into references
        // and the object is queued once.
        ids.emplace(&object, id);
        queue.push_back(&object);
        WriteReference(id);
    }

    void WriteReference(std::int32_t id) {
        Emit(out, RecordType::MemberReference);
        out.I32(id);
    }

    void WriteArray(const ArrayObject& array, std::int32_t id) {
        const MemberType& elementType = array.ElementType();
        // Must precede the array record, whose element type may name this library by id.
        EnsureLibrary(elementType.Library());
        if (array.IsSingleDimension()) {
            auto length = static_cast<std::int32_t>(array.Size());
            switch (elementType.binaryType) {
                case BinaryType::Primitive:
                    Emit(out, RecordType::ArraySinglePrimitive);
                    out.I32(id);
                    out.I32(length);
                    WriteAdditionalInfo(elementType);
                    break;
                case BinaryType::String:
                case BinaryType::Object:
                    Emit(out, elementType.binaryType == BinaryType::String ? RecordType::ArraySingleString
                                                                           : RecordType::ArraySingleObject);
                    out.I32(id);
                    out.I32(length);
                    break;
                default:
                    // Other element types need their type spelled out, which the compact records
                    // have no place for.
                    WriteBinaryArrayHeader(array, id, BinaryArrayType::Single, {length}, {});
                    break;
            }
        } else {
            std::size_t total = 1;
            for (std::int32_t length : array.Lengths()) total *= static_cast<std::size_t>(length < 0 ? 0 : length);
            // Lengths {2, 3} require 6 elements. An empty list is refused separately, because its
            // product of 1 would match a one-element array.
            if (array.Lengths().empty() || total != array.Size())
                throw Engine::ProgrammingError("array lengths do not match its element count");
            if (IsOffsetArray(array.ArrayType()) && array.LowerBounds().size() != array.Lengths().size())
                throw Engine::ProgrammingError("array lower bounds do not match its rank");
            WriteBinaryArrayHeader(array, id, array.ArrayType(), array.Lengths(), array.LowerBounds());
        }
        WriteElements(array);
    }

    void WriteBinaryArrayHeader(const ArrayObject& array, std::int32_t id, BinaryArrayType arrayType,
                                const std::vector<std::int32_t>& lengths, const std::vector<std::int32_t>& bounds) {
        Emit(out, RecordType::BinaryArray);
        out.I32(id);
        out.U8(static_cast<std::uint8_t>(arrayType));
        out.I32(static_cast<std::int32_t>(lengths.size()));
        for (std::int32_t length : lengths) out.I32(length);
        if (IsOffsetArray(arrayType))
            for (std::int32_t bound : bounds) out.I32(bound);
        out.U8(static_cast<std::uint8_t>(array.ElementType().binaryType));
        WriteAdditionalInfo(array.ElementType());
    }

    void WriteElements(const ArrayObject& array) {
        const MemberType& elementType = array.ElementType();
        if (elementType.binaryType == BinaryType::Primitive) {
            // Primitive elements are packed with no record around each, so nulls have no encoding
            // here.
            for (const Value& element : array.Elements()) WritePrimitive(out, elementType.primitive, element);
            return;
        }
        // Nulls are held back until a non-null element or the end. For null, null, X, null this
        // gives a run of 2, X, then a single null.
        std::int32_t nullRun = 0;
        bool boxed = elementType.binaryType == BinaryType::Object;
        for (const Value& element : array.Elements()) {
            if (element.IsNull()) {
                ++nullRun;
                continue;
            }
            FlushNulls(nullRun);
            WriteValueRecord(element, boxed);
        }
        // Without this, trailing nulls would be lost and the array would come up short.
        FlushNulls(nullRun);
    }

    // Runs of nulls are written as one record, as the formatter does.
    void FlushNulls(std::int32_t& count) {
        if (count == 1) {
            Emit(out, RecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            // The count is one byte here, so 255 is the longest run; 256 moves to the four-byte
            // form below.
            Emit(out, RecordType::ObjectNullMultiple256);
            out.U8(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            Emit(out, RecordType::ObjectNullMultiple);
            out.I32(count);
        }
        // Resets the caller's counter, so the next run starts from zero.
        count = 0;
    }

    struct WrittenLayout {
        // Shared ownership keeps the layout alive for later comparisons.
        std::shared_ptr<const ClassLayout> layout;
        std::int32_t metadataId;
    };

    ByteWriter out;
    std::int32_t lastId = 0;
    int inlineNesting = 0;
    std::unordered_map<const Object*, std::int32_t> ids;
    std::unordered_map<std::string, std::int32_t> libraryIds;
    std::unordered_map<std::string, WrittenLayout> layouts;
    std::deque<const Object*> queue;
};

}  // namespace

// A fresh Emitter per call makes ids start at 1 each time.
std::vector<std::uint8_t> Write(const Object& root) { return Emitter().Run(root); }

std::vector<std::uint8_t> Write(const Graph& graph) {
    if (!graph.Root()) throw Engine::ProgrammingError("graph has no root");
    return Write(*graph.Root());
}

}  // namespace Engine::Nrbf
