/*
 * Fills declared fields from content nodes, and copies them between objects when a subtree is
 * cloned. ReadLayers sends each value through its field's `read` pointer, which ends in a
 * ReadSetting overload, ReadEnum, ReadPath or a nested Settings. Mismatches are reported through
 * Fail on the node concerned, and the code relies on that call not returning: Find and ReadEnum
 * have nothing to return after it.
 */
#include "platform/assets/settings.h"

#include <fmt/core.h>

#include <charconv>

namespace {

// Once this returns, callers may index the first `least` items unchecked; whether each is a number
// is left to Float().
std::span<const Node> Numbers(const Node& node, std::size_t least, std::size_t most, std::string_view shape) {
    if (!node.IsList() || node.Items().size() < least || node.Items().size() > most) {
        node.Fail(fmt::format("expected {}", shape));
    }
    return node.Items();
}

// `name` is a pointer to member, so one template lists both field keys and enum names: "clip,
// volume, loop".
template <class List, class Name>
std::string Listed(const List& list, const Name& name) {
    std::string text;
    for (const auto& item : list) text.append(text.empty() ? "" : ", ").append(item.*name);
    return text;
}

}  // namespace

void Settings::ReadLayers(std::span<const Node> layers, GameObject* owner) {
    // A null value neither overwrites the field nor counts as given, so a required key with a null
    // value is still reported as missing.
    const auto read = [owner](Field& field, const Node& value) {
        if (!value) return;
        field.read(value, field.value, owner);
        field.given = true;
    };
    for (const Node& layer : layers) {
        if (layer.IsMap()) {
            for (const NodeEntry& entry : layer.Entries()) read(Find(entry.key), entry.value);
        } else if (layer) {
            // The first declared field takes a bare value, so the order of the Add calls matters.
            if (fields.empty()) layer.Fail("this takes no settings");
            read(fields.front(), layer);
        }
    }
    // Checked only after the last layer, since any layer may supply a required field. The last
    // layer takes the blame, so there must be at least one.
    for (const Field& field : fields) {
        if (field.required && !field.given) layers.back().Fail(fmt::format("'{}' is missing", field.key));
    }
}

Settings::Field& Settings::Find(const Node& key) {
    for (Field& field : fields) {
        if (field.key == key.Text()) return field;
    }
    key.Fail(fmt::format("unknown key '{}' (known here: {})", key.Text(), Listed(fields, &Field::key)));
}

// Fields are paired by index and copied through untyped pointers, hence the need for the same
// Declare on both sides. Retargeting comes second, because freshly copied Refs still point into
// the source subtree.
void Settings::CopyFrom(const Settings& source, const Twins& twins) {
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].copy(fields[i].value, source.fields.at(i).value);
    if (!twins.empty()) Retarget(twins);
}

void Settings::Retarget(const Twins& twins) {
    for (Field& field : fields) field.retarget(field.value, twins);
}

void ReadSetting(const Node& node, bool& value) {
    value = node.Bool();
}
void ReadSetting(const Node& node, int& value) {
    value = node.Int();
}
void ReadSetting(const Node& node, std::uint8_t& value) {
    // Read as an int first, so that 256 is refused instead of wrapping to 0.
    const int number = node.Int();
    if (number < 0 || number > UINT8_MAX) node.Fail(fmt::format("expected a byte, from 0 to 255, not {}", number));
    value = static_cast<std::uint8_t>(number);
}
void ReadSetting(const Node& node, float& value) {
    value = node.Float();
}
void ReadSetting(const Node& node, double& value) {
    value = node.Float();
}
void ReadSetting(const Node& node, std::string& value) {
    value = node.Text();
}
void ReadSetting(const Node& node, Node& value) {
    value = node;
}

void ReadSetting(const Node& node, Vec2& value) {
    const auto numbers = Numbers(node, 2, 2, "[x, y]");
    value = {numbers[0].Float(), numbers[1].Float()};
}

void ReadSetting(const Node& node, Vec3& value) {
    const auto numbers = Numbers(node, 2, 3, "[x, y] or [x, y, z]");
    // The old z is read before the assignment: [3, 4] over (1, 1, 7) gives (3, 4, 7).
    value = {numbers[0].Float(), numbers[1].Float(), numbers.size() == 3 ? numbers[2].Float() : value.z};
}

void ReadSetting(const Node& node, Rect& value) {
    const auto numbers = Numbers(node, 4, 4, "[x, y, width, height]");
    value = {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
}

void ReadSetting(const Node& node, Color& value) {
    constexpr std::string_view kShape = "a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] from 0 to 1";
    if (!node.IsScalar()) {
        const auto numbers = Numbers(node, 3, 4, kShape);
        value = {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(),
                 numbers.size() == 4 ? numbers[3].Float() : 1};
        return;
    }
    const std::string& text = node.Text();
    // Alpha starts at 255, so the six-digit form is opaque.
    std::array<unsigned char, 4> bytes{0, 0, 0, 255};
    bool valid = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Pair i starts at character 2i + 1, after the '#'. "#ff8000" has pairs at 1, 3 and 5 and
    // gives 255, 128, 0, 255.
    for (std::size_t i = 0; valid && 2 * i + 1 < text.size(); ++i) {
        const char* pair = text.data() + 2 * i + 1;
        // Parsing must consume both characters; "1g" stops after one and is refused.
        valid = std::from_chars(pair, pair + 2, bytes[i], 16).ptr == pair + 2;
    }
    if (!valid) node.Fail(fmt::format("expected {}", kShape));
    value = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

int ReadEnum(const Node& node, const EnumTable& table) {
    if (const std::optional<int> value = table.ValueOf(node.Text())) return *value;
    // A number passes only if the table has a name for it.
    if (node.IsNumber() && !table.NameOf(node.Int()).empty()) return node.Int();
    node.Fail(fmt::format("'{}' is not one of: {}", node.Text(), Listed(table.Entries(), &EnumTable::Entry::name)));
}

GameObject& ReadPath(const Node& node, GameObject* owner) {
    // Without an owner every path fails, just as if the object did not exist.
    const Ref<GameObject> found = owner ? owner->FindPath(node.Text()) : nullptr;
    if (!found) node.Fail(fmt::format("no object at '{}'", node.Text()));
    return *found;
}
