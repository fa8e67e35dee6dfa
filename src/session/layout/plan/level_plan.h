#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/character_role.h"
#include "session/layout/plan/floor_plan.h"

NAMED_ENUM(SignFont, Small, Big);
/// Which parts of the backdrop something may be painted on.
NAMED_ENUM(PaintedOn, Anything, Ground, Surroundings);

struct PlanObstacle {
    Rect box;
    Blocking blocks = Blocking::Feet;
};

/// A material laid over the floors: a rug, a road, a pool.
struct PlanPaint {
    PlanShape shape;
    Node material;
    PaintedOn on = PaintedOn::Ground;
    bool glow = false;  ///< shines by itself, whatever the light
};

struct PlanLight {
    Vec2 at;
    Color colour;
    float radius = 48;
    float strength = 0.5F;
};

struct PlanProp {
    Vec2 at;
    Node sprite;
    Node prefab;            ///< in place of a sprite
    bool animated = false;  ///< plays the clip of the sprite's name
    bool flat = false;      ///< painted into the backdrop
    PaintedOn on = PaintedOn::Anything;
    bool glow = false;
    bool flip = false;
    float z = 0;
};

struct PlanSign {
    Vec2 at;
    Node text;
    SignFont font = SignFont::Small;
    int scale = 1;
    Node colour, board, frame;
    bool glow = false;
};

struct PlanSpot {
    Vec2 at;
    Node origin;
    std::string name = "Spot";
    Node tree;
    bool reserved = false;
    std::optional<Vec2> waypoint;
};

/// One spawner of characters.
struct PlanCast {
    Vec2 at;
    Vec2 spread;
    std::string name;
    CharacterRole role = CharacterRole::Crowd;
    std::vector<Node> bodies;
    Node settings;  ///< of its Spawner
};

struct PlanObject {
    std::string Prefab() const;
    bool IsFlipped() const;

    Vec2 at;
    std::string name;
    bool outOfReach = false;  ///< runs by itself, where nobody needs to get at it
    Node settings;            ///< of its ObjectSpawner
};

struct PlanRoute {
    /// Where its crew get out.
    Vec2 Berth() const { return via.empty() ? stop : via.front(); }

    Vec2 home, stop, end;
    std::vector<Vec2> via;
    bool mirrored = false;
};

struct PlanEvent {
    std::string name;
    std::vector<PlanRoute> routes;
    bool outOfReach = false;
    Node settings;  ///< of its LevelEventSpawner
};

struct PlanMood {
    Color indoors, outdoors;
    Node surround;
};

/// A level file with every row, scatter and kind worked out (docs/content.md). The game builds its layout from this,
/// and the bake tool its backdrop.
struct LevelPlan {
    /// Whether a disc fits without touching anything that stops feet.
    bool HasRoomFor(Vec2 centre, float radius) const;
    /// Whether a rectangle is bare floor, which no obstacle or machine claims.
    bool IsBare(const Rect& area) const;

    Node source;
    PlanMood mood;
    Node facade;
    FloorPlan floor;
    std::vector<PlanObstacle> obstacles;  ///< the walls first
    std::vector<Rect> machineFloor;       ///< kept bare by whatever is scattered
    std::vector<Rect> shadows;
    std::vector<PlanPaint> paint;
    std::vector<PlanLight> lights;
    std::vector<PlanProp> props;
    std::vector<PlanSign> signs;
    std::vector<PlanSpot> spots;
    std::vector<PlanCast> cast;
    std::vector<PlanObject> objects;
    std::vector<PlanEvent> events;
    /// From where to where somebody gets without walking: through a passage, or to a waypoint.
    std::vector<std::pair<Vec2, Vec2>> shortcuts;
};
