/*
 * Turns a level plan into a prefab definition made of nodes. Install registers a source for the
 * names under "levels/", which reads the plan with LoadPlan and passes it to BuildDefinition. That
 * puts together colliders, room boxes, props, navigation items and spawners, each from its own
 * helper. The helpers only read the plan and return nodes, so none depends on another having run.
 * Objects whose names may repeat go through ChildList, while rooms and route points are keyed by
 * name.
 */
#include "session/layout/level_layouts.h"

#include <fmt/core.h>

#include "foundation/scene_names.h"
#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "session/layout/plan/level_reader.h"
#include "session/layout/plan/lighting.h"
#include "session/layout/plan/node_edit.h"

namespace {

constexpr int kRoomBoxStep = 4;
/// Paths lead round the colliders of this layer, though they stop nobody.
constexpr int kShunnedLayer = 13;
/// Props take on the light where they stand, but stay brighter than the floor, so that they stand out from it.
constexpr float kPropBrightening = 0.14F;

Node Word(std::string_view text, const Node& origin = {}) {
    return Node::Scalar(std::string(text), origin);
}
Node Flag(bool value) {
    return Word(value ? "true" : "false");
}
Node At(Vec2 point) {
    return Node::Map().Set("at", PointNode(point));
}

/// The children of one object. Their keys are numbers, since their names may repeat.
class ChildList {
public:
    void Add(std::string_view name, Node child) {
        // The count so far serves as the key, so entries are numbered 0, 1, 2 and two obstacles of
        // the same name are both kept. Nothing is removed from the list, which keeps the keys
        // unique.
        children.Set(std::to_string(children.Entries().size()), child.Set("name", Word(name)));
    }
    Node Parent() const { return Node::Map().Set("children", children); }

private:
    Node children = Node::Map();
};

Node WithChild(std::string_view name, const Node& child) {
    return Node::Map().Set("children", Node::Map().Set(name, child));
}

// Whatever is neither All nor Feet ends as a sight blocker, even Nothing, so a caller must leave
// out Nothing first, as Colliders does.
int LayerOf(Blocking blocks) {
    return blocks == Blocking::All    ? layers::kWalls
           : blocks == Blocking::Feet ? layers::kLowObstacles
                                      : layers::kSightBlockers;
}

Node Colliders(const LevelPlan& plan) {
    ChildList boxes;
    for (const auto& [box, blocks] : plan.obstacles) {
        if (blocks == Blocking::Nothing) continue;
        boxes.Add("Obstacle", At(box.Centre())
                                  .Set("layer", Node::Number(LayerOf(blocks)))
                                  .Set("BoxCollider", Node::Map().Set("size", PointNode(box.Size()))));
    }
    return WithChild(names::kLayoutWalls, boxes.Parent());
}

Node Rooms(const FloorPlan& floor) {
    Node rooms = Node::Map();
    for (const PlanRoom& room : floor.Rooms()) {
        // Several plan rooms may share an id, as parts of one room. The first of them gathers the
        // boxes of all, since the test below compares ids and not indices, so the later ones are
        // skipped.
        if (rooms.Has(NameOf(room.id))) continue;
        const auto belongs = [&](int x, int y) {
            const PlanPixel pixel = floor.At(x, y);
            return pixel.IsGround() && floor.Rooms()[pixel.room].id == room.id;
        };
        ChildList parts;
        for (const Rect& box : FloorPlan::Cover(kRoomBoxStep, belongs))
            parts.Add(room.name, At(box.Centre()).Set("RoomPart", Node::Map().Set("size", PointNode(box.Size()))));
        rooms.Set(NameOf(room.id), parts.Parent());
    }
    return Node::Map().Set("children", rooms);
}

Node Props(const LevelPlan& plan) {
    const Lighting lighting(plan);
    ChildList props;
    for (const PlanProp& prop : plan.props) {
        if (prop.flat) continue;
        Node object = At(prop.at).Set("z", Node::Number(prop.z));
        if (prop.prefab) {
            // A prefab is mirrored as a whole through its scale, while a plain sprite has a flip
            // of its own.
            if (prop.flip) object.Set("scale", PointNode({-1, 1}));
            props.Add(prop.prefab.Text(), object.Set("extends", prop.prefab));
            continue;
        }
        const std::string& path = prop.sprite.Text();
        // A path "a/b/c" gives the library "a/b" and the clip "c", which is also the object's
        // name. Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
        const std::size_t slash = path.rfind('/');
        // Light of 0.5 becomes 0.64, and 0.9 stops at 1. A glowing prop ignores the light and
        // keeps its full colours.
        const Vec3 tint = prop.glow ? Vec3(1) : glm::min(lighting.At(prop.at) + kPropBrightening, 1.0F);
        Node sprite =
            Node::Map().Set("flipX", Flag(prop.flip)).Set("color", PointNode(tint).Append(Node::Number(tint.z)));
        // An animated prop names a library and a clip in its animator instead of a picture here.
        if (!prop.animated) sprite.Set("sprite", prop.sprite);
        object.Set("Sprite", sprite);
        if (prop.animated) {
            object.Set("SpriteAnimator", Node::Map(prop.sprite)
                                             .Set("library", Word(path.substr(0, slash), prop.sprite))
                                             .Set("clip", Word(path.substr(slash + 1), prop.sprite)));
        }
        props.Add(path.substr(slash + 1), object);
    }
    return props.Parent();
}

Node Navigation(const LevelPlan& plan) {
    ChildList items;
    for (const PlanSpot& spot : plan.spots) {
        Node object = At(spot.at);
        Node item = Node::Map().Set("isBlocked", Flag(spot.reserved));
        if (spot.tree) item.Set("carriedTree", spot.tree);
        if (spot.waypoint) {
            // The waypoint is a child of the spot, so it is written as an offset: a spot at (100,
            // 50) with its waypoint at (110, 40) gives (10, -10). Merged adds the child while
            // keeping the spot's own place.
            object = Merged(object, WithChild("Waypoint", At(*spot.waypoint - spot.at)));
            item.Set("waypoint", Word("Waypoint"));
        }
        items.Add(spot.name, object.Set("LevelItem", item));
    }
    const Node obstacles =
        Node::List({Node::Number(layers::kLowObstacles), Node::Number(layers::kWalls), Node::Number(kShunnedLayer)});
    return WithChild(names::kLayoutItems, items.Parent()).Set("NavGrid", Node::Map().Set("obstacles", obstacles));
}

// The record refers to its points by the names of the child objects, so each name in it must match
// the key under which the point is stored. Via points are numbered from 1 in the plan's order.
Node RouteObject(const PlanRoute& route) {
    Node points = Node::Map().Set("Home", At(route.home)).Set("Stop", At(route.stop)).Set("End", At(route.end));
    Node via = Node::List();
    for (const Vec2& point : route.via) {
        const std::string name = fmt::format("Via{}", via.Items().size() + 1);
        points.Set(name, At(point));
        via.Append(Word(name));
    }
    Node record =
        Node::Map().Set("anchorPoint", Word("Home")).Set("startPoint", Word("Stop")).Set("endPoint", Word("End"));
    record.Set("points", via).Set("extraFlag", Flag(route.mirrored));
    return Node::Map().Set("children", points).Set("SpawnRecordBehaviour", record);
}

Node Spawners(const LevelPlan& plan) {
    ChildList spawners;
    for (const PlanObject& object : plan.objects)
        spawners.Add(object.name, At(object.at).Set("ObjectSpawner", object.settings));
    for (const PlanCast& group : plan.cast) {
        Node settings = group.settings;
        settings.Set("prefabNames", Node::List(group.bodies))
            .Set("extents", PointNode(group.spread))
            .Set("spawnerName", Word(group.name));
        spawners.Add(group.name, At(group.at).Set("Spawner", settings));
    }
    for (const PlanEvent& event : plan.events) {
        // Neither the event's object nor its routes get a place of their own, so the route points
        // are written in level coordinates, without an offset.
        Node routes = Node::Map(), records = Node::List();
        for (const PlanRoute& route : event.routes) {
            const std::string name = fmt::format("Route{}", records.Items().size() + 1);
            routes.Set(name, RouteObject(route));
            records.Append(Word(name));
        }
        spawners.Add(
            event.name,
            Node::Map().Set("children", routes).Set("LevelEventSpawner", Node(event.settings).Set("records", records)));
    }
    return spawners.Parent();
}

}  // namespace

