/*
 * Walks a body to its target, one step a frame. Walk asks for a path when one is due, adopts the
 * answer once the seeker has points, then turns the body and moves it towards the current point;
 * an old path stays in use until the new one arrives. SetTarget merely notes the goal and leaves
 * the request to a later Walk. Where a sealed room is involved the trip has two legs: to a passage
 * item, then, after a jump to its waypoint, on to the target.
 */
#include "characters/npc_path_walker.h"

#include "characters/character.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "characters/rooms/level_map.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/navigation/path_seeker.h"
#include "platform/physics/character_mover.h"
#include "session/level_session.h"

namespace {

constexpr float kReachDistance = 2;
/// Within this distance of the last point the speed falls off.
constexpr float kSlowRadius = 50;
constexpr float kTurnRate = 400;
constexpr float kFinalRepathFrames = 5;
constexpr int kPatienceFrames = 100;

}  // namespace

void NpcPathWalker::Bind(Character& owner) {
    character = owner;
    // Must be present, as it is used without a test. The mover may be missing, and Move then sets
    // the position itself.
    seeker = Object().GetComponent<PathSeeker>();
    controller = Object().GetComponent<CharacterMover>();
}

void NpcPathWalker::SetTarget(const Ref<GameObject>& destination, WalkMode mode) {
    target = destination;
    follow = mode == WalkMode::Follow;
    seeker->SetPathEnd(follow ? PathEnd::ExactTarget : PathEnd::NearestWalkable);
    // With both at zero the next CheckRepath does not wait, since 0 is not below 0.
    frameCount = 0;
    repathInterval = 0;
}

void NpcPathWalker::RequestPath(const Ref<GameObject>& destination) {
    if (!destination) {
        Log::Info("{} has nowhere to walk to", Object().Name());
        return;
    }
    seeker->StartPath(Object().Position(), destination->Position());
    waitingForPath = true;
}

void NpcPathWalker::Stop() {
    seeker->Release();
    path.clear();
    target = nullptr;
    passage = nullptr;
    waitingForPath = false;
    waypointIndex = 0;
}

void NpcPathWalker::Arrive() {
    // Runs before the two lines below, so a target or onArrive that the callback sets on this
    // walker is cleared again.
    if (onArrive) onArrive();
    onArrive = nullptr;
    Stop();
}

void NpcPathWalker::Walk() {
    if (!character || LevelSession::Instance().paused) return;
    CharacterParams::UpdateWalkLimits(*character);
    if (!waitingForPath) CheckRepath();
    // Not an else: a request made on the line above can be answered within the same frame.
    if (waitingForPath) AdoptPath();
    if (path.empty()) return;
    if (waypointIndex < std::ssize(path)) ApproachWaypoint();
    // A follower does not arrive by running out of points; IsWalkDone decides.
    if (follow && !path.empty() && character->params.IsWalkDone()) {
        character->Trace("arrives");
        Arrive();
    }
}

void NpcPathWalker::AdoptPath() {
    const std::span<const Vec2> points = seeker->CurrentPath();
    // No answer yet: the walker goes on waiting and keeps its old path.
    if (points.empty()) return;
    path.assign(points.begin(), points.end());
    waitingForPath = false;
    // A follower has moved on since it asked, and would turn back for the first point.
    waypointIndex = follow ? 1 : 0;
}

void NpcPathWalker::ApproachWaypoint() {
    const Vec2 offset = path[waypointIndex] - Vec2(Object().Position());
    const float distance = FlatDistance(offset, {});
    currentSpeed = speed;
    CheckProgress(distance);
    // Slows down towards the last point only: at speed 3 and 25 units away the step is 1.5.
    if (distance < kSlowRadius && waypointIndex == std::ssize(path) - 1) currentSpeed = distance / kSlowRadius * speed;
    Rotate(offset, distance);
    if (distance > kReachDistance) {
        Move();
    } else {
        PassWaypoint();
    }
}

