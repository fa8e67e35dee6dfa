/*
 * Furnishes and peoples the plan with props, objects, signs, lights, spots, cast and events.
 * Placement takes the keys that say where a thing goes, Fittings those for what it brings along,
 * and the remaining keys become its settings. Each point then yields one item, and Fit adds the
 * obstacles, claimed floor, shadow, light and spots that come with it. Points are worked out
 * against the plan so far, so what earlier steps added counts for later ones.
 */
#include <fmt/core.h>

#include "objects/base/object_names.h"
#include "objects/base/object_type.h"
#include "platform/assets/settings.h"
#include "session/layout/plan/level_reader.h"
#include "session/layout/plan/node_edit.h"
#include "session/layout/plan/placement.h"
#include "session/layout/plan/walk_map.h"

// How an event's vehicle moves: Through goes on past its stop, AndBack returns to where it came
// from, InPlace stays at its stop, and Landing comes down from cruising height. A written `to`
// overrides the end of every shape but InPlace.
NAMED_ENUM(RouteShape, Through, AndBack, InPlace, Landing);

namespace {

// Stands in where no size is written: for the margin of things being placed, and for the floor an
// object claims.
constexpr Vec2 kSmallFootprint{16, 8};
constexpr float kSpotNudge = 12;
/// Spawners all start from one seed, so their first characters share every random trait: a scattered cast therefore
/// comes in small groups rather than one by one.
constexpr int kGroupSize = 3;
constexpr Vec2 kGroupSpread{14, 6};
constexpr float kSpawnClearance = 2 * WalkMap::kBodyRadius;
// How far beyond the left or right edge a route starts or ends when no point is written for it.
constexpr float kOffStage = 120;
constexpr float kCruisingHeight = 130;
/// From where an aircraft that comes from the right drops onto its landing place.
constexpr Vec2 kApproach{24, 48};

/// The kinds that take whoever uses them to the farther of the two exits in their prefab.
bool IsPassage(ObjectType type) {
    return type == ObjectType::Passage || type == ObjectType::AlarmedPassage || type == ObjectType::NoisyPassage;
}

/// The floor under something that stands at `foot`: centred on it in x, and reaching back from it in y.
Rect Footprint(Vec2 foot, Vec2 size) {
    return {foot.x - size.x / 2, foot.y, size.x, size.y};
}

// The result is a copy, so the plan's own list may grow while the points of a scatter are being
// used.
template <class Things>
std::vector<Vec2> PlacesOf(const Things& things) {
    std::vector<Vec2> places;
    for (const auto& thing : things) places.push_back(thing.at);
    return places;
}

/// Writes out runs of names such as `unit_01..48`.
std::vector<Node> ExpandNames(const Node& list) {
    std::vector<Node> names;
    for (const Node& name : ReadAs<std::vector<Node>>(list)) {
        const std::string& text = name.Text();
        const std::size_t dots = text.find("..");
        if (dots == std::string::npos) {
            names.push_back(name);
            continue;
        }
        // The prefix ends after the last character that is not a digit. If there is none, npos + 1
        // wraps round to 0 and the prefix is empty.
        const std::size_t digits = text.substr(0, dots).find_last_not_of("0123456789") + 1;
        const int last = Node::Scalar(text.substr(dots + 2), name).Int();
        // For `unit_01..48`, `digits` is 5 and `dots` is 7, so this counts from 1 to 48 padded to
        // two places: unit_01, unit_02 and so on. The width is a minimum, so `9..12` still reaches
        // 12. A run whose end is below its start adds nothing.
        for (int i = Node::Scalar(text.substr(digits, dots - digits), name).Int(); i <= last; ++i)
            names.push_back(Node::Scalar(fmt::format("{}{:0{}}", text.substr(0, digits), i, dots - digits), name));
    }
    // DealBodies takes the front of this list and divides by its size, so it must never be empty.
    if (names.empty()) list.Fail("this needs at least one body");
    return names;
}

PlanRoute ReadRoute(const Node& entry) {
    PlanRoute route;
    route.stop = ReadAs<Vec2>(entry.Require("at"));
    const Node& from = entry["from"];
    // Has to be checked here, because further down any word but `left` would count as the right.
    if (from.IsScalar() && from.Text() != "left" && from.Text() != "right")
        from.Fail("expected left, right or a point");
    const RouteShape shape = ReadAs(entry["route"], RouteShape::Through);
    if (shape == RouteShape::InPlace) {
        // Start, stop and end are one place, and `from`, `to`, `flip` and `via` have no effect on
        // the route.
        route.home = route.end = route.stop;
        return route;
    }
    const float edgeY = route.stop.y + (shape == RouteShape::Landing ? kCruisingHeight : 0);
    const Vec2 left{-kOffStage, edgeY}, right{kViewWidth + kOffStage, edgeY};
    // A written point wins; without any `from` the vehicle comes from the right.
    route.home = from.IsList() ? ReadAs<Vec2>(from) : from && from.Text() == "left" ? left : right;
    // Vehicles are drawn facing left.
    const bool drivesRight = route.home.x < route.stop.x;
    // With a stop at x = 100 and `from: left`, home is at x = -120, so it drives right, ends at
    // kViewWidth + 120 and is mirrored.
    route.end = ReadAs(entry["to"], shape == RouteShape::AndBack ? route.home : drivesRight ? right : left);
    route.mirrored = ReadAs(entry["flip"], drivesRight);
    route.via = ReadAs<std::vector<Vec2>>(entry["via"]);
    if (shape == RouteShape::Landing) {
        // The written place is where the crew get out, so it becomes the one `via` point, in place
        // of any written ones, and the stop moves up the approach. A landing at (100, 50) stops at
        // (124, 98) when it comes from the right and at (76, 98) from the left.
        route.via = {route.stop};
        route.stop += kApproach * Vec2(drivesRight ? -1 : 1, 1);
    }
    return route;
}

}  // namespace

