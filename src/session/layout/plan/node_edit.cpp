/*
 * Builds changed copies of level settings, leaving the maps passed in as they are, and reads lists
 * whose outer brackets may be left out.
 */
#include "session/layout/plan/node_edit.h"

namespace {

template <class Keep>
Node Filtered(const Node& map, Keep keep) {
    Node kept = Node::Map(map);
    for (const NodeEntry& entry : map.Entries())
        if (keep(entry.key.Text())) kept.Set(entry.key.Text(), entry.value);
    return kept;
}

bool Lists(KeyList keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

std::span<const Node> OneOrMany(const Node& node, int depth) {
    if (node && !node.IsList()) return {&node, 1};
    // Only the first item decides. At depth 1, [4, 8] leads to the scalar 4 and is one value,
    // while [[4, 8], [6, 2]] leads to a list and is two.
    const Node* first = &node;
    for (int level = 0; level < depth && first->IsList() && !first->Items().empty(); ++level)
        first = &first->Items().front();
    return first->IsScalar() ? std::span(&node, 1) : node.Items();
}

Node Merged(const Node& base, const Node& changes, int depth) {
    if (depth == 0 || !base.IsMap() || !changes.IsMap()) return changes;
    Node merged = Node::Map(changes);
    for (const NodeEntry& entry : base.Entries()) {
        const std::string& key = entry.key.Text();
        // A key set to ~ passes neither test, which drops it. Laying {b: {c: 5}} over {b: {c: 2,
        // d: 3}} gives b as {c: 5} at depth 1, but {c: 5, d: 3} at depth 2.
        if (!changes.Has(key)) merged.Set(key, entry.value);
        if (changes[key]) merged.Set(key, Merged(entry.value, changes[key], depth - 1));
    }
    for (const NodeEntry& entry : changes.Entries())
        if (!base.Has(entry.key.Text())) merged.Set(entry.key.Text(), entry.value);
    return merged;
}

Node Without(const Node& map, KeyList keys) {
    return Filtered(map, [keys](std::string_view key) { return !Lists(keys, key); });
}

Node Only(const Node& map, KeyList keys) {
    return Filtered(map, [keys](std::string_view key) { return Lists(keys, key); });
}

Node PointNode(Vec2 point) {
    return Node::List({Node::Number(point.x), Node::Number(point.y)});
}
