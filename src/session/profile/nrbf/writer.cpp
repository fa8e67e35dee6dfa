/*
 * Turns a tree of nodes into one stream that Graph can read back. Write puts out the header and
 * the library, then works through a queue that starts with the root; writing an object appends the
 * larger objects it holds to that queue. The queue keeps pointers into the caller's tree, which
 * must stay unchanged until the call returns. Ids are given out when a value is first mentioned,
 * before its own record is written.
 */
#include "session/profile/nrbf/writer.h"

#include <map>
#include <queue>

namespace nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

/// Writes breadth first, as is usual for the format: strings and enums in place, other objects by reference
/// with their records following later.
class Writer {
public:
    std::string Write(const Node& root, std::string_view library) {
        Tag(RecordType::StreamHeader);
        for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int32(field);
        Tag(RecordType::Library);
        Int32(kLibraryId);
        Text(library);

        // The root has to be an instance or an array, because anything that is not an array is
        // written as an instance. The entry is popped after its children have been queued.
        for (pending.push({kRootId, &root}); !pending.empty(); pending.pop()) {
            const auto [id, node] = pending.front();
            node->kind == Node::Kind::Array ? Array(id, *node) : Instance(id, *node);
        }
        Tag(RecordType::MessageEnd);
        // Gives the buffer away, so a Writer serves for one stream.
        return std::move(bytes);
    }

private:
    template <typename Byte>
    void Tag(Byte value) {
        bytes.push_back(static_cast<char>(value));
    }

    // Unsigned, so that negative numbers shift as plain bits: -1 becomes FF FF FF FF. Tag keeps
    // the low byte of each shift.
    void Int32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Tag(value >> shift);
    }

    // 300 becomes AC 02: the low seven bits with the top bit set, then the rest. An empty text is
    // a single zero byte.
    void Text(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Tag(length | 0x80);
        Tag(length);
        bytes += text;
    }

    void TypeDetails(const Type& type) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray) Tag(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) Text(type.className);
        if (type.kind == BinaryType::Class) Int32(kLibraryId);
    }

    void ClassHeader(std::int32_t id, const ClassLayout& layout) {
        // Classes are told apart by name, so two layouts of the same name must have the same
        // members. If the first instance has id 3, one with id 7 is written as the tag, 7 and 3,
        // with no description.
        const auto [first, isNew] = firstInstances.try_emplace(layout.name, id);
        if (!isNew) {
            Tag(RecordType::ClassWithId);
            Int32(id);
            Int32(first->second);
            return;
        }
        const bool isSystem = layout.kind == ClassLayout::Kind::SystemClass;
        Tag(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        Text(layout.name);
        Int32(layout.members.size());
        // Names, tags and details go out in three passes, the order in which ReadLayout takes
        // them.
        for (const Member& member : layout.members) Text(member.name);
        for (const Member& member : layout.members) Tag(member.type.kind);
        for (const Member& member : layout.members) TypeDetails(member.type);
        if (!isSystem) Int32(kLibraryId);
    }

    void Instance(std::int32_t id, const Node& node) {
        ClassHeader(id, *node.layout);
        for (std::size_t i = 0; i < node.layout->members.size(); ++i) {
            // Values are matched to members by position, and at() throws if there are too few.
            Value(node.layout->members[i].type, node.children.at(i));
        }
    }

    void Array(std::int32_t id, const Node& node) {
        const bool ofPrimitives = node.itemType.kind == BinaryType::Primitive;
        Tag(ofPrimitives ? RecordType::ArraySinglePrimitive : RecordType::BinaryArray);
        Int32(id);
        if (!ofPrimitives) {
            Tag(kSingleDimensionArray);
            Int32(1);  // The rank.
        }
        Int32(node.children.size());
        if (!ofPrimitives) Tag(node.itemType.kind);
        TypeDetails(node.itemType);
        for (const Node& item : node.children) Value(node.itemType, item);
    }

    void Value(const Type& type, const Node& node) {
        if (node.kind == Node::Kind::Primitive) {
            // The declared type decides the width, one byte or four; a primitive takes no id.
            type.primitive == PrimitiveType::Boolean ? Tag(node.number != 0) : Int32(node.number);
            return;
        }
        // For a root holding a string, an enum and an array, the ids are 3, -4 and 5, and the
        // array's record follows the root's.
        const std::int32_t id = ++lastId;
        if (node.kind == Node::Kind::String) {
            Tag(RecordType::ObjectString);
            Int32(id);
            Text(node.text);
        } else if (node.layout && node.layout->kind == ClassLayout::Kind::Enum) {
            Instance(-id, node);  // A negative id marks a value that nothing refers to.
        } else {
            Tag(RecordType::MemberReference);
            Int32(id);
            pending.push({id, &node});
        }
    }

    std::string bytes;
    // The root and the library hold ids 1 and 2, so the first one given out is 3.
    std::int32_t lastId = kLibraryId;
    std::queue<std::pair<std::int32_t, const Node*>> pending;
    std::map<std::string, std::int32_t> firstInstances;
};

}  // namespace

std::string Write(const Node& root, std::string_view library) {
    return Writer().Write(root, library);
}

}  // namespace nrbf
