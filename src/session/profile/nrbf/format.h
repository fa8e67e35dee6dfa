#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// The part of the published MS-NRBF object stream format that the profile needs: classes, strings,
/// one-dimensional arrays, booleans and 32-bit integers.
namespace nrbf {

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::uint8_t kSingleDimensionArray = 0;

/// The declared type of a member or of an array's items.
struct Type {
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className = {};
};

struct Member {
    std::string name;
    Type type;
};

struct ClassLayout {
    enum class Kind { Class, SystemClass, Enum };

    std::string name;
    Kind kind = Kind::Class;
    std::vector<Member> members = {};
};

/// The bytes are not a stream that we could have written.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nrbf
