/*
 * Turns YAML text into a tree of Node values and gives typed, checked access to it. NodeBuilder
 * pulls libyaml events one at a time; each finished scalar or container goes to its parent on the
 * open stack, and the outermost one becomes the root. A Node is a shared pointer to its Data, so
 * copying one shares the tree below it, and Edit takes a private copy of shared Data before a
 * change. Readers such as Int and Entries check the kind first and report through Fail, which puts
 * file and line in front.
 */
#include "platform/assets/node.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

// Only the field that fits the kind is filled: text for a scalar, items for a list, entries for a
// map. file stays null for a value made in code without an origin.
struct Node::Data {
    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<NodeEntry> entries;
};

/// Assembles nodes from the parser's events, with anchors and `<<` merges.
class NodeBuilder {
public:
    explicit NodeBuilder(std::string_view fileName) : file(std::make_shared<const std::string>(fileName)) {}

    /// The first document of `text`.
    Node Build(std::string_view text) {
        Parser parser(text);
        for (bool more = true; more;) {
            Event event(parser, *file);
            more = Take(event.event);
        }
        // Text without a document, such as an empty one, ends the stream at once and leaves root
        // null.
        return root;
    }

private:
    /// The parser, over text that outlives it.
    class Parser {
    public:
        explicit Parser(std::string_view text) : text(text) {
            yaml_parser_initialize(&parser);
            yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        }
        ~Parser() { yaml_parser_delete(&parser); }
        Parser(const Parser&) = delete;
        Parser& operator=(const Parser&) = delete;

        /// Bytes that are not text are found as they are read in, ahead of the mark, so only their offset tells.
        [[nodiscard]] std::size_t ProblemLine() const {
            if (parser.error != YAML_READER_ERROR) return parser.problem_mark.line + 1;
            const std::size_t end = std::min(parser.problem_offset, text.size());
            return 1 + static_cast<std::size_t>(
                           std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        }

        yaml_parser_t parser{};
        std::string_view text;
    };

    /// The parser's next event, which throws for broken text.
    class Event {
    public:
        Event(Parser& source, const std::string& fileName) {
            yaml_parser_t& parser = source.parser;
            if (yaml_parser_parse(&parser, &event) == 0) {
                throw ContentError(fmt::format("{}:{}: {}{}{}", fileName, source.ProblemLine(),
                                               parser.problem ? parser.problem : "cannot be read",
                                               parser.context ? " " : "", parser.context ? parser.context : ""));
            }
        }
        // Frees the strings that event points to, so Take copies what it keeps before the next
        // event is read.
        ~Event() { yaml_event_delete(&event); }
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;

        yaml_event_t event{};
    };

    // A list or map whose end has not been read yet. In a map, pendingKey holds a key until its
    // value arrives, and merged holds the value of << until Close applies it. Take fills the
    // members by position, so their order matters.
    struct Container {
        Node node;
        std::string anchor;
        Node pendingKey;
        Node merged;
    };

    /// Empty for none.
    static std::string Anchor(const yaml_char_t* name) {
        return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
    }

    static std::string_view Value(const yaml_event_t& event) {
        return {reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length};
    }

    /// An untagged plain scalar that YAML reads as nothing.
    static bool IsNull(const yaml_event_t& event) {
        // Quotes or a tag make it text: "null" in quotes is a scalar, while a key with nothing
        // after it gets null.
        if (event.data.scalar.tag || event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) return false;
        const std::string_view text = Value(event);
        return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
    }

    /// False after the first document.
    bool Take(const yaml_event_t& event) {
        const int line = static_cast<int>(event.start_mark.line) + 1;
        switch (event.type) {
            case YAML_SCALAR_EVENT: {
                Node node = Make(IsNull(event) ? Node::Kind::Null : Node::Kind::Scalar, line);
                if (node.IsScalar()) node.data->text = Value(event);
                Add(std::move(node), Anchor(event.data.scalar.anchor));
                return true;
            }
            case YAML_ALIAS_EVENT: {
                const auto known = anchors.find(Anchor(event.data.alias.anchor));
                // An anchor is known only once its node is complete, so an alias cannot refer to a
                // list or map that is still open, and no node contains itself.
                if (known == anchors.end()) {
                    throw ContentError(fmt::format("{}:{}: the referenced anchor is not defined", *file, line));
                }
                Add(known->second, {});
                return true;
            }
            case YAML_SEQUENCE_START_EVENT:
                CheckDepth(line);
                open.push_back({Make(Node::Kind::List, line), Anchor(event.data.sequence_start.anchor), {}, {}});
                return true;
            case YAML_MAPPING_START_EVENT:
                CheckDepth(line);
                open.push_back({Make(Node::Kind::Map, line), Anchor(event.data.mapping_start.anchor), {}, {}});
                return true;
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: Close(); return true;
            case YAML_DOCUMENT_END_EVENT:
            case YAML_STREAM_END_EVENT: return false;
            default: return true;
        }
    }

