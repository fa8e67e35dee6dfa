/*
 * Works out a character's speeds and keeps its meters and walk limits within their rules. A walk
 * is set up with SetWalkTimeLimit and SetArriveDistance, then UpdateWalkLimits is called once a
 * frame and raises walkDone, which both setters clear.
 */
#include "characters/character_params.h"

#include "characters/character.h"
#include "session/level_session.h"

namespace {

constexpr float kFullMeter = 100;
constexpr int kWelcomeInteractions = 2;

}  // namespace

float CharacterParams::GetMoveSpeed(MovementType type) const {
    const auto scaled = [this](float base) { return ApplyPlayerSpeed(base) * speedScale; };
    switch (type) {
        case MovementType::Walk: return scaled(speedWalk);
        case MovementType::Run: return scaled(speedRun);
        case MovementType::Fast: return scaled(speedFast);
        case MovementType::Slow: return scaled(speedSlow);
        default: return 0;
    }
}

void CharacterParams::SetSpeed(MovementType type, float value) {
    if (type == MovementType::Walk) speedWalk = value;
    if (type == MovementType::Run) speedRun = value;
    if (type == MovementType::Fast) speedFast = value;
}

// The multiplier turns a speed per frame into one per second. A walk of 0.6 becomes 0.6 * 65 = 39
// while the player has control, and stays 0.6 otherwise.
float CharacterParams::ApplyPlayerSpeed(float baseSpeed) const {
    const LevelSession& session = LevelSession::Instance();
    return usesPlayerSpeed && session.inputEnabled && !session.completed ? baseSpeed * speedMultiplier : baseSpeed;
}

void CharacterParams::AddStamina(float delta) {
    stamina = std::clamp(stamina + delta, 0.0F, kFullStamina);
}

void CharacterParams::AddMeter(float delta) {
    meter = std::clamp(meter + delta, 0.0F, kFullMeter);
}

void CharacterParams::SetFacing(float x, float y) {
    facing = Normalized(Vec2(x, y));
}

// The mark comes on with the third interaction, when uses reaches 3.
void CharacterParams::IncrementUses(const CharacterPtr& character) {
    if (character && ++character->params.uses > kWelcomeInteractions) character->state.interactionMark = true;
}

// Leaves arrived as it was; SetArriveDistance is what clears it.
void CharacterParams::SetWalkTimeLimit(int frames) {
    walkDone = false;
    timeLimitActive = frames > 0;
    walkTimeLimit = frames;
}

void CharacterParams::SetArriveDistance(int distance) {
    walkDone = false;
    arrived = false;
    distanceLimitActive = distance > 0;
    arriveDistance = distance;
}

bool CharacterParams::UpdateWalkLimits(Character& character) {
    CharacterParams& self = character.params;
    const GameObject* target = character.GetMoveTarget().Get();
    if (self.walkTimeLimit > 0) --self.walkTimeLimit;
    self.targetDistance = target ? FlatDistance(target->Position(), character.GetPosition()) : 0;

    // The countdown has already run for this frame, so a limit of 1 ends the walk on the first
    // call.
    const bool timeUp = self.timeLimitActive && self.walkTimeLimit <= 0;
    const bool closeEnough = self.distanceLimitActive && self.targetDistance <= static_cast<float>(self.arriveDistance);
    const bool unlimited = !self.timeLimitActive && !self.distanceLimitActive;
    if (closeEnough) self.arrived = true;
    if (timeUp || closeEnough || unlimited || !target) self.walkDone = true;
    return !target;
}
