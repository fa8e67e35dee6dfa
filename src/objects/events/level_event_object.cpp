/*
 * Carries one event through a run and back to idle, while a derived kind supplies Begin, Leave and
 * the movement. Activate starts the timed checks, CompleteArrival runs the matching spawners and
 * collects their characters, and CheckDeparture watches that list until the departure rule lets it
 * call Leave. Reset ends the run: it picks the next route, returns to its home point and drops the
 * timers. The state field ties these together, since the timed checks do nothing outside the
 * states they are meant for.
 */
#include "objects/events/level_event_object.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/spawners/spawn_record_behaviour.h"
#include "characters/spawners/spawner.h"
#include "foundation/game_object_util.h"
#include "input/touch/touch_hud_panels.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/victims.h"
#include "objects/events/event_names.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"

namespace {

constexpr std::string_view kDepthChild = "Depth";
constexpr std::string_view kMarkerChild = "Marker";

constexpr float kFrontDepth = 88;
// The bumper of a vehicle that faces left. It stays on that side when the event is mirrored.
constexpr Vec2 kBumperOffset{-40, -10};
constexpr float kBumperRadius = 15;
constexpr int kRunOverOdds = 12;
constexpr int kKnockOutFrames = 200;

bool AnnouncesArrival(LevelEventType type) {
    using enum LevelEventType;
    return type == WardenVan || type == HaulerTruck || type == Walker || type == CleanupTanker || type == WalkerAlt;
}

// A character whose body object is gone counts as well, so removal from the level ends the wait
// just as death does.
bool IsDone(const CharacterPtr& character) {
    return !character->body.bodyObject || CharacterConditions::Check(character, ConditionCode::Dead);
}

/// Wrecks that were claimed but never collected are free for the next crew.
void ReleaseClaimsWhenQuiet() {
    // An event that is still coming in may bring a crew, so claims stay. Events that are Present
    // do not block here, but responders and bearers they let out do, through the role lists below.
    if (LevelEventRegistry::GetInstance().AnyActive(LevelEventRegistry::Present::Excluded)) return;
    for (const CharacterRole role : {CharacterRole::Responder, CharacterRole::Bearer}) {
        if (!CharacterRegistry::GetRoleList(role)->empty()) return;
    }
    for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) character->state.SetEngaged(false);
}

}  // namespace

void LevelEventObject::Init(GameObject& root) {
    rootObject = root;
    mirrorChild = root.FindChild(event_names::kMirror);
    depthChild = root.FindChild(kDepthChild);
    marker = root.FindChild(kMarkerChild);
    if (const Ref<GameObject> crew = root.FindChild(event_names::kSpawners)) {
        spawners = crew->GetComponentsInChildren<Spawner>();
    }
    // Must come before Reset, because the home point takes its z from the root. A depth of 10
    // gives z 78, which stays unless a depth child was found, in which case Reset replaces it.
    GameObjectUtil::SetZ(root, Space::World, kFrontDepth - info.depth);
    Reset();
}

void LevelEventObject::Reset() {
    // The route comes first, since the home point and the mirroring are both read from it.
    PickRoute();
    rootObject->SetPosition(GetHomePoint());
    nameFilter.clear();
    ApplyMirror();
    state = LevelEventState::Idle;
    ClearTimers();
    // Its timer has just gone, and without one the next run would never end.
    if (departureRule == DepartureRule::Timed) departureRule = DepartureRule::AllDone;
    HideMarker();
    if (depthChild) GameObjectUtil::SetZ(rootObject, Space::World, GameObjectUtil::GetDepthFor(*depthChild));
    ReleaseClaimsWhenQuiet();
}

// Clears info, the type included, so a caller that finds the event by type has to do so before
// this.
void LevelEventObject::Dispose() {
    tags.clear();
    spawners.clear();
    ClearTimers();
    info = {};
    rootObject->Destroy();
}

void LevelEventObject::SetDeparture(DepartureRule rule, int threshold) {
    departureThreshold = threshold;
    // Repeats because Leave can be refused: with a threshold of 300, a timer that fires before the
    // event has arrived tries again 300 frames later.
    if (rule == DepartureRule::Timed) AddTimer(threshold, {this, &LevelEventObject::Leave}, Repeat::Yes);
    departureRule = rule;
}

LevelEventObject& LevelEventObject::SetType(LevelEventType type) {
    info.type = type;
    return *this;
}

bool LevelEventObject::HasCategory(int category) const {
    return std::ranges::find(info.categories, category) != info.categories.end();
}

void LevelEventObject::Activate() {
    // Until this point GetReleased still gives the characters of the previous run, since Reset
    // leaves the list alone.
    released.clear();
    AddTimer(kKillCheckFrames, {this, &LevelEventObject::KillInReach}, Repeat::Yes);
    AddTimer(kDepartureCheckFrames, {this, &LevelEventObject::CheckDeparture}, Repeat::Yes);
    if (AnnouncesArrival(info.type)) {
        AudioManager::Instance().Play(arrivalSound1);
        AudioManager::Instance().Play(arrivalSound2);
    }
    state = LevelEventState::Arriving;
    ShowMarker();
}