    /// Far deeper than any content goes, and shallow enough that taking the tree apart again stays on the stack.
    void CheckDepth(int line) const {
        constexpr std::size_t kDeepest = 256;
        // open counts the containers around the new one, so 256 may be open at once and the 257th
        // fails.
        if (open.size() >= kDeepest) {
            throw ContentError(
                fmt::format("{}:{}: lists and keys are nested more than {} deep", *file, line, kDeepest));
        }
    }

    Node Make(Node::Kind kind, int line) const {
        Node node(kind, {});
        node.data->file = file;
        node.data->line = line;
        return node;
    }

    void Close() {
        Container done = std::move(open.back());
        open.pop_back();
        // Merged keys go in last, and only where the map has none of its own: w: 3 merged with a
        // base of w: 1 and h: 2 gives w: 3 and h: 2, wherever the << stands. A null merge adds
        // nothing; a list or scalar fails.
        for (const NodeEntry& entry : done.merged.Entries()) {
            if (!done.node.Has(entry.key.Text())) done.node.data->entries.push_back(entry);
        }
        Add(std::move(done.node), done.anchor);
    }

    void Add(Node node, const std::string& anchor) {
        // The anchor shares its Data with the node in the tree, so a node has to be complete when
        // it gets here; NodeBuilder does not change it afterwards.
        if (!anchor.empty()) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Container& parent = open.back();
        if (parent.node.IsList()) {
            parent.node.data->items.push_back(std::move(node));
        } else if (!parent.pendingKey) {
            // Text fails for a key that is null, a list or a map. So every stored key is a scalar,
            // which operator[] and Has rely on, and an empty pendingKey means that a key comes
            // next.
            if (parent.node.Has(node.Text())) node.Fail(fmt::format("'{}' is given twice", node.Text()));
            parent.pendingKey = std::move(node);
        } else if (Node key = std::exchange(parent.pendingKey, {}); key.Text() == "<<") {
            // Kept aside rather than entered, so << does not show up among the entries.
            parent.merged = std::move(node);
        } else {
            parent.node.data->entries.push_back({std::move(key), std::move(node)});
        }
    }

    std::shared_ptr<const std::string> file;
    Node root;
    std::vector<Container> open;
    std::map<std::string, Node, std::less<>> anchors;
};

namespace {

// Accepts text only as a whole and only when it fits: as an int, 3.5 stops at the point and
// 99999999999 is out of range, so both fail. inf and nan parse as floats but are not finite.
// from_chars takes no leading plus, hence the strip.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Fills one scalar in a single pass; text that comes from a value is not searched for further
// names. With i as 3, "dot$i-$q" becomes "dot3-$q", since an unknown name stays as written.
Node SubstituteScalar(const Node& scalar, const Node& values) {
    const std::string_view text = scalar.Text();
    if (text.find('$') == std::string_view::npos) return scalar;
    // The value node itself is returned, with its own place, which lets a parameter stand for a
    // whole list or map.
    if (text.front() == '$' && values.Has(text.substr(1))) return values[text.substr(1)];
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        while (text[at] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view name = text.substr(at + 1, end - at - 1);
        if (!name.empty() && values.Has(name)) {
            // A null inside longer text makes the whole scalar null instead of leaving a gap;
            // Substitute then decides what becomes of the entry.
            if (!values[name]) return {};
            filled += values[name].Text();
        } else {
            filled += text.substr(at, end - at);
        }
        at = end;
    }
    return Node::Scalar(std::move(filled), scalar);
}

}  // namespace

Node::Node(Kind kind, const Node& origin) : data(std::make_shared<Data>()) {
    data->kind = kind;
    if (origin.data) {
        data->file = origin.data->file;
        data->line = origin.data->line;
    }
}

Node Node::ParseFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    // No content file is meant to be empty, so one that is has been cut short or wiped.
    Node root = Parse(text.str(), file.string());
    if (!root) throw ContentError(fmt::format("{}:1: holds nothing but blank lines and comments", file.string()));
    return root;
}

