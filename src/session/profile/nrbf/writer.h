#pragma once

#include <string_view>

#include "session/profile/nrbf/format.h"

namespace nrbf {

/// A value to be written, with everything that it holds.
struct Node {
    enum class Kind { Primitive, String, Instance, Array };

    static Node Number(std::int32_t number) { return {.kind = Kind::Primitive, .number = number}; }
    static Node String(std::string text) { return {.kind = Kind::String, .text = std::move(text)}; }
    /// `values` follow the order of the layout's members. The layout must outlive the node.
    static Node Instance(const ClassLayout& layout, std::vector<Node> values) {
        return {.kind = Kind::Instance, .layout = &layout, .children = std::move(values)};
    }
    static Node Array(Type itemType, std::vector<Node> items) {
        return {.kind = Kind::Array, .itemType = std::move(itemType), .children = std::move(items)};
    }

    Kind kind;
    std::int32_t number = 0;
    std::string text = {};
    const ClassLayout* layout = nullptr;
    Type itemType = {};
    std::vector<Node> children = {};
};

/// The whole stream for one object graph, whose non-system classes all belong to `library`.
std::string Write(const Node& root, std::string_view library);

}  // namespace nrbf
