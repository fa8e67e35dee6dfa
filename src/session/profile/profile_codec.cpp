/*
 * Turns a PlayerProfile into an MS-NRBF object graph and back. The constant layouts name the
 * stored classes and their members, and both directions work from them: Encode builds a tree of
 * nodes and hands it to nrbf::Write, while Decode parses the bytes into a Graph and looks members
 * up by name. Lists and enums have a helper for each direction, and the two have to mirror each
 * other. A value that does not fit throws, so the caller never gets a half-read profile.
 */
#include "session/profile/profile_codec.h"

#include <fmt/format.h>

#include <array>

#include "session/profile/nrbf/reader.h"
#include "session/profile/nrbf/writer.h"

using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::Graph;
using nrbf::Node;
using nrbf::Type;
using nrbf::Value;

namespace {

// Every name in this file is written into saved profiles: changing one makes those unreadable.
constexpr std::string_view kLibrary = "QuietRecall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemInt32 =
    "System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

const Type kInt32;
const Type kBoolean{.primitive = nrbf::PrimitiveType::Boolean};
const Type kString{.kind = BinaryType::String};

// Describes a member that holds an object of the layout's class. Only a SystemClass layout, here
// the lists, gets the system kind; enums count as ordinary classes.
Type TypeOf(const ClassLayout& layout) {
    const bool isSystem = layout.kind == ClassLayout::Kind::SystemClass;
    return {.kind = isSystem ? BinaryType::SystemClass : BinaryType::Class, .className = layout.name};
}

// An enum is stored as an object with one number in it, under the member name that DecodeEnum
// reads back.
ClassLayout EnumLayout(std::string name) {
    return {std::move(name), ClassLayout::Kind::Enum, {{"value__", kInt32}}};
}

/// The format's standard list class: an array with room to spare, and how much of it is in use.
struct ListLayout : ClassLayout {
    // Derives the stored names from the item type. For play modes the inner brackets hold PlayMode
    // and kLibrary, and the array type is PlayMode[]; for numbers they hold kSystemInt32, and the
    // array is a primitive one without a class name.
    explicit ListLayout(const Type& itemType) : itemType(itemType) {
        const bool ofNumbers = itemType.kind == BinaryType::Primitive;
        name = fmt::format("System.Collections.Generic.List`1[[{}]]",
                           ofNumbers ? std::string(kSystemInt32) : fmt::format("{}, {}", itemType.className, kLibrary));
        kind = Kind::SystemClass;
        const Type arrayType = ofNumbers ? Type{.kind = BinaryType::PrimitiveArray}
                                         : Type{.kind = BinaryType::Class, .className = itemType.className + "[]"};
        members = {{"_items", arrayType}, {"_size", kInt32}, {"_version", kInt32}};
    }

