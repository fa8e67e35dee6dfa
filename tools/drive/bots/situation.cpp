/*
 * Takes one snapshot of the level in the constructor, which the public queries then read. A pass
 * over the characters sorts them into targets, wrecks, wardens, onlookers and others to beware of,
 * and a pass over the level events adds the vans and their lanes. The Mark methods then turn all
 * this into a toll for each cell. They depend on the lists being complete, so they run after the
 * character pass, and wrecks wait for the events as well. Nothing is refreshed later: a new view
 * of the level takes a new Situation.
 */
#include "drive/bots/situation.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/spawn_record_behaviour.h"
#include "foundation/scene_names.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/usable_object.h"
#include "objects/events/level_event_object.h"
#include "objects/events/level_event_registry.h"
#include "platform/behaviour/behavior.h"
#include "session/level_ending.h"
#include "session/level_session.h"

namespace {

/// How far characters see, and how near a wreck a suspect must be, with a step to spare.
constexpr float kSight = 80;
/// A course reaches this many cells ahead: about the time that it takes to get clear of a wreck.
constexpr std::size_t kCellsWalked = 12;
constexpr std::size_t kCellsRun = 20;
constexpr std::size_t kCellsOfAWarden = 32;
constexpr float kAuthority = 3;
/// Not worth crossing even with a Warden behind.
constexpr float kDeadly = 600;
constexpr float kTacklerRange = 60;
constexpr std::string_view kLookoutTree = "Lookout";

/// Machines that go off by themselves, on the spot or along a lane.
constexpr std::array kAmbushes{ObjectType::AutoArmedAnimatedTrap, ObjectType::SelfArmingTrap,
                               ObjectType::RearmableMine,         ObjectType::PopUpAmbush,
                               ObjectType::LurkerAmbush,          ObjectType::RemoteHazardUnit,
                               ObjectType::DelayedHazardEmitter,  ObjectType::TimedCharge};
constexpr std::array kSweepers{ObjectType::LeftSweeperA, ObjectType::LeftSweeperB, ObjectType::RightSweeper,
                               ObjectType::QuickSweeper};
constexpr std::array kFloodedRooms{RoomId::CruciblePit, RoomId::CastingBay, RoomId::FoundryFloor};

bool Is(const Character& character, ConditionCode code) {
    return CharacterConditions::Check(character, code);
}

/// One who raises the alarm at the mere sight of the player.
bool IsLookout(const Character& character) {
    const TreeRef& tree = character.brain->behavior->Tree();
    return tree && tree->Name() == kLookoutTree;
}

// Characters are taken out of the mask, so somebody standing in between does not count as a wall.
bool NoWallBetween(Vec2 a, Vec2 b) {
    return !Physics::Raycast(a, b - a, layers::kSightMask & ~layers::kCharactersMask, FlatDistance(a, b));
}

// Spans the whole width of the view and is centred on `y`: Lane(50, 44) covers heights 28 to 72.
Rect Lane(float y, float width) {
    return {0, y - width / 2, kViewWidth, width};
}

}  // namespace