// Checked every 5 frames of a run, so one character can be hit more than once. The first hit
// usually knocks it out for 200 frames; if it is still within reach at a later check, it is
// already down and is run over for certain. One that is on its feet is run over at once when the
// draw from 0 to 11 gives 11, about 1 time in 12.
void LevelEventObject::KillInReach() {
    if (!killInReach || !IsUnderWay()) return;
    const Vec2 bumper = Vec2(rootObject->Position()) + kBumperOffset;
    for (const CharacterPtr& character : victims::LivingNear(bumper, kBumperRadius)) {
        const CharacterState& victim = character->state;
        if (!victim.vulnerable) continue;
        if (victim.IsKnockedOut() || victim.IsIncapacitated() || Random::Range(0, kRunOverOdds) == kRunOverOdds - 1) {
            victims::RunOver(character);
        } else {
            character->brain->KnockOutFor(kKnockOutFrames);
        }
    }
}

void LevelEventObject::Arrive() {
    state = LevelEventState::Arrived;
    CompleteArrival();
}

void LevelEventObject::CompleteArrival() {
    // A spawner whose role is not among the tags lets nobody out. With no tags the event still
    // becomes Present, with an empty list of released characters.
    for (const Ref<Spawner>& spawner : spawners) {
        if (!nameFilter.empty() && spawner->Object().Name() != nameFilter) continue;
        for (const CharacterRole tag : tags) {
            if (spawner->role != tag) continue;
            if (tag == CharacterRole::Responder) TouchHudPanels::ShowObjectPanel();
            std::ranges::copy(spawner->Spawn(), std::back_inserter(released));
        }
    }
    // Present has to be set before Leave, which refuses an event that has not arrived. Set
    // afterwards, it would overwrite the state that Leave has moved on to.
    state = LevelEventState::Present;
    if (departureRule == DepartureRule::AtOnce) Leave();
    HideMarker();
}

void LevelEventObject::CheckDeparture() {
    if (state != LevelEventState::Present) return;
    const auto done = std::ranges::count_if(released, IsDone);
    // With three released and a CountDone threshold of 2, the event stays at one done and leaves
    // at two. If nobody was released, AllDone compares 0 with 0 and leaves at the first check,
    // while AnyDone keeps waiting. Timed and AtOnce match nothing here; the timer and
    // CompleteArrival serve them.
    if ((departureRule == DepartureRule::AnyDone && done > 0) ||
        (departureRule == DepartureRule::AllDone && done == std::ssize(released)) ||
        (departureRule == DepartureRule::CountDone && done >= departureThreshold)) {
        Leave();
    }
}

// A new movement replaces what is running on the root, so a tween that turns the root has to be
// started after this call.
void LevelEventObject::MoveTo(Vec3 point, float seconds, Ease ease, Callback then) {
    // An aircraft that was sent off before it had let anybody out can be sent off a second time.
    Tween::Kill(*rootObject);
    Tween::To(Tweened::Position(rootObject), point, seconds).With(ease).OnComplete(std::move(then));
}

void LevelEventObject::HidePanelUnlessRespondersRemain() {
    if (!CharacterRegistry::FindActiveRole2()) TouchHudPanels::HideObjectPanel();
}

void LevelEventObject::PlaySound(const SoundDefinition& sound, SoundCategory category, Playback playback) const {
    AudioManager::Instance().Play(sound, category, playback);
    AudioManager::Instance().PlayAt(sound, rootObject, rootObject->Position());
}

Vec3 LevelEventObject::GetHomePoint() const {
    return PointOrOwn(info.route ? info.route->anchorPoint : nullptr);
}

Vec3 LevelEventObject::GetStartPoint() const {
    return PointOrOwn(info.route ? info.route->startPoint : nullptr);
}

Vec3 LevelEventObject::GetEndPoint() const {
    return PointOrOwn(info.route ? info.route->endPoint : nullptr);
}

// With three points, number 1 reads index 0, and 0 or 4 gives the event's own position.
Vec3 LevelEventObject::GetPathPoint(int number) const {
    const bool exists = info.route && number >= 1 && number <= std::ssize(info.route->points);
    return PointOrOwn(exists ? info.route->points[number - 1] : nullptr);
}

Vec3 LevelEventObject::PointOrOwn(const Ref<GameObject>& anchor) const {
    return PositionOf(anchor ? anchor : rootObject);
}

// The z is the event's own, so travelling along a route does not change its depth. A null anchor
// gives 0 for x and y here, whereas PointOrOwn puts the event itself in its place.
Vec3 LevelEventObject::PositionOf(const Ref<GameObject>& anchor) const {
    return {anchor ? Vec2(anchor->Position()) : Vec2{}, rootObject->Position().z};
}

// Without a list, the route already in info stays, and there may be none.
void LevelEventObject::PickRoute() {
    if (!info.routes.empty()) info.route = Random::Pick(info.routes);
}

bool LevelEventObject::IsMirrored() const {
    return info.route && info.route->extraFlag;
}

// Writes whole scales instead of flipping the current ones, so a reset onto an unmirrored route
// restores 1. On a mirrored route the root and the child both get -1, and -1 times -1 leaves the
// child's content the right way round.
void LevelEventObject::ApplyMirror() {
    if (!info.route) return;
    const Vec3 scale(IsMirrored() ? -1 : 1, 1, 1);
    rootObject->SetLocalScale(scale);
    if (mirrorChild) mirrorChild->SetLocalScale(scale);
}

void LevelEventObject::ShowMarker() {
    if (marker) marker->SetActive(true);
}

void LevelEventObject::HideMarker() {
    if (marker) marker->SetActive(false);
}