    Type itemType;
};

// The order of these constants matters: they are built from top to bottom, and TypeOf copies a
// layout's name, so a layout has to stand above those that refer to it. A list moved above its
// item class would read a name that is not there yet.
const ClassLayout kSceneCode = EnumLayout("SceneCode");
const ClassLayout kPlayMode = EnumLayout("PlayMode");
const ClassLayout kActionKind = EnumLayout("ActionKind");
const ListLayout kModeList(TypeOf(kPlayMode));
// EncodeRecord matches its values to these members by position, so a member added or moved here
// has to be added or moved there too. DecodeRecord goes by name. The same holds for kProfile with
// Encode and Decode.
const ClassLayout kLevelRecord{.name = "LevelRecord",
                               .members = {{"Id", kInt32},
                                           {"SceneCode", TypeOf(kSceneCode)},
                                           {"Unlocked", kBoolean},
                                           {"Name", kString},
                                           {"BestScore", kInt32},
                                           {"BestTime", kInt32},
                                           {"Modes", TypeOf(kModeList)},
                                           {"CompletedModes", TypeOf(kModeList)}}};
const ClassLayout kActionUnlock{.name = "ActionUnlock",
                                .members = {{"ActionId", TypeOf(kActionKind)}, {"Unlocked", kBoolean}}};
const ClassLayout kPlayModeEntry{.name = "PlayModeEntry",
                                 .members = {{"Mode", TypeOf(kPlayMode)}, {"Unlocked", kBoolean}}};
const ListLayout kNumberList(kInt32);
const ListLayout kRecordList(TypeOf(kLevelRecord));
const ListLayout kActionList(TypeOf(kActionUnlock));
const ListLayout kModeEntryList(TypeOf(kPlayModeEntry));
const ClassLayout kProfile{.name = "PlayerProfile",
                           .members = {{"SelectedLevel", kInt32},
                                       {"CurrentLevel", kInt32},
                                       {"Values", TypeOf(kNumberList)},
                                       {"Levels", TypeOf(kRecordList)},
                                       {"ActionUnlocks", TypeOf(kActionList)},
                                       {"PlayModes", TypeOf(kModeEntryList)},
                                       {"UpgradeStage", kInt32},
                                       {"Version", kInt32}}};
// The classes that the reader is given to know. A new layout needs an entry and a higher count; a
// count above the number of entries would leave null pointers at the end.
const std::array<const ClassLayout*, 12> kKnownClasses = {&kSceneCode,   &kPlayMode,     &kActionKind,    &kModeList,
                                                          &kLevelRecord, &kActionUnlock, &kPlayModeEntry, &kNumberList,
                                                          &kRecordList,  &kActionList,   &kModeEntryList, &kProfile};

template <typename Enum>
Node EncodeEnum(const ClassLayout& layout, Enum value) {
    return Node::Instance(layout, {Node::Number(static_cast<int>(value))});
}

Node EncodeMode(PlayMode mode) {
    return EncodeEnum(kPlayMode, mode);
}

// The array is made exactly as long as the list, and the item count also fills _version, which
// DecodeList does not read. Three modes give an array of three, _size 3 and _version 3.
template <typename Item, typename EncodeItem>
Node EncodeList(const ListLayout& layout, const std::vector<Item>& items, EncodeItem encodeItem) {
    std::vector<Node> nodes;
    for (const Item& item : items) nodes.push_back(encodeItem(item));
    const Node size = Node::Number(items.size());
    return Node::Instance(layout, {Node::Array(layout.itemType, std::move(nodes)), size, size});
}

template <typename Enum>
Enum DecodeEnum(const Graph& graph, Value stored, const ClassLayout& layout) {
    return static_cast<Enum>(graph.GetInstance(stored, layout)["value__"].AsInt32());
}

PlayMode DecodeMode(const Graph& graph, Value stored) {
    const auto mode = DecodeEnum<PlayMode>(graph, stored, kPlayMode);
    // Both ends are included. A new mode with a value outside Inspector to Wrecker has to widen
    // this test, or profiles that hold it can no longer be read.
    if (mode < PlayMode::Inspector || mode > PlayMode::Wrecker) throw nrbf::FormatError("an unknown play mode");
    return mode;
}

// Only the first _size entries count: an array of 4 with _size 3 gives three items, and the fourth
// slot is not looked at. One item that throws fails the whole list.
template <typename DecodeItem>
auto DecodeList(const Graph& graph, Value stored, const ListLayout& layout, DecodeItem decodeItem) {
    const nrbf::Object& list = graph.GetInstance(stored, layout);
    const std::vector<Value>& array = graph.GetArray(list["_items"]);
    const int size = list["_size"].AsInt32();
    // Has to come before the loop, which indexes the array up to size. A size equal to the array's
    // length passes, and so does 0 with an empty array.
    if (size < 0 || size > std::ssize(array)) throw nrbf::FormatError("a list is longer than its array");

    // The decltype only asks for the decoder's return type; decodeItem is not run on the list
    // itself.
    std::vector<decltype(decodeItem(stored))> items;
    for (int i = 0; i < size; ++i) items.push_back(decodeItem(array[i]));
    return items;
}

template <typename Id>
UnlockEntry<Id> DecodeUnlock(Id id, const nrbf::Object& stored) {
    // Sets the flag through the constructor, since Unlock would log each stored play mode as newly
    // unlocked on every load.
    return UnlockEntry<Id>(id, stored["Unlocked"].AsBoolean());
}

}  // namespace

