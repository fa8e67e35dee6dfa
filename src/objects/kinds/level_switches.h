#pragma once

#include "objects/base/usable_object.h"

// Objects that harm nobody, but set something going.

/// Loses its idle child, a cover, and sends ten of the crowd to the level's attraction.
class CrowdSummoner final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    static bool IsEligible(const CharacterPtr& character);
};

/// Soon after it appears, it calls somebody to each free spot of its room.
class RoomSwitch final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Completes the level's hidden objective. For a moment the player looks guilty.
class ObjectiveSwitch final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    ActionQueue pulseQueue;
};

/// Powers the Wrecker up by appearing.
class FinaleStarter final : public UsableObject {
public:
    void Init(GameObject& object) override;
};
