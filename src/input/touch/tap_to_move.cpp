/*
 * Turns a tap into a destination for the player's tree. HandleTap checks the point, has
 * FindDestination convert it to the level and move it off blocked cells, then places the marker
 * and restarts the tree. The walkable cells are copied from the grid at the first tap that needs
 * them and kept until RequestRebuild empties the list. One registered instance serves the static
 * calls, of which Recenter and PlayArrive act only while TapToMove is the scheme.
 */
#include "input/touch/tap_to_move.h"

#include "characters/character.h"
#include "characters/character_registry.h"
#include "input/player/player_controller.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_input_state.h"
#include "platform/navigation/nav_grid.h"

namespace {

constexpr float kDeadBorder = 1;
constexpr int kWidestRing = 9;

struct CurrentTapToMove {
    Ref<TapToMove> instance;
};

bool IsOnScreen(Vec2 point) {
    // The comparisons are strict, so a point at x = 1 is refused and one at x = 1.5 passes.
    return point.x > kDeadBorder && point.x < kViewWidth - kDeadBorder && point.y > kDeadBorder &&
           point.y < kViewHeight - kDeadBorder;
}

/// Empty unless taps are how the player moves.
Ref<TapToMove> InUse() {
    return MobileSettings::GetControlScheme() == ControlScheme::TapToMove ? TapToMove::GetInstance() : nullptr;
}

}  // namespace

TapToMove::TapToMove() : marker(TapMarker::Create()), playerControl(CharacterRegistry::GetPlayerComponent()) {
    HandleTap(TapMode::PlaceMarker, TouchInputState::GetPlayerPosition());
    SetInstance(this);
}

Ref<TapToMove> TapToMove::GetInstance() {
    return Service<CurrentTapToMove>().instance;
}

void TapToMove::SetInstance(const Ref<TapToMove>& instance) {
    Service<CurrentTapToMove>().instance = instance;
}

void TapToMove::Recenter() {
    const Ref<TapToMove> self = InUse();
    if (self && self->playerControl && self->playerControl->character) {
        self->HandleTap(TapMode::PlaceMarker, self->playerControl->Object().Position());
    }
}

void TapToMove::PlayArrive() {
    if (const Ref<TapToMove> self = InUse()) self->marker.PlayArrive();
}

void TapToMove::RequestRebuild() {
    // Emptying the list is enough, as FindDestination refills an empty one. This goes past InUse
    // so that old cells are dropped under the other schemes too.
    if (const Ref<TapToMove> self = GetInstance()) self->walkable.clear();
}

void TapToMove::HandleTap(TapMode mode, Vec2 point) {
    if (!IsOnScreen(point)) return;
    // The first accepted point only sets the flag, so the constructor's own call does not reach
    // for the character.
    if (std::exchange(tapped, true)) playerControl->character->SetEffectVisible(false);
    marker.Hide();
    if (mode == TapMode::PlaceMarker) return marker.Place(point);

    // The running action is cancelled first and the tree resumed last, so that the tree starts
    // with the marker already at its new place and no longer excluded.
    playerControl->CancelAction(CarriedItem::Release);
    marker.Place(FindDestination(point));
    marker.Show();
    playerControl->ResumeDefaultTree();
}

Vec2 TapToMove::FindDestination(Vec2 point) {
    // A fixed view needs only the conversion: the cells are not consulted and the arrival clip is
    // not played here.
    if (CameraZoom::IsViewFixed()) return TouchCamera::ReferenceToWorldCentred(point);
    const Vec2 inLevel = CameraZoom::IsAtMinimum() ? point : TouchCamera::ReferenceToWorld(point);
    if (walkable.empty()) BuildNodeList();
    // Still empty after a build means that there is no active grid, and IsWalkable must not index
    // the list then.
    if (walkable.empty()) return inLevel;

    const int cell = NavGrid::CellAt(inLevel);
    // Cells are numbered row by row: if a row had 40 columns, cell 85 would be column 5 of row 2.
    // CellIndexOf is the reverse.
    const Node node{cell % NavGrid::kColumns, cell / NavGrid::kColumns};
    const Vec2 destination = IsWalkable(node) ? NodePosition(node) : FindNearestWalkable(node);
    PlayArrive();
    return destination;
}

void TapToMove::BuildNodeList() {
    const Ref<NavGrid> grid = NavGrid::Active();
    walkable.clear();
    for (int cell = 0; grid && cell < NavGrid::kCells; ++cell) walkable.push_back(grid->IsWalkable(cell));
}

Vec2 TapToMove::FindNearestWalkable(Node blocked) const {
    // Rings are searched outwards, and the first that holds a walkable cell decides; within it the
    // cell closest to the blocked one wins.
    for (int radius = 1; radius <= kWidestRing; ++radius) {
        std::vector<Node> ring = GridNeighbours(blocked, radius);
        std::erase_if(ring, [this](Node node) { return !IsWalkable(node); });
        if (const std::optional<Node> nearest = NearestCell(ring, NodePosition(blocked))) return NodePosition(*nearest);
    }
    return NodePosition(blocked);
}

std::vector<TapToMove::Node> TapToMove::GridNeighbours(Node centre, int radius) {
    std::vector<Node> ring;
    const auto add = [&ring](int column, int row) {
        // Leaving out the border also keeps every index within the grid, which IsWalkable relies
        // on.
        if (column > 0 && column < NavGrid::kColumns - 1 && row > 0 && row < NavGrid::kRows - 1) {
            ring.push_back({column, row});
        }
    };
    // These two rows include the corners, and the loop after them leaves the corners out, so no
    // cell is added twice: radius 1 gives 3 + 3 + 1 + 1 = 8 cells. The order settles ties in
    // NearestCell: below comes before above, and right before left.
    for (int column = centre.column - radius; column <= centre.column + radius; ++column) {
        add(column, centre.row + radius);
        add(column, centre.row - radius);
    }
    for (int row = centre.row - radius + 1; row < centre.row + radius; ++row) {
        add(centre.column + radius, row);
        add(centre.column - radius, row);
    }
    return ring;
}

std::optional<TapToMove::Node> TapToMove::NearestCell(const std::vector<Node>& candidates, Vec2 point) {
    const auto nearest = std::ranges::min_element(
        candidates, {}, [point](Node node) { return FlatDistance(NodePosition(node), point); });
    return nearest == candidates.end() ? std::nullopt : std::optional(*nearest);
}

int TapToMove::CellIndexOf(Node node) {
    return node.row * NavGrid::kColumns + node.column;
}

Vec2 TapToMove::NodePosition(Node node) {
    return NavGrid::CentreOf(CellIndexOf(node));
}