Situation::Situation(const Character& player, NavGrid& grid) : here(player.GetPosition()), toll(NavGrid::kCells) {
    const CharacterPtr& suspect = LevelSession::Instance().alertSource;
    hunted = suspect && suspect->state.isPlayer;
    bool alarm = false;
    CharacterList wrecks;
    for (const CharacterPtr& other : CharacterRegistry::GetCharacterPlaces()) {
        if (!other || other.get() == &player || other->IsDespawned()) continue;
        const CharacterState& state = other->state;
        const Vec2 place = other->GetPosition();
        if (IsTarget(*other)) targets.push_back(other);
        if (Is(*other, ConditionCode::UnhandledBody) && !state.objectVictim) wrecks.push_back(other);
        // Targets and wrecks are collected before this check; what follows concerns only
        // characters still on their feet, who can watch, chase or tell.
        if (!Is(*other, ConditionCode::Standing)) continue;
        alarm |= state.IsAlerted();
        if (state.flaggedTarget) wardens.push_back(place);
        if (state.IsOnRoute() || !state.nonTarget) AddOnlooker(*other, grid);
        const bool upset = state.IsAlerted() || state.IsAgitated();
        if (upset && state.sightedCharacter.get() == &player && !state.flaggedTarget) accusers.push_back(other);
        if (IsLookout(*other) && state.IsAlerted()) accusers.push_back(other);
        if (upset && state.roleMarkD && FlatDistance(here, place) < kTacklerRange) tacklers.push_back(place);
    }

    bool vanAbout = false;
    for (const Ref<LevelEventObject>& event : LevelEventRegistry::GetInstance().GetAll()) {
        const LevelEventState state = event->GetState();
        const bool moving = state == LevelEventState::Arriving || state == LevelEventState::Leaving;
        const bool bringsWardens = event->HasCategory(event_categories::kAlarm) && !event->info.routes.empty();
        wardensOnCall |= event->HasCategory(event_categories::kAlarm);
        vanAbout |= bringsWardens && state != LevelEventState::Idle;
        if (bringsWardens) {
            const Vec2 stop = event->info.routes.front()->startPoint->Position();
            // Until one of several is seen coming, the first is as good a guess as any.
            if (wardenStop == Vec2() || state == LevelEventState::Arriving) wardenStop = stop;
            if (wardens.empty() && (alarm || state == LevelEventState::Arriving)) {
                // Stands in for Wardens who are not there yet: an onlooker without a character,
                // waiting at the stop. Code that goes through the onlookers must therefore allow
                // for a null `who`.
                onlookers.push_back({nullptr, {stop}, kAuthority, true});
            }
            constexpr float kGunshipRange = 140;
            // It opens fire two seconds after the call, which is too late to start running.
            if (event->info.type == LevelEventType::Gunship && (alarm || state != LevelEventState::Idle)) {
                Mark(Rect::Around(stop, Vec2(2 * kGunshipRange)), kForbidden);
            }
        }
        constexpr float kLaneWidth = 44;
        constexpr float kBumperDrop = 10;
        if (moving || state != LevelEventState::Idle) {
            // Where WalkField charges this toll, 2 makes a step cost three times plain ground, and
            // kForbidden 31 times. The lane of a halted event is thus dear but still usable.
            Mark(Lane(event->Object().Position().y - kBumperDrop, kLaneWidth), moving ? kForbidden : 2);
        }
    }
    // A report made while the van was driving off brings nobody until the next alarm.
    hunted &= vanAbout || !wardens.empty();
    // Wrecks come only now because MarkWreck reads the onlookers, wardens and targets, and whether
    // Wardens can be called, all of which the loops above fill in.
    for (const CharacterPtr& wreck : wrecks) MarkWreck(*wreck);
    MarkDangers();
    // Unlike the other marks, this one adds to the toll already there, so moving it among the
    // other calls changes the sums.
    MarkLookouts();
    MarkMoltenMetal();
    if (player.state.playMode == PlayMode::Phantom) MarkOpenGround();
}

// The answer depends on the stimulus that the player gives off at the moment, so the player must
// exist in the registry when this is called.
bool Situation::IsTarget(const Character& character) {
    return Is(character, ConditionCode::FreeTarget) && !character.IsDespawned() && !character.state.flaggedTarget &&
           !character.state.IsHidden() &&
           !character.state.IgnoresStimulus(CharacterRegistry::GetPlayer()->ownStimulus->Type);
}

void Situation::AddOnlooker(const Character& character, NavGrid& grid) {
    // The course starts as the single point where the character stands, which Threat reads as
    // somebody staying put. The reference holds because nothing else joins `onlookers` before this
    // method returns.
    Onlooker& onlooker = onlookers.emplace_back(Onlooker{
        &character, {character.GetPosition()}, IsTarget(character) ? 1 : kAuthority, character.state.flaggedTarget});
    const Ref<GameObject>& goal = character.GetMoveTarget();
    if (!goal || !character.IsPlaying(CharacterAnimation::Walk)) return;
    grid.FindPath(character.GetPosition(), goal->Position(), PathEnd::NearestWalkable, onlooker.course);
    const bool running = character.state.IsAlerted() || character.state.IsAgitated();
    // A faster onlooker gets more cells, so that courses cover a comparable stretch of time. Being
    // a Warden outranks running.
    const std::size_t cells = onlooker.warden ? kCellsOfAWarden : running ? kCellsRun : kCellsWalked;
    // Taking the smaller size only ever shortens the course; a plain resize would pad a short path
    // with made-up points.
    onlooker.course.resize(std::min(onlooker.course.size(), cells));
}

