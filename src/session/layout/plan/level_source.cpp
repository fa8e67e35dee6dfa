/*
 * Loads a level file and hands out its entries with shorthand and kinds worked out. The
 * constructor merges the level over what it extends, gathers kinds from the scenery files and then
 * from the level, and finally replaces bundles of events by their members. After that, Entries
 * turns a section into labelled maps and Resolve lays each one over its kind. PlaceInPrefab works
 * apart from this, on the prefab files.
 */
#include "session/layout/plan/level_source.h"

#include <fmt/core.h>

#include "platform/assets/prefab_builder.h"
#include "platform/assets/settings.h"
#include "session/layout/plan/node_edit.h"

namespace {

constexpr int kLongestChain = 8;
constexpr int kDeepestPrefab = 32;

Node LoadLevel(const std::string& name, const ContentFiles& files, int depth) {
    const Node level = files.load("levels/" + name);
    const Node& baseName = level["extends"];
    // A level that does not exist leaves here too, still empty. For a base the caller below makes
    // that an error; for the level itself, LevelReader::Read returns no plan.
    if (!baseName) return level;
    // Depth grows by one with each base, so levels that extend each other in a circle end here
    // instead of recursing forever.
    if (depth > kLongestChain) baseName.Fail("this level extends itself");
    const Node base = LoadLevel(baseName.Text(), files, depth + 1);
    if (!base) baseName.Fail(fmt::format("unknown level '{}'", baseName.Text()));

    // An entry replaces the one of its label, but a room or a child keeps the keys that are not mentioned.
    Node merged = Merged(base, Without(level, {"extends"}), 2);
    for (const std::string_view deep : {"rooms", "kinds", "children"})
        if (level[deep]) merged.Set(deep, Merged(base[deep], level[deep], kAllTheWay));
    return merged;
}

}  // namespace

LevelSource::LevelSource(const std::string& name, const ContentFiles& files)
    : files(files), level(LoadLevel(name, files, 0)) {
    if (!level) return;
    level.AllowKeys({"mood", "facade", "rooms", "doors", "paint", "fences", "signs", "lights", "props", "objects",
                     "spots", "cast", "events", "children", "kinds", "materials"});
    for (const std::string& file : files.list("scenery")) AddKinds(files.load("scenery/" + file));
    // A level may add kinds to the shared ones, but a name that is already taken fails in
    // AddKinds.
    AddKinds(level["kinds"]);
    // Has to wait for all the kinds, because Entries resolves bundles through them and `members`
    // may come from the kind.
    UnpackBundles();
}

void LevelSource::UnpackBundles() {
    // Entries returns a list of its own, so `level` can change inside the loop. Events added by a
    // bundle are not in that list and are not unpacked in turn.
    for (const LevelEntry& entry : Entries("events", "type")) {
        if (!entry.settings["members"]) continue;
        level.Set("events", Without(level["events"], {entry.label}));
        AddMembers(entry.settings);
    }
}

void LevelSource::AddMembers(const Node& bundle) {
    const auto middle = ReadAs<Vec2>(bundle.Require("at"));
    for (const auto& [section, members] : bundle["members"].Entries()) {
        Node entries = ReadAs(level[section.Text()], Node::Map());
        for (const auto& [label, offset] : members.Entries()) {
            // What the level writes under the same label wins, so it can replace a single member
            // of a bundle.
            if (entries.Has(label.Text())) continue;
            // A member event takes over the bundle's other keys, such as its type. Members of
            // other sections get just a place, so Entries takes their label as the kind.
            Node member = section.Text() == "events" ? Without(bundle, {"members"}) : Node::Map(bundle);
            // Offsets count from the bundle: at (100, 40), an offset of (10, -5) gives (110, 35).
            entries.Set(label.Text(), member.Set("at", PointNode(middle + ReadAs<Vec2>(offset))));
        }
        level.Set(section.Text(), entries);
    }
}

void LevelSource::AddKinds(const Node& library) {
    library.AllowKeys({"sheet", "moods", "lights", "signs", "fences", "props", "objects", "spots", "cast", "events"});
    const Node sections = Without(library, {"sheet"});
    for (const NodeEntry& section : sections.Entries()) {
        Node known = kinds[section.key.Text()];
        for (const auto& [name, written] : section.value.Entries()) {
            if (known.Has(name.Text()))
                name.Fail(fmt::format("'{}' is already defined at {}", name.Text(), known[name.Text()].Where()));
            Node kind = written;
            // A prop that names neither sprite nor prefab is found on the sheet by its own name:
            // kind `b` under `sheet: a` gets `a/b`.
            if (library["sheet"] && section.key.Text() == "props" && !kind["sprite"] && !kind["prefab"])
                kind.Set("sprite", Node::Scalar(library["sheet"].Text() + "/" + name.Text(), name));
            known.Set(name.Text(), kind);
        }
        kinds.Set(section.key.Text(), known);
    }
}

Node LevelSource::Resolve(std::string_view section, const Node& entry) const {
    // A scalar is just the name of a kind. A map may name one and override some of its keys, and a
    // map without `kind` stands as written.
    const Node& name = entry.IsScalar() ? entry : entry["kind"];
    if (!name) return entry;
    const Node& kind = kinds[section][name.Text()];
    if (!kind) name.Fail(fmt::format("'{}' is none of the known {}", name.Text(), section));
    return entry.IsScalar() ? kind : Merged(kind, Without(entry, {"kind"}));
}

std::vector<LevelEntry> LevelSource::Entries(std::string_view section, const Node& labelled,
                                             std::string_view ownKey) const {
    std::vector<LevelEntry> entries;
    for (const auto& [label, places] : labelled.Entries()) {
        for (const Node& place : OneOrMany(places)) {
            Node entry = place.IsMap() ? place : Node::Map(place).Set("at", place);
            // `ownKey` marks an entry that can do without a kind. A prop with its own `sprite`
            // stands alone unless its label is a known kind; without a `sprite` the label has to
            // be one, or Resolve fails.
            if (!entry["kind"] && (kinds[section].Has(label.Text()) || !entry[ownKey]))
                entry.Set("kind", Node::Scalar(label.Text(), place));
            entries.push_back({label.Text(), Resolve(section, entry)});
        }
    }
    return entries;
}

std::optional<Vec2> LevelSource::PlaceInPrefab(const std::string& prefab, std::string_view child) const {
    return PlaceInPrefab(prefab, child, {}, 0);
}

std::optional<Vec2> LevelSource::PlaceInPrefab(const std::string& prefab, std::string_view child, const Node& arguments,
                                               int depth) const {
    // "a/b" is prefabs/a/b.yaml, or else the entry `b` under `prefabs:` in prefabs/a.yaml.
    const std::string path = "prefabs/" + prefab;
    Node definition = files.load(path);
    if (!definition || definition.Has("prefabs")) {
        const Node bundle = files.load(path.substr(0, path.rfind('/')));
        definition = bundle["prefabs"][path.substr(path.rfind('/') + 1)];
    }
    if (!definition) return {};
    const Node filled = PrefabBuilder::Fill(definition, arguments);
    std::optional<Vec2> place;
    // The base is asked first, so its answer holds unless this prefab gives the child an `at` of
    // its own.
    if (const Node& base = filled["extends"]) {
        if (depth > kDeepestPrefab) base.Fail("this prefab contains itself");
        place = PlaceInPrefab(base.Text(), child, filled["with"], depth + 1);
    }
    if (const Node& at = filled["children"][child]["at"]) place = Vec2(ReadAs<Vec3>(at));
    return place;
}
