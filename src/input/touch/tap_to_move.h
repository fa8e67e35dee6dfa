#pragma once

#include <optional>
#include <vector>

#include "input/touch/tap_marker.h"

class PlayerController;

enum class TapMode { Walk = 0, PlaceMarker = 2 };

/// Walks the player to a tapped point: it finds the nearest walkable cell, puts the marker there, and restarts the
/// player's tree, which walks to the marker. There is one for each level.
class TapToMove : public Tracked {
public:
    TapToMove();

    static Ref<TapToMove> GetInstance();
    static void SetInstance(const Ref<TapToMove>& instance);

    /// Puts the destination marker back on the player, when something else takes over from a walk.
    static void Recenter();
    static void PlayArrive();
    /// The walkable cells have changed.
    static void RequestRebuild();

    /// A walk takes a point of the reference space, the marker alone one of the level.
    void HandleTap(TapMode mode, Vec2 point);
    Vec2 FindDestination(Vec2 point);

private:
    /// Rows count from the top.
    struct Node {
        int column = 0;
        int row = 0;
    };

    static int CellIndexOf(Node node);
    static Vec2 NodePosition(Node node);
    /// The square ring at that distance, less the level's outermost cells.
    static std::vector<Node> GridNeighbours(Node centre, int radius);
    /// The first of equally near ones.
    static std::optional<Node> NearestCell(const std::vector<Node>& candidates, Vec2 point);

    void BuildNodeList();
    bool IsWalkable(Node node) const { return walkable[CellIndexOf(node)]; }
    /// The blocked cell's own middle when nothing walkable is near.
    Vec2 FindNearestWalkable(Node blocked) const;

    TapMarker marker;
    Ref<PlayerController> playerControl;
    /// By cell index; empty until it is needed, and in a level without a grid.
    std::vector<bool> walkable;
    bool tapped = false;
};