/// What a prop or a machine brings with it, relative to its foot.
struct LevelReader::Fittings {
    explicit Fittings(const Node& entry)
        : rest(Without(entry, {"solid", "blocks", "clear", "shadow", "light", "spots"})) {
        solid = ReadAs<std::optional<Vec2>>(entry["solid"]);
        blocks = ReadAs(entry["blocks"], Blocking::Feet);
        clear = ReadAs<std::optional<Vec2>>(entry["clear"]);
        // Falls back to the solid footprint, so `solid` has to be read first.
        shadow = ReadAs(entry["shadow"], solid);
        light = entry["light"];
        spots = entry["spots"];
    }
    // Matches Footprint, which is centred in x but starts at the foot in y: half the width and the
    // full depth. A solid of 30 by 10 gives (15, 10); without one the result is (8, 8).
    Vec2 Margin() const { return solid.value_or(kSmallFootprint) * Vec2(0.5F, 1); }

    Node rest;
    std::optional<Vec2> solid, clear, shadow;
    Blocking blocks = Blocking::Feet;
    Node light, spots;
};

void LevelReader::Fit(const Fittings& fittings, Vec2 at, bool flipped) {
    // Only the offsets of lights and spots are mirrored, since footprints are centred on the foot
    // anyway. On a flipped thing at (100, 50), a light with offset (10, 20) lands at (90, 70).
    const Vec2 mirror{flipped ? -1 : 1, 1};
    if (fittings.solid) plan.obstacles.push_back({Footprint(at, *fittings.solid), fittings.blocks});
    if (fittings.clear) plan.machineFloor.push_back(Footprint(at, *fittings.clear));
    if (fittings.shadow) plan.shadows.push_back(Footprint(at, *fittings.shadow));
    if (fittings.light) {
        const Node light = source.Resolve("lights", fittings.light);
        AddLight(Without(light, {"offset"}), at + ReadAs<Vec2>(light["offset"]) * mirror);
    }
    for (const LevelEntry& spot : source.Entries("spots", fittings.spots, "name")) {
        const Placement placement(spot.settings);
        // The points of these spots are offsets from the foot, not places in the level. ReadSpots
        // later moves those that end up where nobody can stand.
        for (const Vec2& offset : placement.Points(plan, {})) AddSpot(placement.Rest(), at + offset * mirror);
    }
}

void LevelReader::ReadProps() {
    for (const LevelEntry& entry : source.Entries("props", "sprite")) {
        const Placement placement(entry.settings);
        const Fittings fittings(placement.Rest());
        PlanProp prop;
        Settings settings;
        settings.Add("sprite", prop.sprite);
        settings.Add("prefab", prop.prefab);
        settings.Add("animated", prop.animated);
        settings.Add("flat", prop.flat);
        settings.Add("on", prop.on);
        settings.Add("glow", prop.glow);
        settings.Add("flip", prop.flip);
        settings.Add("z", prop.z);
        settings.Read(fittings.rest);
        if (!prop.sprite && !prop.prefab) entry.settings.Fail("a prop needs a 'sprite' or a 'prefab'");
        for (const Vec2& at : placement.Points(plan, fittings.Margin())) {
            prop.at = at;
            plan.props.push_back(prop);
            Fit(fittings, at, prop.flip);
        }
    }
}

