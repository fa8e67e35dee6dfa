#pragma once

#include <vector>

#include "characters/movement_type.h"
#include "platform/scene/game_object.h"

class Character;
class CharacterMover;
class LevelItem;
class PathSeeker;
enum class WalkMode;

/// Steers a body along a path, point by point. It asks again while following a moving target or when
/// it makes no headway, and enters and leaves sealed rooms through an item's waypoint.
class NpcPathWalker final : public Component {
public:
    void Bind(Character& owner);
    void SetTarget(const Ref<GameObject>& destination, WalkMode mode);
    void RequestPath(const Ref<GameObject>& destination);
    /// Ends the walk without calling `onArrive`, which stays set.
    void Stop();
    void Halt() { Stop(); }
    void Arrive();
    /// One frame of walking.
    void Walk();

    Callback onArrive;
    MovementType moveType = MovementType::Stand;
    float speed = 3;  ///< Units a frame.

private:
    void Update() override { Walk(); }

    void AdoptPath();
    void ApproachWaypoint();
    void PassWaypoint();
    void CheckRepath();
    void UpdateRepathInterval();
    void CheckProgress(float distance);
    void ChoosePassage();
    void Rotate(Vec2 offset, float distance);
    void Move();

    Ref<Character> character;
    Ref<PathSeeker> seeker;
    Ref<CharacterMover> controller;
    Ref<GameObject> target;
    Ref<LevelItem> passage;
    std::vector<Vec2> path;
    int waypointIndex = 0;
    float currentSpeed = 0;
    bool waitingForPath = false;
    bool follow = true;
    int frameCount = 0;
    float repathInterval = 0;
    float lastDistance = 0;
    int stuckFrames = 0;
};
