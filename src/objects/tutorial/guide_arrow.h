#pragma once

#include "characters/character_fwd.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class UsableObject;

/// An arrow over what a lesson asks for next: the unit nearest to it, or, with `machine`, the nearest machine while
/// that still has a unit in reach to recall. It leaves a unit once that is recalled, and a machine once it is used or
/// has nobody left in reach: for the nearest unit still standing when it leads `onward`, or for good. So it never
/// stands over what is done, nor over the score that the deed brings up.
///
///     GuideArrow: {machine: true, onward: true}
class GuideArrow final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;
    /// After the frame's strikes and uses.
    void LateUpdate() override;
    void PointAtNearestUnit();
    /// It may be walking.
    void StandOver(const Character& unit);
    /// Within the reach of the machine, which recalls it once used.
    bool IsMachines(const Character& unit) const;
    /// Recalled, or out of the level.
    static bool IsDone(const CharacterPtr& unit);

    bool machine = false;
    bool onward = false;
    /// Above the feet of the unit it shows.
    float lift = 32;
    Ref<UsableObject> shownMachine;
    CharacterPtr shownUnit;
    /// Whoever stands within this of the machine is its to recall.
    Vec2 machineReachFrom{};
    float machineReach = 0;
};
