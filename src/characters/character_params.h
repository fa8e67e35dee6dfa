#pragma once

#include "characters/character_fwd.h"
#include "characters/movement_type.h"
#include "platform/core/math.h"

/// A character's tunables and running inputs: perception radii, speeds, stamina and the limits
/// that end a walk.
class CharacterParams {
public:
    static constexpr float kFullStamina = 100;

    float GetSightRadius() const { return sightRadius * radiusScale; }
    float GetHearingRadius() const { return hearingRadius * radiusScale; }

    /// Units a frame for NPCs; units a second for the player while the player has control.
    float GetMoveSpeed(MovementType type) const;
    float GetWalkSpeed() const { return GetMoveSpeed(MovementType::Walk); }
    float GetRunSpeed() const { return GetMoveSpeed(MovementType::Run); }
    float GetFastSpeed() const { return GetMoveSpeed(MovementType::Fast); }
    float GetSlowSpeed() const { return GetMoveSpeed(MovementType::Slow); }
    /// The slow speed is fixed.
    void SetSpeed(MovementType type, float value);
    float ApplyPlayerSpeed(float baseSpeed) const;

    void AddSpeedScale(float delta) { speedScale += delta; }
    void AddRadiusScale(float delta) { radiusScale += delta; }
    void ResetScales() { speedScale = radiusScale = 1; }

    float GetStamina() const { return stamina; }
    void AddStamina(float delta);
    float GetMeter() const { return meter; }
    void AddMeter(float delta);

    Vec2 GetFacing() const { return facing; }
    void SetFacing(float x, float y);

    bool IsCountedTarget() const { return countedTarget; }
    void SetCountedTarget(bool value) { countedTarget = value; }

    /// Counts one more interaction with the player.
    static void IncrementUses(const CharacterPtr& character);
    int GetUses() const { return uses; }

    /// Zero lifts a limit. A following walk without any limit ends at once.
    void SetWalkTimeLimit(int frames);
    void SetArriveDistance(int distance);
    int GetWalkTimeLimit() const { return walkTimeLimit; }
    float GetTargetDistance() const { return targetDistance; }
    bool IsWalkDone() const { return walkDone; }
    bool HasArrived() const { return arrived; }
    /// Once a walk frame. Returns true when the character has no move target.
    static bool UpdateWalkLimits(Character& character);

    bool usesPlayerSpeed = false;
    float sightRadius = 75;
    float hearingRadius = 75;
    int useRadius = 15;

private:
    int walkTimeLimit = 0;
    int uses = 0;
    float targetDistance = 0;
    int arriveDistance = 0;
    bool walkDone = false;
    bool arrived = false;
    bool timeLimitActive = false;
    bool distanceLimitActive = false;
    bool countedTarget = false;
    float speedScale = 1;
    float radiusScale = 1;
    float speedSlow = 0.4f;
    float speedWalk = 0.6f;
    float speedRun = 1.0f;
    float speedFast = 1.2f;
    float stamina = kFullStamina;
    float meter = 0;
    float speedMultiplier = 65;
    Vec2 facing{1, 0};
};
