/*
 * Plays a level through the keyboard by turning a plan into key presses. In each frame Act
 * rebuilds the set of wanted keys from the plan and sends events only where it differs from the
 * held set. Planning runs less often than following, and a subclass supplies it through Think.
 */
#include "drive/bots/playing_bot.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "drive/bots/situation.h"
#include "objects/base/usable_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "session/level_session.h"

namespace {

constexpr int kFramesBetweenThoughts = 12;
constexpr int kFramesBetweenHides = 10;
constexpr float kWaypointReached = 3;
/// A little short of the strike's radius: the quarry may move during the swing.
constexpr float kStrikeDistance = 14;
constexpr float kShadowDistance = 12;
constexpr float kStraightLineDistance = 18;
/// From here in, a strike hits whichever way the player faces.
constexpr float kAllRoundDistance = 7;

}  // namespace

void PlayingBot::Act() {
    const LevelSession& session = LevelSession::Instance();
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    const Ref<NavGrid> grid = NavGrid::Active();
    wanted.clear();
    if (session.running && !session.paused && grid && CharacterConditions::Check(player, ConditionCode::AliveAndFree)) {
        // A quarry that is no longer a target forces a new plan at once, without waiting out the
        // twelve frames.
        if (Time::FrameCount() >= nextThought || (plan.quarry && !Situation::IsTarget(*plan.quarry))) {
            plan = Think(*player, *grid);
            nextThought = Time::FrameCount() + kFramesBetweenThoughts;
        }
        Follow(*player);
    }
    // Releases go out before presses, so a turn from Left to Right never has both keys down. With
    // nothing wanted, as in a pause, this lets go of every key.
    for (const Key key : held) {
        if (!wanted.contains(key)) Input::Push(KeyEvent{key, false});
    }
    for (const Key key : wanted) {
        if (!held.contains(key)) Input::Push(KeyEvent{key, true});
    }
    held = wanted;
}

void PlayingBot::LetGo() {
    for (const Key key : std::exchange(held, {})) Input::Push(KeyEvent{key, false});
    plan = {};
}

void PlayingBot::Follow(const Character& player) {
    // The Phantom melts into the nearest wall whenever it stands still, and stays so for a moment after.
    if (player.state.playMode == PlayMode::Phantom && Time::FrameCount() % kFramesBetweenHides == 0) return;
    if (plan.run) wanted.insert(Key::LeftShift);
    if (plan.quarry && CloseIn(player)) return;
    const Vec2 here = player.GetPosition();
    while (!plan.way.empty() && FlatDistance(here, plan.way.back()) < kWaypointReached) plan.way.pop_back();
    if (plan.object && plan.object->highlighted && plan.way.size() <= 2) {
        // Wanting the key only while it is not held makes it go down and up in alternate frames, a
        // series of taps.
        if (!held.contains(Key::Space)) wanted.insert(Key::Space);
    } else if (!plan.way.empty()) {
        Steer(plan.way.back() - here);
    } else if (plan.object) {
        Steer(Vec2(plan.object->GetUsePoint()) - here);
    }
}

bool PlayingBot::CloseIn(const Character& player) {
    const Vec2 offset = plan.quarry->GetPosition() - player.GetPosition();
    const float distance = glm::length(offset);
    // With points left on the way, a quarry 30 away is approached along it and one 15 away in a
    // straight line. Once the way is empty, the line is straight at any distance.
    if (distance > kStraightLineDistance && !plan.way.empty()) return false;
    if (distance > (plan.strike ? kStrikeDistance : kShadowDistance)) {
        Steer(offset);
    } else if (plan.strike) {
        // Facing needs a clear sideways offset: -5 with facingLeft set counts, while -0.5 never
        // does.
        const bool facing = std::abs(offset.x) > 1 && (offset.x < 0) == player.state.facingLeft;
        if (!facing && distance > kAllRoundDistance) {
            Steer(offset);
        } else if (!held.contains(Key::E)) {
            wanted.insert(Key::E);
        }
    }
    return true;
}

void PlayingBot::Steer(Vec2 direction) {
    // The nearest of the keyboard's eight directions.
    constexpr float kSinOfHalfOctant = 0.38F;
    direction = Normalized(direction);
    // Both tests can pass, which gives a diagonal: (0.9, 0.43) presses Right and Up, but (0.95,
    // 0.31) only Right.
    if (std::abs(direction.x) > kSinOfHalfOctant) wanted.insert(direction.x > 0 ? Key::Right : Key::Left);
    if (std::abs(direction.y) > kSinOfHalfOctant) wanted.insert(direction.y > 0 ? Key::Up : Key::Down);
}

PlayingBot::Plan RecklessBot::Think(const Character& player, NavGrid& grid) {
    field.Spread(grid, std::array{Vec2(player.GetPosition())});
    Plan nearest{.strike = true};
    float best = WalkField::kUnreachable;
    for (const CharacterPtr& other : CharacterRegistry::GetCharacterPlaces()) {
        if (!other || !Situation::IsTarget(*other)) continue;
        const int cell = grid.NearestWalkable(other->GetPosition());
        // The strict order keeps the first of equally near targets, and one that cannot be reached
        // is never chosen.
        if (field.Cost(cell) >= best) continue;
        best = field.Cost(cell);
        nearest.quarry = other;
        nearest.way = field.WayTo(cell);
    }
    return nearest;
}
