/*
 * Searches the level for characters and writes the brains it finds into a list variable that other
 * tasks can read. OnStart does it all in one go: it fixes the reference member, runs one search
 * and publishes. The searches by prefix, by held item and among all pass their candidates through
 * Consider, which applies the tests and says when to stop; the random and carried searches apply
 * fewer tests. Results gather in found, which OnUpdate reads afterwards, while the filters on self
 * and non-targets touch only the published copy.
 */
#include "npc/tasks/find_named_characters_task.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "foundation/line_of_sight.h"
#include "foundation/scene_names.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

constexpr std::string_view kSkippedPrefix = "foreman";

void FindNamedCharactersTask::Declare(Settings& settings) {
    settings.Add("namePrefix", namePrefix);
    settings.Add("itemName", itemName);
    settings.Add("all", all);
    settings.Add("randomOne", randomOne);
    settings.Add("fromCarriedItems", fromCarriedItems);
    settings.Add("collectAll", collectAll);
    settings.Add("maxCount", maxCount);
    settings.Add("distanceMode", distanceMode);
    settings.Add("distance", distance);
    settings.Add("reference", referencePoint);
    settings.Add("conditions", conditions);
    settings.Add("lineOfSight", lineOfSight);
    settings.Add("skipPrefixed", skipPrefixed);
    settings.Add("excludeSelf", excludeSelf);
    settings.Add("excludeNonTargets", excludeNonTargets);
    NpcListTask::Declare(settings);
}

void FindNamedCharactersTask::OnStart() {
    // Read before Publish, because under the default list name the published result overwrites
    // this same list. The next run then measures from whoever came first in that result.
    const auto self = Owner().GetVariable<NpcList>(tree_variables::kSelf);
    reference = self && !self->value.empty() ? self->value.front() : nullptr;

    found.clear();
    if (!namePrefix.empty()) {
        FindByPrefix();
    } else if (!itemName.empty()) {
        FindItemHolders();
    } else if (all) {
        FindAmongAll();
    } else if (randomOne) {
        FindRandomOne();
    } else if (fromCarriedItems) {
        FindCarried();
    }
    Publish();
}

void FindNamedCharactersTask::FindByPrefix() {
    for (const CharacterPtr& character : CharacterRegistry::GetCharacterPlaces()) {
        // Places can be null, hence the first test. Concealed characters are passed over here,
        // which the other searches don't do.
        if (!character || !character->MatchesName(namePrefix) || character->state.IsConcealed()) continue;
        // With collectAll off, the first accepted character ends the search. With it on and
        // maxCount at 2, the loop ends right after the second is added.
        if (Consider(character) || IsFull()) return;
    }
}

void FindNamedCharactersTask::FindItemHolders() {
    for (const Ref<LevelItem>& item : ItemRegistry::FindMatching(itemName)) {
        // A null holder is turned away inside Consider. maxCount has no effect on this search.
        if (Consider(item->GetHolder())) return;
    }
}

void FindNamedCharactersTask::FindAmongAll() {
    for (const CharacterPtr& character : CharacterRegistry::GetCharacterPlaces()) {
        if (Consider(character) || IsFull()) return;
    }
}

void FindNamedCharactersTask::FindRandomOne() {
    for (const CharacterPtr& character : CharacterRegistry::GetCharacterPlaces()) {
        // Goes round Consider, so lineOfSight, skipPrefixed, collectAll and maxCount don't apply.
        // Everyone eligible is gathered first, and a single pick then replaces them.
        if (PassesDistanceAndConditions(character)) found.push_back(character->brain);
    }
    if (!found.empty()) found = {Random::Pick(found)};
}

void FindNamedCharactersTask::FindCarried() {
    for (const Ref<NpcBrain>& member : Members()) {
        const Ref<LevelItem> item = IsInLevel(member) ? member->character->GetCarriedItem() : nullptr;
        // The result is the brain on the carried object itself, not the carrier's. An item without
        // a brain adds nothing, and neither distance nor conditions are tested.
        if (const auto brain = item ? item->Object().GetComponent<NpcBrain>() : nullptr) found.push_back(brain);
    }
}

void FindNamedCharactersTask::Publish() {
    if (!variable) return;
    // Assigned even when nothing was found, so an earlier result doesn't linger.
    variable->value = found;
    std::erase_if(variable->value, [this](const Ref<NpcBrain>& member) {
        return !IsInLevel(member) || (excludeSelf && &member->Object() == &Object()) ||
               (excludeNonTargets && member->character->state.nonTarget);
    });
}

bool FindNamedCharactersTask::Consider(const CharacterPtr& candidate) {
    // Has to come first: it turns away a null candidate and a missing reference, which the tests
    // below dereference.
    if (!PassesDistanceAndConditions(candidate)) return false;
    if (skipPrefixed && candidate->MatchesName(kSkippedPrefix)) return false;
    if (lineOfSight && !IsInSight(candidate)) return false;
    found.push_back(candidate->brain);
    return !collectAll;
}

bool FindNamedCharactersTask::PassesDistanceAndConditions(const CharacterPtr& candidate) const {
    // Without a reference in the level nobody passes, even when distanceMode is Any.
    if (!IsInLevel(reference) || !candidate || !candidate->body.bodyObject) return false;
    const GameObject* origin = &reference->Object();
    if (referencePoint == ReferencePoint::CarriedItem) {
        const Ref<LevelItem>& item = reference->character->GetCarriedItem();
        if (!item) return false;
        origin = &item->Object();
    }
    if (distanceMode != DistanceMode::Any) {
        const float apart = FlatDistance(origin->Position(), candidate->GetPosition());
        // A candidate exactly at the limit fails both ways: with distance 5, Closer takes 4.9,
        // Farther takes 5.1, and neither takes 5.
        if (distanceMode == DistanceMode::Closer ? apart >= distance : apart <= distance) return false;
    }
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](ConditionCode code) { return CharacterConditions::Check(candidate, code); });
}

bool FindNamedCharactersTask::IsInSight(const CharacterPtr& candidate) const {
    const CharacterPtr& viewer = reference->character;
    return CharacterRegistry::IsFacing(viewer, candidate->GetPosition()) &&
           LineOfSight::CanSee(candidate->body.bodyObject, layers::kSightMask, viewer->GetHeadPosition(),
                               candidate->GetHeadPosition());
}