Node Node::Parse(std::string_view text, std::string_view fileName) {
    return NodeBuilder(fileName).Build(text);
}

Node Node::Scalar(std::string text, const Node& origin) {
    Node node(Kind::Scalar, origin);
    node.data->text = std::move(text);
    return node;
}

Node Node::Number(double value, const Node& origin) {
    return Scalar(fmt::format("{}", value), origin);
}

Node Node::List(std::vector<Node> items, const Node& origin) {
    Node node(Kind::List, origin);
    node.data->items = std::move(items);
    return node;
}

Node Node::Map(const Node& origin) {
    return {Kind::Map, origin};
}

Node::Kind Node::Type() const {
    return data ? data->kind : Kind::Null;
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return data->text;
}

int Node::Int() const {
    int value = 0;
    if (!ParseNumber(Text(), value)) Fail(fmt::format("expected a whole number, not '{}'", Text()));
    return value;
}

float Node::Float() const {
    float value = 0;
    if (!ParseNumber(Text(), value)) Fail(fmt::format("expected a number, not '{}'", Text()));
    return value;
}

bool Node::Bool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not '{}'", Text()));
    return Text() == "true";
}

bool Node::IsNumber() const {
    float value = 0;
    return IsScalar() && ParseNumber(Text(), value);
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return data->items;
}

std::span<const NodeEntry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected keys with values");
    return data->entries;
}

// Returns a reference into the map or to one static null node, so lookups can be chained through
// missing keys. A scalar or list fails in Entries.
const Node& Node::operator[](std::string_view key) const {
    static const Node none;
    for (const NodeEntry& entry : Entries()) {
        if (entry.key.data->text == key) return entry.value;
    }
    return none;
}

// True also for a key whose value is null, which operator[] cannot tell from a missing one.
bool Node::Has(std::string_view key) const {
    return std::ranges::any_of(Entries(), [key](const NodeEntry& entry) { return entry.key.data->text == key; });
}

const Node& Node::Require(std::string_view key) const {
    const Node& value = (*this)[key];
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const NodeEntry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end()) {
            entry.key.Fail(fmt::format("unknown key '{}'", entry.key.Text()));
        }
    }
}

// Gives the Data for a change. A null node first becomes an empty container at the same place.
// Shared Data is copied one level deep: the children stay shared until they are edited themselves.
// Without this, a change would show in other copies.
Node::Data& Node::Edit(Kind kind) {
    if (IsNull()) *this = Node(kind, *this);
    if (Type() != kind) Fail(kind == Kind::List ? "expected a list" : "expected keys with values");
    if (data.use_count() > 1) data = std::make_shared<Data>(*data);
    return *data;
}

// item is taken by value, so appending a node to itself shares its Data, makes Edit copy, and
// forms no cycle.
Node& Node::Append(Node item) {
    Edit(Kind::List).items.push_back(std::move(item));
    return *this;
}

Node& Node::Set(std::string_view key, Node value) {
    std::vector<NodeEntry>& entries = Edit(Kind::Map).entries;
    const auto found = std::ranges::find_if(entries, [key](const NodeEntry& entry) { return entry.key.Text() == key; });
    if (found != entries.end()) {
        found->value = std::move(value);
    } else {
        // The key takes the value's place in a file, or the map's when the value has none. It is
        // built before the value is moved, as a braced list is evaluated from left to right.
        entries.push_back({Scalar(std::string(key), value.data && value.data->file ? value : *this), std::move(value)});
    }
    return *this;
}

Node Node::Substitute(const Node& values) const {
    if (IsNull() || values.Entries().empty()) return *this;
    if (IsScalar()) return SubstituteScalar(*this, values);
    Node copy(Type(), *this);
    for (const Node& item : data->items) copy.data->items.push_back(item.Substitute(values));
    for (const NodeEntry& entry : data->entries) {
        const Node key = entry.key.Substitute(values);
        if (!key) continue;
        // A key that a parameter fills with nothing is as good as unwritten, unlike one written as `~`; but an
        // `if` has to stay, to say no.
        Node value = entry.value.Substitute(values);
        if (!value && entry.value && key.Text() != "if") continue;
        // The key is made anew at its written place, because a bare $name yields the parameter's
        // node, which points elsewhere.
        copy.data->entries.push_back({Scalar(key.Text(), entry.key), std::move(value)});
    }
    return copy;
}

std::string Node::Where() const {
    return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : std::string("(generated)");
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}
