/*
 * Parses a stream in one forward pass into a flat map from object id to plain data, which the
 * accessors of Graph then query. Reader takes bytes from the front of the input, and each record
 * it completes goes into the map; nested objects are stored there too, with a reference left in
 * their place. References may point forward, so they are checked once the whole stream has been
 * read. Any failed check throws out of the Graph constructor, so a partly read graph never reaches
 * a caller.
 */
#include "session/profile/nrbf/reader.h"

#include <algorithm>
#include <set>

namespace nrbf {
namespace {

// ReadObject and ReadValue call each other for nested objects, so this limit also bounds the use
// of the call stack.
constexpr int kMaxNesting = 16;
constexpr int kMaxMembers = 32;
constexpr int kMaxArrayLength = 4096;
// Runs of nulls cost a few bytes each, so the length of the stream alone does not bound the values held.
constexpr int kMaxValues = 1 << 18;
// Four bytes of seven bits each.
constexpr int kMaxLengthPrefixBits = 28;

void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

}  // namespace

class Graph::Reader {
public:
    Reader(Graph& graph, std::string_view bytes, std::span<const ClassLayout* const> knownClasses)
        : graph(graph), rest(bytes), knownClasses(knownClasses) {}

    void ReadStream() {
        Require(Tag<RecordType>() == RecordType::StreamHeader, "no stream header");
        // Not checked against the objects here. An id that matches none makes the accessors throw
        // when the root is used.
        graph.rootId = Int32();
        Int32();  // The id of the remoting headers, which a stored graph does not have.
        // The order matters: each call consumes four bytes, and && reads the major version before
        // the minor one.
        Require(Int32() == kMajorVersion && Int32() == kMinorVersion, "unknown stream version");

        for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
        Require(rest.empty(), "bytes after the end of the stream");
        // Has to wait until the end, since a member may refer to an object whose record comes
        // later.
        for (const auto& [id, object] : graph.objects) {
            for (const Value& value : object.values) {
                Require(value.kind != Value::Kind::Reference || graph.objects.contains(value.number),
                        "a reference to a missing object");
            }
        }
    }

private:
    // The one place where input is consumed, and so the one place that checks for its end. The
    // view points into the caller's bytes; Text copies what has to outlive them.
    std::string_view Take(std::size_t count) {
        Require(count <= rest.size(), "the stream ends early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <typename Byte = std::uint8_t>
    Byte Tag() {
        // Going through an unsigned byte keeps values from 0x80 up from turning negative where
        // char is signed.
        return static_cast<Byte>(static_cast<std::uint8_t>(Take(1).front()));
    }

    // Lowest byte first: 2C 01 00 00 gives 0x2C + (1 << 8) = 300. The bits are gathered unsigned,
    // so that the top byte can set the sign without overflowing a shift.
    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Tag()} << shift;
        return static_cast<std::int32_t>(value);
    }

    // The limit is checked before the caller sizes a vector with the result, and a negative count
    // is refused.
    int Count(int limit) {
        const std::int32_t count = Int32();
        Require(count >= 0 && count <= limit, "a count is out of range");
        return count;
    }