// Rates from where the onlooker stands, or from the first point on its course that has a view of
// the wreck. The weight of the onlooker is left to the caller.
float Situation::Threat(const Onlooker& onlooker, Vec2 wreck) {
    constexpr float kLookingAway = 0.35F;
    constexpr float kMightWanderIn = 0.06F;
    constexpr float kAtTheLastMoment = 0.3F;
    constexpr float kArmsLength = 18;
    const auto sees = [wreck](Vec2 eye) { return FlatDistance(eye, wreck) < kSight && NoWallBetween(eye, wreck); };
    const std::vector<Vec2>& course = onlooker.course;
    if (course.size() == 1) {
        const Vec2 eye = course.front();
        // Someone near but behind a wall still counts a little, 0.06, as they may walk in; beyond
        // kSight they count nothing.
        if (!sees(eye)) return FlatDistance(eye, wreck) < kSight ? kMightWanderIn : 0;
        // With the wreck at x 10, an idle onlooker at x 40 who faces right has turned away and
        // rates 0.35. Within arm's length, or when there is no character to ask, the rating is 1.
        const bool turnedAway = onlooker.who && onlooker.who->IsPlaying(CharacterAnimation::Idle) &&
                                (wreck.x < eye.x) != onlooker.who->state.facingLeft &&
                                FlatDistance(eye, wreck) > kArmsLength;
        return turnedAway ? kLookingAway : 1;
    }
    for (std::size_t step = 0; step < course.size(); ++step) {
        // The earlier the wreck comes into view, the worse: 1 at step 0, and 0.65 at step 6 of 12.
        if (sees(course[step])) return Lerp(1, kAtTheLastMoment, static_cast<float>(step) / kCellsWalked);
    }
    return 0;
}

float Situation::Exposure(const Character& victim) const {
    float exposure = 0;
    for (const Onlooker& onlooker : onlookers) {
        // A sum rather than a probability, so it can pass 1: a target looking away (0.35) and a
        // non-target with a full view (3) make 3.35. The victim is left out, as it would otherwise
        // be a witness to its own wreck.
        if (onlooker.who != &victim) exposure += onlooker.weight * Threat(onlooker, victim.GetPosition());
    }
    return exposure;
}

bool Situation::IsNearFreshWreck(Vec2 point) const {
    return std::ranges::any_of(freshWrecks, [point](Vec2 wreck) { return FlatDistance(wreck, point) < kSight; });
}

void Situation::MarkWreck(const Character& wreck) {
    constexpr float kUnwatched = 3;
    constexpr float kBehindAWall = 0.2F;
    constexpr float kLikely = 0.25F;
    const Vec2 place = wreck.GetPosition();
    // Once a wreck has been found, only a Warden takes note of who stands near it.
    const bool found = wreck.state.IsDiscovered();
    if (!found) freshWrecks.push_back(place);
    // Where no Warden can be called, the last unit to recall can tell nobody before the level ends with it.
    const bool nobodyToTell = !wardensOnCall && wardens.empty() && targets.size() == 1;
    const Character* last = nobodyToTell ? targets.front().get() : nullptr;
    std::vector<Vec2> eyes;
    for (const Onlooker& onlooker : onlookers) {
        // The threshold lets through somebody looking away (0.35) but not somebody who might
        // merely wander in (0.06).
        if ((found && !onlooker.warden) || (last && onlooker.who == last) || Threat(onlooker, place) < kLikely)
            continue;
        // Only the two ends of the course serve as viewpoints; for somebody standing they are the
        // same point.
        eyes.insert(eyes.end(), {onlooker.course.front(), onlooker.course.back()});
        // A Warden walks right up to it, and looks round from there.
        if (onlooker.warden) eyes.push_back(place);
    }
    // A fresh wreck costs 3 in its open surroundings and 0.6 behind a wall. A found one costs 1
    // while Wardens are about and 0.2 otherwise, walls or not.
    const float base = found ? (wardens.empty() ? kBehindAWall : 1) : kUnwatched;
    for (float y = place.y - kSight; y <= place.y + kSight; y += NavGrid::kCellSize) {
        for (float x = place.x - kSight; x <= place.x + kSight; x += NavGrid::kCellSize) {
            const int cell = NavGrid::CellAt({x, y});
            const Vec2 middle = NavGrid::CentreOf(cell);
            // Cuts the square scan down to a circle, and spares the ray casts for cells that
            // cannot get any dearer here.
            if (toll[cell] >= kForbidden || FlatDistance(middle, place) > kSight) continue;
            const bool watched = std::ranges::any_of(eyes, [middle](Vec2 eye) { return NoWallBetween(eye, middle); });
            const float amount =
                watched ? kForbidden : base * (found || NoWallBetween(place, middle) ? 1 : kBehindAWall);
            toll[cell] = std::max(toll[cell], amount);
        }
    }
}

