#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/content_name.h"
#include "platform/assets/node.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/scene/game_object.h"

/// For each object and component of a subtree that is being copied, its copy.
using Twins = std::unordered_map<const Tracked*, Tracked*>;

/// The fields of a component, task or record that content may set. One declaration serves loading, cloning and
/// checking:
///
///     void Door::Declare(Settings& settings) {
///         settings.Require("panel", panel);
///         settings.Add("openFrames", openFrames);
///     }
///
/// A field may be a bool, int, byte (std::uint8_t, 0 to 255), float, string, Vec2, Vec3, Rect, Color ("#rrggbb[aa]"
/// or a list), NAMED_ENUM, ContentName or Node; a Ref to an object or component of the same file, written as a path
/// ("Child/Part", "../Sibling", ".", "/FromTheTop"); a record with its own Declare; a vector, array, optional or
/// string map of these; or any type with an overload `void ReadSetting(const Node&, T&)`. A value that is not a map
/// sets the first field.
class Settings {
public:
    template <class T>
    void Add(std::string_view key, T& field);
    template <class T>
    void Require(std::string_view key, T& field) {
        Add(key, field);
        fields.back().required = true;
    }

    /// `owner` is where paths start; settings without Refs need none.
    void Read(const Node& node, GameObject* owner = nullptr) { ReadLayers({&node, 1}, owner); }
    /// Later layers override earlier ones.
    void ReadLayers(std::span<const Node> layers, GameObject* owner);
    /// `source` must come from the same Declare.
    void CopyFrom(const Settings& source, const Twins& twins = {});
    /// Points every Ref that has a twin at it.
    void Retarget(const Twins& twins);

private:
    struct Field {
        std::string_view key;
        void* value;
        void (*read)(const Node&, void* value, GameObject* owner);
        void (*copy)(void* to, const void* from);
        void (*retarget)(void* value, const Twins&);
        bool required = false;
        bool given = false;
    };

    Field& Find(const Node& key);

    std::vector<Field> fields;
};

void ReadSetting(const Node& node, bool& value);
void ReadSetting(const Node& node, int& value);
void ReadSetting(const Node& node, std::uint8_t& value);
void ReadSetting(const Node& node, float& value);
void ReadSetting(const Node& node, double& value);
void ReadSetting(const Node& node, std::string& value);
void ReadSetting(const Node& node, Node& value);
void ReadSetting(const Node& node, Vec2& value);
/// Two numbers leave z as it is.
void ReadSetting(const Node& node, Vec3& value);
void ReadSetting(const Node& node, Rect& value);
void ReadSetting(const Node& node, Color& value);
int ReadEnum(const Node& node, const EnumTable& table);
GameObject& ReadPath(const Node& node, GameObject* owner);

template <NamedEnum E>
void ReadSetting(const Node& node, E& value) {
    value = static_cast<E>(ReadEnum(node, EnumTableOf(value)));
}

template <NameKind kind>
void ReadSetting(const Node& node, ContentName<kind>& value) {
    value = ContentName<kind>(Service<ContentNames>().Check(kind, node));
}

/// How Settings reads one type of field, and finds the Refs in it.
template <class T>
struct SettingType {
    static constexpr bool kIsRecord = requires(T value, Settings settings) { value.Declare(settings); };

    static void Read(const Node& node, T& value, [[maybe_unused]] GameObject* owner) {
        if constexpr (requires { ReadSetting(node, value); }) {
            ReadSetting(node, value);
        } else {
            static_assert(kIsRecord, "a setting needs a ReadSetting overload or a Declare operation");
            Settings settings;
            value.Declare(settings);
            settings.Read(node, owner);
        }
    }
    static void Retarget([[maybe_unused]] T& value, [[maybe_unused]] const Twins& twins) {
        if constexpr (kIsRecord) {
            Settings settings;
            value.Declare(settings);
            settings.Retarget(twins);
        }
    }
};

template <class T>
struct SettingType<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, GameObject* owner) {
        if constexpr (std::is_same_v<T, GameObject>) {
            value = ReadPath(node, owner);
        } else {
            value = ReadPath(node, owner).template GetComponent<T>();
            if (!value) node.Fail("'" + node.Text() + "' lacks the component that is needed here");
        }
    }
    static void Retarget(Ref<T>& value, const Twins& twins) {
        if (const auto twin = twins.find(value.Get()); twin != twins.end()) value = static_cast<T*>(twin->second);
    }
};

/// A lone scalar is a list of one.
template <class T>
struct SettingType<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& list, GameObject* owner) {
        list.clear();
        for (const Node& item : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
            T value{};
            SettingType<T>::Read(item, value, owner);
            list.push_back(std::move(value));
        }
    }
    static void Retarget([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] const Twins& twins) {
        if constexpr (std::is_class_v<T>) {
            for (T& value : list) SettingType<T>::Retarget(value, twins);
        }
    }
};

template <class T, std::size_t size>
struct SettingType<std::array<T, size>> {
    static void Read(const Node& node, std::array<T, size>& list, GameObject* owner) {
        if (node.Items().size() != size) node.Fail("expected a list of " + std::to_string(size));
        for (std::size_t i = 0; i < size; ++i) SettingType<T>::Read(node.Items()[i], list[i], owner);
    }
    static void Retarget(std::array<T, size>& list, const Twins& twins) {
        for (T& value : list) SettingType<T>::Retarget(value, twins);
    }
};

template <class T>
struct SettingType<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, GameObject* owner) {
        SettingType<T>::Read(node, value ? *value : value.emplace(), owner);
    }
    static void Retarget(std::optional<T>& value, const Twins& twins) {
        if (value) SettingType<T>::Retarget(*value, twins);
    }
};

template <class T, class Order>
struct SettingType<std::map<std::string, T, Order>> {
    static void Read(const Node& node, std::map<std::string, T, Order>& map, GameObject* owner) {
        for (const NodeEntry& entry : node.Entries()) SettingType<T>::Read(entry.value, map[entry.key.Text()], owner);
    }
    static void Retarget(std::map<std::string, T, Order>& map, const Twins& twins) {
        for (auto& entry : map) SettingType<T>::Retarget(entry.second, twins);
    }
};

template <class T>
void Settings::Add(std::string_view key, T& field) {
    fields.push_back(
        {key, &field,
         [](const Node& node, void* value, GameObject* owner) {
             SettingType<T>::Read(node, *static_cast<T*>(value), owner);
         },
         [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
         [](void* value, const Twins& twins) { SettingType<T>::Retarget(*static_cast<T*>(value), twins); }});
}

/// Reads one value of any type that a setting may have; `fallback` when the node is null.
template <class T>
T ReadAs(const Node& node, T fallback = T{}) {
    if (node) SettingType<T>::Read(node, fallback, nullptr);
    return fallback;
}
