#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Something wrong in a content file. The message starts with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct NodeEntry;

/// A value of a YAML content file (nothing, a scalar, a list or an ordered map) that remembers where it was written.
/// Copies are cheap and independent. Every wrong use throws a ContentError that points at the value.
class Node {
public:
    Node() = default;

    static Node ParseFile(const std::filesystem::path& file);
    static Node Parse(std::string_view text, std::string_view fileName);

    // Generated values take their file and line from `origin`.
    static Node Scalar(std::string text, const Node& origin = {});
    static Node Number(double value, const Node& origin = {});
    static Node List(std::vector<Node> items = {}, const Node& origin = {});
    static Node Map(const Node& origin = {});

    bool IsNull() const { return Type() == Kind::Null; }
    bool IsScalar() const { return Type() == Kind::Scalar; }
    bool IsList() const { return Type() == Kind::List; }
    bool IsMap() const { return Type() == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }

    const std::string& Text() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    bool IsNumber() const;

    /// Null counts as an empty list or map.
    std::span<const Node> Items() const;
    std::span<const NodeEntry> Entries() const;
    /// Null when the map has no such key.
    const Node& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    const Node& Require(std::string_view key) const;
    /// Fails on the first key that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    Node& Append(Node item);
    /// Replaces the key's value, or adds it at the end.
    Node& Set(std::string_view key, Node value);

    /// A copy with each `$name` of the map `values` filled in, in keys too. A scalar that is nothing but `$name`
    /// becomes that value, whatever its shape. A name ends at the first character that is no letter or digit.
    Node Substitute(const Node& values) const;

    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class NodeBuilder;
    enum class Kind { Null, Scalar, List, Map };
    struct Data;

    Node(Kind kind, const Node& origin);
    Kind Type() const;
    Data& Edit(Kind kind);

    std::shared_ptr<Data> data;
};

struct NodeEntry {
    Node key;
    Node value;
};