void LevelReader::ReadObjects() {
    for (const LevelEntry& entry : source.Entries("objects", "type")) {
        const Placement placement(entry.settings);
        Fittings fittings(placement.Rest());
        // An object claims floor even when it writes no `clear`, so IsBare turns down the 16 by 8
        // at its foot.
        fittings.clear = fittings.clear.value_or(kSmallFootprint);
        const Node& written = fittings.rest;
        const bool flip = ReadAs<bool>(written["flip"]);

        Node spawner = Node::Map(written);
        // What is set from here on are defaults and translated keys. The Merged below lays the
        // other written keys over them, so an entry can set any spawner key directly.
        spawner.Set("prefabNames", ReadAs(written["prefab"], Node::Scalar(entry.label, written)));
        spawner.Set("typeId", written.Require("type")).Set("extents", PointNode({}));
        spawner.Set("worldLayer", Node::Scalar(written["depth"] ? "false" : "true"));
        if (flip) spawner.Set("mirrored", written["flip"]);
        if (ReadAs<bool>(written["later"])) spawner.Set("spawnAtStart", Node::Scalar("false"));
        spawner = Merged(spawner, Without(written, {"prefab", "type", "flip", "later", "name", "outOfReach"}));

        const PlanObject object{{}, ReadAs(written["name"], entry.label), ReadAs<bool>(written["outOfReach"]), spawner};
        // A passage leads wherever its prefab puts its exits, however far apart they are.
        std::optional<Vec2> exitA, exitB;
        if (IsPassage(ReadAs<ObjectType>(written["type"]))) {
            // Needs the merged spawner settings, because Prefab picks from `prefabNames` by
            // `nameIndex`, and the entry may write either.
            const std::string prefab = std::string(object_names::kPrefabFolder) + object.Prefab();
            // Exits are relative to the passage. One at (100, 50) with exits at (0, 0) and (200,
            // 0) links (100, 50) and (300, 50) both ways. If either exit is not found, no shortcut
            // is added.
            exitA = source.PlaceInPrefab(prefab, object_names::kExitA);
            exitB = source.PlaceInPrefab(prefab, object_names::kExitB);
        }
        for (const Vec2& at : placement.Points(plan, fittings.Margin())) {
            plan.objects.emplace_back(object).at = at;
            Fit(fittings, at, flip);
            // Mirroring an object leaves its exits where they are.
            if (exitA && exitB)
                plan.shortcuts.insert(plan.shortcuts.end(), {{at + *exitA, at + *exitB}, {at + *exitB, at + *exitA}});
        }
    }
}

void LevelReader::ReadSigns() {
    for (const LevelEntry& entry : source.Entries("signs", "colour")) {
        const Placement placement(entry.settings);
        const Fittings fittings(placement.Rest());
        PlanSign sign;
        Settings settings;
        settings.Require("text", sign.text);
        settings.Require("colour", sign.colour);
        settings.Add("board", sign.board);
        settings.Add("frame", sign.frame);
        settings.Add("font", sign.font);
        settings.Add("scale", sign.scale);
        settings.Add("glow", sign.glow);
        settings.Read(fittings.rest);
        for (const Vec2& at : placement.Points(plan, {})) {
            sign.at = at;
            plan.signs.push_back(sign);
            Fit(fittings, at, false);
        }
    }
}

void LevelReader::AddLight(const Node& written, Vec2 at) {
    // Added first and filled in place; keys that are not written keep the defaults of PlanLight.
    PlanLight& light = plan.lights.emplace_back();
    light.at = at;
    Settings settings;
    settings.Require("colour", light.colour);
    settings.Add("radius", light.radius);
    settings.Add("strength", light.strength);
    settings.Read(written);
}

void LevelReader::ReadLights() {
    for (const LevelEntry& entry : source.Entries("lights", "colour")) {
        const Placement placement(entry.settings);
        for (const Vec2& at : placement.Points(plan, kSmallFootprint)) AddLight(placement.Rest(), at);
    }
}

void LevelReader::AddSpot(const Node& written, Vec2 at) {
    PlanSpot& spot = plan.spots.emplace_back();
    spot.at = at;
    spot.origin = written;
    Settings settings;
    settings.Add("name", spot.name);
    settings.Add("tree", spot.tree);
    settings.Add("reserved", spot.reserved);
    settings.Add("waypoint", spot.waypoint);
    settings.Read(written);
}