std::string ProfileCodec::Encode(const PlayerProfile& profile) {
    const auto encodeAction = [](const ActionUnlock& entry) {
        return Node::Instance(kActionUnlock,
                              {EncodeEnum(kActionKind, entry.GetId()), Node::Number(entry.IsUnlocked())});
    };
    const auto encodeMode = [](const PlayModeEntry& entry) {
        return Node::Instance(kPlayModeEntry, {EncodeMode(entry.GetId()), Node::Number(entry.IsUnlocked())});
    };
    const Node root = Node::Instance(kProfile, {Node::Number(profile.selectedLevel), Node::Number(profile.currentLevel),
                                                EncodeList(kNumberList, profile.values, Node::Number),
                                                EncodeList(kRecordList, profile.levels, EncodeRecord),
                                                EncodeList(kActionList, profile.actionUnlocks, encodeAction),
                                                EncodeList(kModeEntryList, profile.playModes, encodeMode),
                                                Node::Number(profile.upgradeStage), Node::Number(profile.version)});
    return nrbf::Write(root, kLibrary);
}

PlayerProfile ProfileCodec::Decode(std::string_view bytes) {
    const Graph graph(bytes, kKnownClasses);
    const nrbf::Object& stored = graph.GetInstance(graph.GetRoot(), kProfile);

    // All eight fields are assigned below. A field added to the class but not read here would keep
    // its initial value after a load.
    PlayerProfile profile{PlayerProfile::Empty{}};
    profile.selectedLevel = stored["SelectedLevel"].AsInt32();
    profile.currentLevel = stored["CurrentLevel"].AsInt32();
    profile.values = DecodeList(graph, stored["Values"], kNumberList, [](Value item) { return item.AsInt32(); });
    profile.levels = DecodeList(graph, stored["Levels"], kRecordList,
                                [&](Value item) { return DecodeRecord(graph, graph.GetInstance(item, kLevelRecord)); });
    profile.actionUnlocks = DecodeList(graph, stored["ActionUnlocks"], kActionList, [&](Value item) {
        const nrbf::Object& entry = graph.GetInstance(item, kActionUnlock);
        return DecodeUnlock(DecodeEnum<ActionKind>(graph, entry["ActionId"], kActionKind), entry);
    });
    profile.playModes = DecodeList(graph, stored["PlayModes"], kModeEntryList, [&](Value item) {
        const nrbf::Object& entry = graph.GetInstance(item, kPlayModeEntry);
        return DecodeUnlock(DecodeMode(graph, entry["Mode"]), entry);
    });
    profile.upgradeStage = stored["UpgradeStage"].AsInt32();
    // The version is passed on unjudged: SaveManager::Load asks IsOutdated and turns the profile
    // down.
    profile.version = stored["Version"].AsInt32();
    return profile;
}

Node ProfileCodec::EncodeRecord(const LevelRecord& record) {
    return Node::Instance(
        kLevelRecord,
        {Node::Number(record.id), EncodeEnum(kSceneCode, record.sceneCode), Node::Number(record.unlocked),
         Node::String(record.name), Node::Number(record.bestScore), Node::Number(record.bestTime),
         EncodeList(kModeList, record.modes, EncodeMode), EncodeList(kModeList, record.completedModes, EncodeMode)});
}

LevelRecord ProfileCodec::DecodeRecord(const Graph& graph, const nrbf::Object& stored) {
    const auto decodeModes = [&](Value list) {
        return DecodeList(graph, list, kModeList, [&](Value item) { return DecodeMode(graph, item); });
    };
    LevelRecord record(stored["Id"].AsInt32(), DecodeEnum<SceneCode>(graph, stored["SceneCode"], kSceneCode),
                       graph.GetString(stored["Name"]));
    record.unlocked = stored["Unlocked"].AsBoolean();
    record.bestScore = stored["BestScore"].AsInt32();
    record.bestTime = stored["BestTime"].AsInt32();
    record.modes = decodeModes(stored["Modes"]);
    // Profiles from before the play modes lack this list.
    if (const Value completed = stored["CompletedModes"]; !completed.IsNull()) {
        record.completedModes = decodeModes(completed);
    }
    return record;
}