void Situation::MarkDangers() {
    constexpr float kMargin = 10;
    constexpr float kLaneToll = 4;
    constexpr float kApproach = 300;
    /// A sweeper's lamp shows this far ahead of it.
    constexpr float kBeam = 70;
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        if (!object || !object->levelObject) continue;
        const Vec2 point = object->GetEmitPoint();
        const float reach = static_cast<float>(object->GetStimulus().Radius) + kMargin;
        // The dog counts as used up from the start, since nobody can use it.
        const bool live = !object->IsUsedUp() || object->typeId == ObjectType::AutoArmedAnimatedTrap;
        // Only ambushes drop out once used up; sweepers are marked regardless.
        if (std::ranges::count(kAmbushes, object->typeId) > 0 && live) {
            Mark(Rect::Around(point, Vec2(2 * reach)), kDeadly);
        } else if (std::ranges::count(kSweepers, object->typeId) > 0) {
            // With the player at x 100, a sweeper at x -50 is coming: its lamp already reaches the
            // view and it is 150 away. Any other sweeper leaves the small lane toll.
            const bool coming =
                point.x > -kBeam && point.x < kViewWidth + kBeam && std::abs(point.x - here.x) < kApproach;
            Mark(Lane(point.y, 2 * reach), coming ? kDeadly : kLaneToll);
        }
    }
}

void Situation::MarkMoltenMetal() {
    const Ref<LevelEnding> finale = LevelEnding::Instance();
    if (!finale || !finale->HasBegun()) return;
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        const Vec2 middle = NavGrid::CentreOf(cell);
        // The marked square is wider than the cell, so the cells just outside a flooded room are
        // closed too.
        if (std::ranges::count(kFloodedRooms, LevelMap::FindRoomAt(middle)) > 0)
            Mark(Rect::Around(middle, Vec2(3 * NavGrid::kCellSize)), kForbidden);
    }
}

void Situation::MarkLookouts() {
    constexpr float kRecognisedWithin = 55;
    constexpr float kForgottenBeyond = 170;
    constexpr float kInFullView = 20;
    for (const Onlooker& onlooker : onlookers) {
        if (!onlooker.who || !IsLookout(*onlooker.who)) continue;
        for (int cell = 0; cell < NavGrid::kCells; ++cell) {
            const float distance = FlatDistance(NavGrid::CentreOf(cell), onlooker.course.front());
            const float nearness =
                std::clamp((kForgottenBeyond - distance) / (kForgottenBeyond - kRecognisedWithin), 0.0F, 1.0F);
            // Cubing makes the toll fall off fast: 20 up to a distance of 55, 2.5 halfway at
            // 112.5, and nothing from 170 on. Several lookouts add up, and walls are not
            // considered.
            toll[cell] += kInFullView * nearness * nearness * nearness;
        }
    }
}

void Situation::MarkOpenGround() {
    constexpr float kCoverReach = 20;
    constexpr float kInTheOpen = 8;
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        const bool covered = Physics::AnyInCircle(NavGrid::CentreOf(cell), kCoverReach, layers::kObstaclesMask);
        // Sets a floor of 8 away from obstacles, which draws the Phantom's way along the walls it
        // can hide in. Cells near cover keep their toll.
        toll[cell] = covered ? toll[cell] : std::max(toll[cell], kInTheOpen);
    }
}

// Raises tolls and never lowers them, so overlapping areas keep the dearest value in whatever
// order they are marked. A cell belongs to the area if its middle does.
void Situation::Mark(Rect area, float amount) {
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        if (area.Contains(NavGrid::CentreOf(cell))) toll[cell] = std::max(toll[cell], amount);
    }
}