void LevelLayouts::Install() {
    Resources::GetInstance().AddPrefabSource("levels/", [](std::string_view written) {
        const std::string name(written);
        const std::optional<LevelPlan> plan = LoadPlan(name);
        return plan ? BuildDefinition(name, *plan) : Node();
    });
}

std::optional<LevelPlan> LevelLayouts::LoadPlan(const std::string& name) {
    Resources& resources = Resources::GetInstance();
    return LevelReader::Read(name, {[&](const std::string& path) { return resources.LoadYaml(path); },
                                    [&](const std::string& folder) { return resources.List(folder); }});
}

Node LevelLayouts::BuildDefinition(const std::string& name, const LevelPlan& plan) {
    Node children = Node::Map();
    children.Set(names::kLayoutCollision, Colliders(plan))
        .Set(names::kLayoutRooms, Rooms(plan.floor))
        .Set(names::kLayoutProps, Props(plan))
        .Set(names::kLayoutNavigation, Navigation(plan))
        .Set(names::kLayoutSpawners, Spawners(plan));
    // The source's own children are merged with the generated ones at every depth, so a level file
    // can add to the generated objects. Objects from a ChildList are matched by number there, so
    // changing the order in which a helper adds them changes which ones such entries meet.
    return Node::Map(plan.source)
        .Set("extends", Word("level_layout", plan.source))
        .Set("Sprite", Word(fmt::format("backdrops/{}/backdrop", name), plan.source))
        .Set("children", Merged(children, ReadAs(plan.source["children"], Node::Map()), kAllTheWay));
}