void LevelReader::ReadSpots() {
    for (const LevelEntry& entry : source.Entries("spots", "name")) {
        const Placement placement(entry.settings);
        // The places are gathered anew for each entry, so they include spots from earlier entries
        // and those that Fit added.
        for (const Vec2& at : placement.Points(plan, Vec2(kSpawnClearance), PlacesOf(plan.spots)))
            AddSpot(placement.Rest(), at);
    }
    // Has to come before the shortcuts, which start from where a spot ends up. The waypoints
    // themselves are not moved.
    SettleSpots();
    for (const PlanSpot& spot : plan.spots)
        if (spot.waypoint) plan.shortcuts.emplace_back(spot.at, *spot.waypoint);
}

void LevelReader::SettleSpots() {
    // A walk only ends on the spot itself, so one that hugs its furniture moves out to the nearest free cell.
    const WalkMap map(plan);
    // One map serves all the spots: moving a spot changes no obstacle. A spot with no walkable
    // place within kSpotNudge stays where it is.
    for (PlanSpot& spot : plan.spots) {
        if (map.IsWalkable(spot.at) && plan.HasRoomFor(spot.at, WalkMap::kBodyRadius)) continue;
        if (const std::vector<Vec2> near = map.WalkableNear(spot.at, kSpotNudge); !near.empty()) spot.at = near.front();
    }
}

std::vector<Node> LevelReader::DealBodies(const Node& bodies, int count) {
    const std::vector<Node> deck = ExpandNames(bodies);
    // The count carries on from one group to the next for lists with the same first name. With
    // four bodies and groups of three, the first group gets bodies 0, 1 and 2, and the next gets
    // 3, 0 and 1. The reference writes the new count straight back to the map.
    std::size_t& dealt = bodiesDealt[deck.front().Text()];
    std::vector<Node> hand;
    while (std::ssize(hand) < count) hand.push_back(deck[dealt++ % deck.size()]);
    return hand;
}

void LevelReader::ReadCast() {
    for (const LevelEntry& entry : source.Entries("cast", "role")) {
        const Placement placement(entry.settings);
        const Node written = placement.Rest();
        Node spawner = Merged(Node::Map().Set("defaultTree", written.Require("tree")),
                              Without(written, {"name", "bodies", "spread", "later"}));
        if (ReadAs<bool>(written["later"])) spawner.Set("spawnAtStart", Node::Scalar("false"));

        const auto add = [&](Vec2 at, int count, Vec2 spread) {
            plan.cast.push_back({at, spread, ReadAs(written["name"], entry.label),
                                 ReadAs<CharacterRole>(written.Require("role")),
                                 DealBodies(written.Require("bodies"), count), spawner});
        };
        const int total = entry.settings["at"] || placement.IsScatter() ? placement.Count() : 1;
        const Vec2 spread = ReadAs(written["spread"], total > 1 ? kGroupSpread : Vec2());
        // Each written place gets the full count, while a scatter shares it out among its groups.
        if (!placement.IsScatter()) {
            for (const Vec2& at : placement.Points(plan, {})) add(at, total, spread);
            continue;
        }
        // The number of groups is rounded up: 7 characters give (7 + 2) / 3 = 3 groups, of 3, 3
        // and 1. The space asked for includes the spread, because a group's members stand around
        // its point.
        int left = total;
        for (const Vec2& at : placement.Scatter(plan, (total + kGroupSize - 1) / kGroupSize, spread + kSpawnClearance,
                                                PlacesOf(plan.cast))) {
            add(at, std::min(left, kGroupSize), spread);
            left -= kGroupSize;
        }
    }
}

void LevelReader::ReadEvents() {
    std::string lastLabel;
    for (const LevelEntry& entry : source.Entries("events", "type")) {
        const Node& written = entry.settings;
        // The places under one label are the routes of one event.
        if (std::exchange(lastLabel, entry.label) != entry.label) {
            Node spawner = Node::Map(written);
            spawner.Set("eventName", ReadAs(written["prefab"], Node::Scalar(entry.label, written)))
                .Set("eventType", written.Require("type"));
            spawner = Merged(spawner, Without(written, {"at", "from", "to", "via", "route", "flip", "prefab", "type",
                                                        "name", "outOfReach"}));
            plan.events.push_back(
                {ReadAs(written["name"], entry.label), {}, ReadAs<bool>(written["outOfReach"]), spawner});
        }
        plan.events.back().routes.push_back(ReadRoute(written));
    }
}
