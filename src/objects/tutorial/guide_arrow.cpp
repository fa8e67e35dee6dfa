/*
 * Picks one target for the arrow at the start, a machine or a unit, and checks it after each
 * frame's updates. A finished target is replaced by the nearest remaining unit when `onward` is
 * set; otherwise the arrow is switched off. While a machine is shown, the arrow keeps the position
 * that the level gave it.
 */
#include "objects/tutorial/guide_arrow.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/usable_object.h"
#include "platform/assets/settings.h"

void GuideArrow::Declare(Settings& settings) {
    settings.Add("machine", machine);
    settings.Add("onward", onward);
    settings.Add("lift", lift);
}

void GuideArrow::Start() {
    if (!machine) return PointAtNearestUnit();
    const Vec2 here(Object().Position());
    float nearest = INFINITY;
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        const float apart = FlatDistance(here, Vec2(object->Object().Position()));
        if (object->IsUsedUp() || apart >= nearest) continue;
        nearest = apart;
        shownMachine = object;
    }
    if (!shownMachine) return PointAtNearestUnit();
    // The reach is measured once, here, and is not cleared when the machine is dropped, so units
    // inside it are still passed over afterwards.
    machineReachFrom = Vec2(shownMachine->GetEmitPoint());
    machineReach = static_cast<float>(shownMachine->GetStimulus().Radius);
}

void GuideArrow::LateUpdate() {
    if (shownMachine) {
        const auto& units = CharacterRegistry::GetCharacterPlaces();
        // One unfinished unit in reach is enough to keep the arrow on an unused machine.
        if (!shownMachine->IsUsedUp() &&
            std::ranges::any_of(units, [this](const CharacterPtr& unit) { return !IsDone(unit) && IsMachines(*unit); }))
            return;
        shownMachine = {};
        if (onward) return PointAtNearestUnit();
        return Object().SetActive(false);
    }
    if (!IsDone(shownUnit)) return StandOver(*shownUnit);
    if (onward) return PointAtNearestUnit();
    Object().SetActive(false);
}

void GuideArrow::StandOver(const Character& unit) {
    const Vec2 feet(unit.GetPosition());
    Object().SetPosition({feet.x, feet.y + lift, Object().Position().z});
}

void GuideArrow::PointAtNearestUnit() {
    const Vec2 here(Object().Position());
    shownUnit = nullptr;
    float nearest = INFINITY;
    for (const CharacterPtr& unit : CharacterRegistry::GetCharacterPlaces()) {
        if (IsDone(unit) || IsMachines(*unit)) continue;
        // Distance is taken to the spot where the arrow would stand, not to the feet: with feet at
        // y 10 and a lift of 32, it measures to y 42.
        const float apart = FlatDistance(here, Vec2(unit->GetPosition()) + Vec2(0, lift));
        if (apart >= nearest) continue;
        nearest = apart;
        shownUnit = unit;
    }
    if (!shownUnit) return Object().SetActive(false);
    StandOver(*shownUnit);
}

bool GuideArrow::IsMachines(const Character& unit) const {
    // A reach of 0 means that no machine was chosen, and then no unit counts. A unit exactly at
    // the radius is outside.
    return machineReach > 0 && FlatDistance(Vec2(unit.GetPosition()), machineReachFrom) < machineReach;
}

bool GuideArrow::IsDone(const CharacterPtr& unit) {
    return !unit || unit->IsDespawned() || !CharacterConditions::Check(unit, ConditionCode::FreeTarget);
}