void NpcPathWalker::PassWaypoint() {
    frameCount = 0;
    if (++waypointIndex < std::ssize(path)) return;
    if (passage) {
        // The jump has to precede RequestPath, which starts the path from the body's position.
        // Until the new path is adopted the index lies past the end and the body stands still.
        if (passage->waypoint) Object().SetPosition(Vec3(Vec2(passage->waypoint->Position()), 0));
        character->ApplyRoomEffects();
        passage = nullptr;
        RequestPath(target);
    } else if (!follow) {
        character->Trace("arrives");
        Arrive();
    }
}

void NpcPathWalker::CheckRepath() {
    if (!target) return;
    // Other walks do not count frames, so once the interval is above zero they ask no more from
    // here.
    if (follow) ++frameCount;
    if (static_cast<float>(frameCount) < repathInterval) return;
    frameCount = 0;
    if (passage && LevelMap::FindRoomAt(target->Position()) == character->GetRoom()) passage = nullptr;
    // On the way to a passage the path is left alone, even if the target moves on.
    if (passage) return;
    UpdateRepathInterval();
    ChoosePassage();
    RequestPath(passage ? Ref<GameObject>(passage->Object()) : target);
}

void NpcPathWalker::UpdateRepathInterval() {
    const auto count = std::ssize(path);
    if (waypointIndex >= count) return;
    // On the last two points, indexes 4 and 5 of 6, a follower asks every 5 frames. Earlier it
    // waits about as long as reaching the current point takes: 90 units at 3 a frame make 30
    // frames.
    if (waypointIndex >= count - 2) {
        repathInterval = kFinalRepathFrames;
        return;
    }
    frameCount = 0;
    repathInterval = FlatDistance(Object().Position(), path[waypointIndex]) / currentSpeed;
}

void NpcPathWalker::CheckProgress(float distance) {
    // Headway means that the distance changed by at least a full step, either way: at speed 3,
    // going from 60 to 57 counts and from 60 to 58 does not.
    const bool gainedGround = std::abs(std::exchange(lastDistance, distance) - distance) >= speed;
    if (gainedGround) {
        stuckFrames = 0;
    } else if (stuckFrames >= kPatienceFrames && !waitingForPath) {
        // On the way to a passage the walk must still end there, or the body would jump from wherever it got to.
        RequestPath(passage ? Ref<GameObject>(passage->Object()) : target);
        stuckFrames = 0;
    } else {
        ++stuckFrames;
    }
}

void NpcPathWalker::ChoosePassage() {
    const RoomId there = LevelMap::FindRoomAt(target->Position());
    const RoomId here = character->GetRoom();
    if (there == here) return;
    // Entering comes first when both rooms are sealed. If no item serves, `passage` stays null and
    // CheckRepath heads straight for the target.
    if (LevelMap::IsSealedRoom(there)) {
        passage = ItemRegistry::FindWaypointInRoom(there);
    } else if (LevelMap::IsSealedRoom(here)) {
        passage = ItemRegistry::FindItemWithWaypoint(here);
    }
}

void NpcPathWalker::Rotate(Vec2 offset, float distance) {
    if (waypointIndex > 1 && speed <= 0) return;
    float heading = std::atan2(offset.y, offset.x);
    if (waypointIndex > 1) {
        // A frame that also moves turns twice.
        float left = 1 - Clamp01(speed * kTurnRate * speed / distance * Time::DeltaTime());
        // `left` is the share of the turn still to be made. Speed 3, distance 360 and a frame of
        // 0.02 seconds give 0.8, and 0.64 when the body also moves.
        if (distance > kReachDistance) left *= left;
        const Vec3 ahead = Object().WorldPlacement().axes[0];
        // The remainder keeps the difference within half a turn either way, so the body turns the
        // short way round.
        heading += left * std::remainder(std::atan2(ahead.y, ahead.x) - heading, glm::two_pi<float>());
    }
    Object().SetRotation(glm::angleAxis(heading, Vec3(0, 0, 1)));
}

void NpcPathWalker::Move() {
    if (speed <= 0) return;
    // Steps where the body faces, not straight at the point, so Rotate has to run first. The step
    // is per frame and is not scaled by time.
    const Vec2 step = Vec2(Object().WorldPlacement().axes[0]) * currentSpeed;
    if (controller) {
        controller->Move(step);
    } else {
        Object().SetPosition(Object().Position() + Vec3(step, 0));
    }
}
