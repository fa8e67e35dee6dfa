#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/rooms/room_id.h"
#include "platform/assets/node.h"
#include "session/layout/plan/plan_shape.h"

/// What an obstacle stops.
NAMED_ENUM(Blocking, Nothing, Feet, Sight, All);

inline bool StopsFeet(Blocking blocking) {
    return blocking == Blocking::Feet || blocking == Blocking::All;
}

/// Materials stay nodes, since only the backdrop's painter looks into them.
struct PlanRoom {
    std::string name;
    RoomId id = RoomId::None;
    PlanShape shape;
    Node floor;
    Node wall;  ///< null for open ground, and for a part of another room
    int wallHeight = 24;
    Blocking wallBlocks = Blocking::All;
    std::optional<Color> ambient;
};

struct PlanDoor {
    Rect box;
    bool inSideWall = false;
    Node floor;  ///< null to carry on the floor of the room beyond
};

/// The three-quarter view shows a wall as a face that rises from the floor before it, with a cap on top. A building's
/// front is its facade.
enum class Surface : uint8_t { Void, Floor, Doorway, Face, Facade, Cap };

struct PlanPixel {
    Surface surface = Surface::Void;
    bool indoors = false;
    uint8_t room = 0;        ///< index of the room that the floor or wall belongs to
    uint8_t wallRoom = 0;    ///< on an indoor floor, the room whose walls enclose it
    uint8_t height = 0;      ///< on a face or facade, above its foot
    uint8_t fullHeight = 0;  ///< of that face or facade

    bool IsGround() const { return surface == Surface::Floor || surface == Surface::Doorway; }
    bool IsUpright() const { return surface == Surface::Face || surface == Surface::Facade; }
};

/// A level's floors and walls, pixel by pixel. The backdrop is painted from it and the colliders and room boxes are
/// cut from it, so the picture and the walls cannot disagree.
class FloorPlan {
public:
    static constexpr int kWallThickness = 8;
    static constexpr int kFacadeHeight = 16;

    FloorPlan() = default;
    /// Lays the floors in order, and raises walls round the rooms that have them.
    explicit FloorPlan(std::vector<PlanRoom> rooms);

    /// Opens the wall at a point, the shortest way through. False unless there is floor on both sides.
    bool CutDoor(glm::ivec2 at, int width, Node floor);

    const std::vector<PlanRoom>& Rooms() const { return rooms; }
    const std::vector<PlanDoor>& Doors() const { return doors; }
    /// Beyond the level's edge there is void.
    PlanPixel At(int x, int y) const { return Inside(x, y) ? pixels[Index(x, y)] : PlanPixel{}; }
    PlanPixel At(Vec2 point) const { return At(FloorToInt(point.x), FloorToInt(point.y)); }
    Blocking BlockingAt(int x, int y) const;

    /// Covers the pixels that pass a test with few rectangles, sampling every `step` units.
    static std::vector<Rect> Cover(int step, const std::function<bool(int x, int y)>& test);

private:
    static bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kViewWidth && y < kViewHeight; }
    static size_t Index(int x, int y) { return size_t(y) * kViewWidth + size_t(x); }

    void LayFloors();
    void RaiseFaces();
    void SpreadCaps(glm::ivec2 direction);
    void HangFacades();
    void RaiseFace(int x, int y, int height, uint8_t room);
    /// Steps from a point to the nearest floor in a direction.
    std::optional<int> StepsToFloor(glm::ivec2 from, glm::ivec2 direction) const;

    std::vector<PlanRoom> rooms;
    std::vector<PlanDoor> doors;
    std::vector<PlanPixel> pixels;
};
