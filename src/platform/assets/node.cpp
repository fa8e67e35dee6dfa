#include "platform/assets/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

struct Node::Data {
    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<NodeEntry> entries;
};

/// Assembles nodes from the parser's events, with anchors and `<<` merges.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string_view fileName) : file(std::make_shared<const std::string>(fileName)) {}

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override { Add(anchors[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& value) override {
        Node node = Make(Node::Kind::Scalar, mark);
        node.data->text = value;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        open.push_back({Make(Node::Kind::List, mark), anchor, {}, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        open.push_back({Make(Node::Kind::Map, mark), anchor, {}, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node root;

private:
    struct Container {
        Node node;
        YAML::anchor_t anchor;
        Node pendingKey;
        Node merged;
    };

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node(kind, {});
        node.data->file = file;
        node.data->line = mark.line + 1;
        return node;
    }

    void Close() {
        Container done = std::move(open.back());
        open.pop_back();
        for (const NodeEntry& entry : done.merged.Entries()) {
            if (!done.node.Has(entry.key.Text())) done.node.data->entries.push_back(entry);
        }
        Add(std::move(done.node), done.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Container& parent = open.back();
        if (parent.node.IsList()) {
            parent.node.data->items.push_back(std::move(node));
        } else if (!parent.pendingKey) {
            if (parent.node.Has(node.Text())) node.Fail(fmt::format("'{}' is given twice", node.Text()));
            parent.pendingKey = std::move(node);
        } else if (Node key = std::exchange(parent.pendingKey, {}); key.Text() == "<<") {
            parent.merged = std::move(node);
        } else {
            parent.node.data->entries.push_back({std::move(key), std::move(node)});
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Node> anchors;
};

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

Node SubstituteScalar(const Node& scalar, const Node& values) {
    const std::string_view text = scalar.Text();
    if (text.find('$') == std::string_view::npos) return scalar;
    if (text.front() == '$' && values.Has(text.substr(1))) return values[text.substr(1)];
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        while (text[at] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string_view name = text.substr(at + 1, end - at - 1);
        if (!name.empty() && values.Has(name)) {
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
    return Parse(text.str(), file.string());
}

Node Node::Parse(std::string_view text, std::string_view fileName) {
    std::istringstream stream{std::string(text)};
    NodeBuilder builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, failure.mark.line + 1, failure.msg));
    }
    return builder.root;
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

const Node& Node::operator[](std::string_view key) const {
    static const Node none;
    for (const NodeEntry& entry : Entries()) {
        if (entry.key.data->text == key) return entry.value;
    }
    return none;
}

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

Node::Data& Node::Edit(Kind kind) {
    if (IsNull()) *this = Node(kind, *this);
    if (Type() != kind) Fail(kind == Kind::List ? "expected a list" : "expected keys with values");
    if (data.use_count() > 1) data = std::make_shared<Data>(*data);
    return *data;
}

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
