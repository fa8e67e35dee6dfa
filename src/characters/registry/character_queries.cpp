/*
 * Answers questions about characters: who is near a point, who can be seen, who is in a given
 * state or bears a name. The two area searches share one path. A physics overlap yields colliders,
 * each collider is mapped to its character, and that character must pass a condition, then a
 * distance or facing test, then line of sight. The other searches walk the registry's places or
 * its responders and return a match, a list or a plain yes or no. The overlap results sit in one
 * shared buffer, so the area searches copy what they accept into a list of their own.
 */
#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "foundation/line_of_sight.h"
#include "foundation/scene_names.h"
#include "platform/core/service.h"
#include "platform/physics/physics.h"

namespace {

/// Closer than this, somebody is noticed from any side.
constexpr float kArmsLength = 15;

/// Kept from query to query, so that one that finds nobody allocates nothing.
struct OverlapBuffer {
    std::vector<Ref<Collider>> hits;
};

// The result refers to the shared buffer, which the next call fills again. A loop over it must not
// start another overlap.
const std::vector<Ref<Collider>>& Overlap(Vec2 centre, float radius, int layerMask) {
    std::vector<Ref<Collider>>& hits = Service<OverlapBuffer>().hits;
    Physics::OverlapCircle(centre, radius, layerMask, hits);
    return hits;
}

bool IsVisibleFrom(Vec3 eye, const Character& character) {
    return LineOfSight::CanSee(character.body.bodyObject, layers::kSightMask, eye, character.GetHeadPosition());
}

}  // namespace

CharacterList CharacterRegistry::GetCharactersInRadius(const CharacterPtr& centre, ConditionCode code, SightTests tests,
                                                       int layerMask, float radius) {
    CharacterList found;
    // The position, head and animation are read through the centre below, so a missing character
    // or body ends the search with an empty list.
    if (!centre || !centre->body.bodyObject) return found;
    const Vec3 eye = centre->GetHeadPosition();
    const bool tracing = centre->IsTracing();
    // Facing counts only during the Idle and Walk animations. In any other animation the centre
    // notices people behind it too, even when the caller asks for the facing test.
    const bool seesAheadOnly = tests.facing && (centre->IsCurrentAnimation(CharacterAnimation::Idle) ||
                                                centre->IsCurrentAnimation(CharacterAnimation::Walk));
    for (const Ref<Collider>& hit : Overlap(centre->GetPosition(), radius, layerMask)) {
        if (tracing) centre->Trace(hit->Object().Name());
        const CharacterPtr& other = FindByObject(hit->Object());
        // The condition is checked before anything is read through the character, so the lines
        // below rely on it to turn away a collider that belongs to nobody.
        if (other == centre || !CharacterConditions::Check(other, code)) continue;
        const Vec3 head = other->GetHeadPosition();
        // Somebody 10 units behind the centre is kept, while somebody exactly 15 behind is
        // dropped, because the limit itself counts as out of reach.
        if (seesAheadOnly && FlatDistance(eye, head) >= kArmsLength && !IsFacing(centre, head)) continue;
        if (!tests.lineOfSight || IsVisibleFrom(eye, *other)) found.push_back(other);
    }
    return found;
}

// Searches around a bare point, which has no front. With the facing test on, only heads closer
// than arm's length pass: at radius 40, a head 14 away is kept and one 20 away is not. The player
// is left out.
CharacterList CharacterRegistry::FindInSphere(ConditionCode code, SightTests tests, Vec3 centre, float radius) {
    CharacterList found;
    for (const Ref<Collider>& hit : Overlap(centre, radius, layers::kCharactersMask)) {
        const CharacterPtr& other = FindByObject(hit->Object());
        if (!CharacterConditions::Check(other, code) || other->state.isPlayer) continue;
        if (tests.facing && FlatDistance(centre, other->GetHeadPosition()) >= kArmsLength) continue;
        if (!tests.lineOfSight || IsVisibleFrom(centre, *other)) found.push_back(other);
    }
    return found;
}

CharacterList CharacterRegistry::GetCharactersNearPlayer() {
    // This must come first, because the sight radius is read through the player.
    if (!GetPlayer()) return {};
    return GetCharactersInRadius(GetPlayer(), ConditionCode::MeterMayRise, {.lineOfSight = true, .facing = true},
                                 layers::kCharactersMask, GetPlayer()->params.GetSightRadius());
}

// Only the horizontal side matters. A character at x 100 that faces left faces a point at 99, but
// not one at 101; a point at exactly 100 is faced from neither direction.
bool CharacterRegistry::IsFacing(const CharacterPtr& character, Vec2 point) {
    const float x = character->GetPosition().x;
    return character->state.facingLeft ? point.x < x : point.x > x;
}

bool CharacterRegistry::IsInRoom(const CharacterPtr& character, RoomId room) {
    return character->GetRoom() == room;
}

int CharacterRegistry::GetPlayerBodyId() {
    // 0 stands for both a missing player and a player without a body object.
    return GetPlayer() && GetPlayer()->body.bodyObject ? GetPlayer()->GetBodyId() : 0;
}

// Gives the first living responder in list order, or null when there is none. Entries are
// dereferenced directly, so the list must hold no nulls.
CharacterPtr CharacterRegistry::FindActiveRole2() {
    for (const CharacterPtr& responder : GetInstance().responders) {
        if (!responder->state.IsDead()) return responder;
    }
    return nullptr;
}

bool CharacterRegistry::AnyWithCondition12() {
    return CharacterConditions::AnyMatches(GetCharacterPlaces(), ConditionCode::AlertedWitness);
}

CharacterPtr CharacterRegistry::FindPickupTarget() {
    for (const CharacterPtr& character : GetCharacterPlaces()) {
        // The condition comes first, so the highlight is read only from a character that has
        // passed it.
        if (CharacterConditions::Check(character, ConditionCode::CanBePickedUp) &&
            character->state.IsCarryHighlighted()) {
            return character;
        }
    }
    return nullptr;
}

// A negative limit finds nobody and 0 means no limit. With five found, a limit of 3 keeps the
// first three and a limit of 8 keeps all five; the size test stops resize from padding the list
// with nulls.
CharacterList CharacterRegistry::FindAliveCharacters(int limit) {
    if (limit < 0) return {};
    CharacterList found = CharacterConditions::FilterByCondition(GetCharacterPlaces(), ConditionCode::ConsciousNpc);
    if (limit > 0 && std::ssize(found) > limit) found.resize(limit);
    return found;
}

CharacterList CharacterRegistry::FindByName(std::string_view prefix) {
    // The list is taken without a limit, since a cut made before the name test could lose matches.
    CharacterList found = FindAliveCharacters(0);
    std::erase_if(found, [prefix](const CharacterPtr& character) { return !character->MatchesName(prefix); });
    return found;
}
