#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "session/profile/nrbf/format.h"

namespace nrbf {

/// A member of an instance or an item of an array.
struct Value {
    enum class Kind { Null, Boolean, Int32, Reference };

    Kind kind = Kind::Null;
    std::int32_t number = 0;  // For a reference, the object's id.

    bool IsNull() const { return kind == Kind::Null; }
    bool AsBoolean() const;
    std::int32_t AsInt32() const;
};

/// A string, an array or an instance of a class, as plain data: reading never constructs what a stream names.
struct Object {
    enum class Kind { String, Array, Instance };

    /// A null value when the stream's class has no such member.
    Value operator[](std::string_view memberName) const;

    Kind kind = Kind::String;
    std::string text = {};
    std::shared_ptr<const ClassLayout> layout = {};
    std::vector<Value> values = {};
};

/// The objects of one stream. The stream is untrusted: the constructor and every accessor throw FormatError
/// on anything unexpected, and memory use is bounded by the size of the stream.
class Graph {
public:
    /// Refuses a stream that holds an instance of any class but those in `knownClasses`.
    Graph(std::string_view bytes, std::span<const ClassLayout* const> knownClasses);

    Value GetRoot() const { return {Value::Kind::Reference, rootId}; }
    const Object& GetInstance(Value reference, const ClassLayout& expectedClass) const;
    const std::vector<Value>& GetArray(Value reference) const;
    const std::string& GetString(Value reference) const;

private:
    class Reader;

    const Object& Resolve(Value reference, Object::Kind expectedKind) const;

    std::int32_t rootId = 0;
    std::map<std::int32_t, Object> objects;
};

}  // namespace nrbf
