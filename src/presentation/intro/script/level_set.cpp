/*
 * Builds the scenery of a shot from a level's plan, as a node of children: backdrop, props,
 * machines and extras. The layout supplies the first two, and the plan itself supplies the
 * machines and the spots where extras may stand. The places of the cast are needed beforehand, so
 * the shot's performers must be finished first.
 */
#include "presentation/intro/script/level_set.h"

#include <fmt/core.h>

#include <array>

#include "foundation/scene_names.h"
#include "platform/assets/settings.h"
#include "presentation/intro/script/production.h"
#include "session/layout/level_layouts.h"
#include "session/layout/plan/node_edit.h"

namespace {

constexpr float kBackdropDepth = 5;
constexpr float kRoomForCast = 34;
constexpr float kRoomForExtra = 30;
constexpr int kLooksPerWorkplace = 6;
constexpr std::array<std::string_view, 5> kPastimes{"Talk", "Idle", "Work", "Fidget", "Talk"};

bool IsNear(Vec2 point, const std::vector<Vec2>& others, float distance) {
    return std::ranges::any_of(others, [&](Vec2 other) { return glm::distance(point, other) < distance; });
}

Node Facing(Node object, bool left) {
    return object.Set("scale", PointNode({left ? -1 : 1, 1}));
}

// Goes through the spots in the plan's order and skips reserved ones and those too close to the
// cast or to an extra already placed. With spots in a row at 0, 20 and 40, the first and third are
// taken, since a skipped spot blocks nobody.
void AddExtras(Node& children, const Node& shot, const LevelPlan& plan, const std::vector<Vec2>& castPlaces) {
    std::vector<Vec2> taken;
    for (const PlanSpot& spot : plan.spots) {
        if (spot.reserved || IsNear(spot.at, castPlaces, kRoomForCast) || IsNear(spot.at, taken, kRoomForExtra))
            continue;
        const std::size_t number = taken.size();
        taken.push_back(spot.at);
        // Looks and pastimes cycle with different periods, 6 and 5, so neighbours vary. Extra 7
        // gets look 2 and the pastime `Work`, and faces left because its number is odd.
        const std::string look =
            fmt::format("cast/workers/{}_{}", shot["extras"].Text(), number % kLooksPerWorkplace + 1);
        const Node animator = Node::Map(shot["extras"])
                                  .Set("library", Node::Scalar(look, shot["extras"]))
                                  .Set("clip", ReadAs(shot["pastime"], Word(kPastimes[number % kPastimes.size()])));
        children.Set(fmt::format("Extra{}", number),
                     Facing(StandingAt(spot.at), number % 2 == 1).Set("SpriteAnimator", animator));
    }
}

}  // namespace

Node BuildLevelSet(const Node& shot, const std::vector<Vec2>& castPlaces) {
    const std::string& name = shot["level"].Text();
    const std::optional<LevelPlan> plan = LevelLayouts::LoadPlan(name);
    if (!plan) shot["level"].Fail(fmt::format("no level '{}'", name));
    const Node layout = LevelLayouts::BuildDefinition(name, *plan);

    Node children = Node::Map();
    children.Set("Backdrop", Only(layout, {"Sprite"}).Set("z", Node::Number(kBackdropDepth)));
    for (const auto& [key, prop] : layout["children"][names::kLayoutProps]["children"].Entries()) {
        const Node place = StandingAt(ReadAs<Vec2>(prop["at"]), prop["z"].Float());
        // `z` and `name` are dropped from the prop; its depth is passed to StandingAt instead.
        children.Set("Prop" + key.Text(), Merged(Without(prop, {"z", "name"}), place));
    }
    for (const PlanObject& machine : plan->objects) {
        if (!ReadAs(shot["machines"], true) || IsNear(machine.at, castPlaces, kRoomForCast)) continue;
        // The number is the count of children so far, which grows with each one added, so the keys
        // stay unique: after a backdrop and three props comes Machine4.
        children.Set(fmt::format("Machine{}", children.Entries().size()),
                     Facing(StandingAt(machine.at), machine.IsFlipped())
                         .Set("extends", Node::Scalar("objects/" + machine.Prefab(), machine.settings)));
    }
    if (shot["extras"]) AddExtras(children, shot, *plan, castPlaces);
    return Node::Map().Set("children", children);
}