    // The length comes first, seven bits to a byte and the lowest bits first; a set top bit means
    // that more follow. AC 02 gives 0x2C + (2 << 7) = 300. A fifth length byte is refused, and
    // Take compares the length with what is left before the text is copied.
    std::string Text() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            Require(shift < kMaxLengthPrefixBits, "a text is too long");
            const std::uint8_t part = Tag();
            length |= std::size_t{part & 0x7Fu} << shift;
            if (part < 0x80) return std::string(Take(length));
        }
    }

    void LibraryReference() { Require(libraries.contains(Int32()), "a reference to a missing library"); }

    /// A library may be declared in front of any record.
    RecordType NextRecord() {
        auto record = Tag<RecordType>();
        for (; record == RecordType::Library; record = Tag<RecordType>()) {
            libraries.insert(Int32());
            Text();
        }
        return record;
    }

    // Reads the details that follow a type tag; a plain string has none. The tag may hold any
    // byte, so values outside the enum fall through the switch to the throw.
    Type ReadType(BinaryType kind) {
        Type type{.kind = kind};
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = Tag<PrimitiveType>();
                Require(type.primitive == PrimitiveType::Boolean || type.primitive == PrimitiveType::Int32,
                        "an unsupported primitive type");
                return type;
            case BinaryType::Class:
            case BinaryType::SystemClass:
                type.className = Text();
                if (kind == BinaryType::Class) LibraryReference();
                return type;
            case BinaryType::String: return type;
        }
        throw FormatError("an unsupported member type");
    }

    std::shared_ptr<const ClassLayout> ReadLayout(std::int32_t id, RecordType record) {
        if (record == RecordType::ClassWithId) {
            // This number is the id of an earlier instance, whose layout is reused. Layouts are
            // therefore keyed by instance and not by class name.
            const auto found = layouts.find(Int32());
            Require(found != layouts.end(), "a reference to a missing class");
            return found->second;
        }
        auto layout = std::make_shared<ClassLayout>();
        layout->name = Text();
        // Just the name is compared. The members are taken as the stream declares them, and one
        // that is absent shows up later as a null value.
        Require(std::any_of(knownClasses.begin(), knownClasses.end(),
                            [&](const ClassLayout* known) { return known->name == layout->name; }),
                "an unknown class");
        layout->members.resize(Count(kMaxMembers));
        for (Member& member : layout->members) member.name = Text();
        // All the tags are stored before the first detail, so this loop and the next cannot be
        // merged.
        for (Member& member : layout->members) member.type.kind = Tag<BinaryType>();
        for (Member& member : layout->members) member.type = ReadType(member.type.kind);
        if (record == RecordType::ClassWithMembersAndTypes) LibraryReference();
        // Registered before the member values are read, so an object nested in this one can
        // already reuse the layout.
        return layouts[id] = layout;
    }

    std::vector<Value> ReadItems(RecordType record, int depth) {
        const bool ofPrimitives = record == RecordType::ArraySinglePrimitive;
        if (!ofPrimitives) Require(Tag() == kSingleDimensionArray && Int32() == 1, "an unsupported array shape");
        const int length = Count(kMaxArrayLength);
        // An array of primitives has no type tag, just the primitive type itself.
        const Type itemType = ReadType(ofPrimitives ? BinaryType::Primitive : Tag<BinaryType>());

        std::vector<Value> items(length);
        for (int i = 0; i < length;) {
            if (itemType.kind == BinaryType::Primitive) {
                // Primitives are packed without a record tag in front of each.
                items[i++] = ReadPrimitive(itemType.primitive);
                continue;
            }
            const RecordType item = NextRecord();
            if (item == RecordType::ObjectNullMultiple256) {
                // Items start out null, so a run of nulls just moves the index on. With length 5
                // and i at 3, a run of 3 gives 6 and is refused below, before anything is written
                // there.
                i += Tag();
            } else if (item == RecordType::ObjectNullMultiple) {
                i += Count(length);
            } else {
                items[i++] = ReadValue(item, depth);
            }
            Require(i <= length, "more items than the array holds");
        }
        return items;
    }

    Value ReadPrimitive(PrimitiveType type) {
        if (type == PrimitiveType::Int32) return {Value::Kind::Int32, Int32()};
        const std::uint8_t flag = Tag();
        Require(flag <= 1, "a boolean is neither true nor false");
        return {Value::Kind::Boolean, flag};
    }

    Value ReadValue(RecordType record, int depth) {
        if (record == RecordType::ObjectNull) return {};
        // A nested object is stored in the graph under its own id, so it and a plain reference
        // look the same to the accessors.
        return {Value::Kind::Reference,
                record == RecordType::MemberReference ? Int32() : ReadObject(record, depth + 1)};
    }

    std::int32_t ReadObject(RecordType record, int depth) {
        Require(depth <= kMaxNesting, "objects are nested too deeply");
        const std::int32_t id = Int32();
        Object object;
        switch (record) {
            case RecordType::ObjectString: object.text = Text(); break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
                object.kind = Object::Kind::Array;
                object.values = ReadItems(record, depth);
                break;
            case RecordType::ClassWithId:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
                object.kind = Object::Kind::Instance;
                object.layout = ReadLayout(id, record);
                for (const Member& member : object.layout->members) {
                    object.values.push_back(member.type.kind == BinaryType::Primitive
                                                ? ReadPrimitive(member.type.primitive)
                                                : ReadValue(NextRecord(), depth));
                }
                break;
            default: throw FormatError("an unsupported record");
        }
        // The extra one counts the object itself. An array of 4096 nulls counts as 4097, so 63 of
        // them fit within 1 << 18 and the 64th is refused.
        valueCount += object.values.size() + 1;
        Require(valueCount <= kMaxValues, "too many values");
        // Without this check, which object a reference means would depend on their order in the
        // stream.
        Require(graph.objects.emplace(id, std::move(object)).second, "two objects share an id");
        return id;
    }

    Graph& graph;
    std::string_view rest;
    std::span<const ClassLayout* const> knownClasses;
    std::set<std::int32_t> libraries;
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts;
    std::size_t valueCount = 0;
};

bool Value::AsBoolean() const {
    Require(kind == Kind::Boolean, "a boolean is missing");
    return number != 0;
}

std::int32_t Value::AsInt32() const {
    Require(kind == Kind::Int32, "a number is missing");
    return number;
}

// For instances, whose values run parallel to the members of the layout. An array has values but
// no layout, so it must not be asked by name.
Value Object::operator[](std::string_view memberName) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (layout->members[i].name == memberName) return values[i];
    }
    return {};
}

Graph::Graph(std::string_view bytes, std::span<const ClassLayout* const> knownClasses) {
    Reader(*this, bytes, knownClasses).ReadStream();
}

// The result refers into the graph and is valid only as long as the graph is.
const Object& Graph::GetInstance(Value reference, const ClassLayout& expectedClass) const {
    const Object& object = Resolve(reference, Object::Kind::Instance);
    Require(object.layout->name == expectedClass.name, "an object is of the wrong class");
    return object;
}

const std::vector<Value>& Graph::GetArray(Value reference) const {
    return Resolve(reference, Object::Kind::Array).values;
}

const std::string& Graph::GetString(Value reference) const {
    return Resolve(reference, Object::Kind::String).text;
}

const Object& Graph::Resolve(Value reference, Object::Kind expectedKind) const {
    const auto found = objects.find(reference.number);
    // The kind is tested as well as the id, so a plain number 3 does not pass for a reference to
    // object 3.
    Require(reference.kind == Value::Kind::Reference && found != objects.end(), "an object is missing");
    Require(found->second.kind == expectedKind, "an object is of the wrong kind");
    return found->second;
}

}  // namespace nrbf
