#include "drive/bots/careful_bot.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "platform/core/time.h"
#include "session/level_session.h"

namespace {

/// How far characters see, and how near a wreck a suspect must be, with a step to spare.
constexpr float kSight = 80;
/// How far somebody may walk before the player is clear of a fresh wreck.
constexpr float kStroll = 55;
constexpr float kHeatInView = 6;
constexpr float kHeatBehindWall = 1;
constexpr float kExposureCost = 350;
constexpr float kLoyalty = 60;
constexpr float kLongestDash = 220;
constexpr float kTacklerRange = 50;
/// A Warden's run against the player's walk.
constexpr float kWardenPace = 1.7F;

bool Is(const Character& character, ConditionCode code) {
    return CharacterConditions::Check(character, code);
}

bool IsHunted() {
    const CharacterPtr& source = LevelSession::Instance().alertSource;
    return source && source->state.isPlayer;
}

}  // namespace

PlayingBot::Plan CarefulBot::Think(const Character& player, NavGrid& grid) {
    Survey(player);
    if (IsHunted()) {
        field.Spread(grid, std::array{here});
        return Flee(grid, wardens.empty() ? std::vector{wardenEntry} : wardens);
    }
    field.Spread(grid, std::array{here}, heat);
    if (std::optional<Plan> plan = Silence(grid)) return *plan;
    if (!tacklers.empty()) return Flee(grid, tacklers);
    if (!accusers.empty()) return Flee(grid, wardens.empty() ? std::vector{wardenEntry} : wardens);
    std::optional<Plan> plan = Hunt(grid);
    stalked = plan ? plan->quarry : nullptr;
    return plan ? *plan : LieLow();
}

void CarefulBot::Survey(const Character& player) {
    here = player.GetPosition();
    targets.clear();
    onlookers.clear();
    accusers.clear();
    wardens.clear();
    tacklers.clear();
    heat.assign(NavGrid::kCells, 0);
    for (const CharacterPtr& other : CharacterRegistry::GetCharacterPlaces()) {
        if (!other || other.get() == &player || other->IsDespawned()) continue;
        const CharacterState& state = other->state;
        const Vec2 place = other->GetPosition();
        if (IsTarget(*other)) targets.push_back(other);
        if (Is(*other, ConditionCode::UnhandledBody) && !state.objectVictim) {
            for (float y = place.y - kSight; y <= place.y + kSight; y += NavGrid::kCellSize) {
                for (float x = place.x - kSight; x <= place.x + kSight; x += NavGrid::kCellSize) {
                    const int cell = NavGrid::CellAt({x, y});
                    const Vec2 middle = NavGrid::CentreOf(cell);
                    if (heat[cell] == kHeatInView || FlatDistance(middle, place) > kSight) continue;
                    heat[cell] = NoWallBetween(place, middle) ? kHeatInView : kHeatBehindWall;
                }
            }
        }
        if (!Is(*other, ConditionCode::Standing)) continue;
        if (state.flaggedTarget) wardens.push_back(place);
        if (state.IsOnRoute() || !state.nonTarget) onlookers.push_back(other);
        if (state.sightedCharacter.get() == &player && (state.IsAlerted() || state.IsAgitated())) {
            accusers.push_back(other);
        } else if (state.roleMarkD && state.IsAgitated() && FlatDistance(here, place) < kTacklerRange) {
            tacklers.push_back(place);
        }
    }
    if (!std::exchange(wardensWereIn, !wardens.empty()) && wardensWereIn) wardenEntry = wardens.front();
    if (std::exchange(targetsLeft, static_cast<int>(targets.size())) != targetsLeft) lastProgress = Time::FrameCount();
}

float CarefulBot::Exposure(const Character& victim) const {
    constexpr float kAuthority = 3;
    constexpr float kApproaching = 0.5F;
    constexpr float kOutOfView = 0.2F;
    const Vec2 place = victim.GetPosition();
    float exposure = 0;
    for (const CharacterPtr& onlooker : onlookers) {
        const Vec2 eye = onlooker->GetPosition();
        const float distance = FlatDistance(eye, place);
        if (onlooker.get() == &victim || distance > kSight + kStroll) continue;
        const bool walking = onlooker->IsPlaying(CharacterAnimation::Walk);
        const bool inView = NoWallBetween(eye, place);
        const float weight = IsTarget(*onlooker) ? 1 : kAuthority;
        if (inView && distance < kSight) {
            exposure += weight;
        } else if (walking) {
            exposure +=
                weight * (inView ? kApproaching : kOutOfView) * InverseLerp(kSight + kStroll, kStroll, distance);
        }
    }
    return exposure;
}

float CarefulBot::Daring() const {
    constexpr float kAtFirst = 0.05F;
    constexpr float kFramesPerWitness = 2400;
    return kAtFirst + static_cast<float>(Time::FrameCount() - lastProgress) / kFramesPerWitness;
}

std::optional<PlayingBot::Plan> CarefulBot::Silence(NavGrid& grid) const {
    if (accusers.size() != 1 || !IsTarget(*accusers.front()) || Exposure(*accusers.front()) >= 2) return std::nullopt;
    Plan plan = Approach(accusers.front(), grid);
    if (static_cast<float>(plan.way.size()) * NavGrid::kCellSize > kLongestDash) return std::nullopt;
    plan.strike = plan.run = true;
    return plan;
}

std::optional<PlayingBot::Plan> CarefulBot::Hunt(NavGrid& grid) const {
    constexpr float kQuickFollowUp = 30;
    const bool onHotGround = heat[NavGrid::CellAt(here)] >= kHeatInView;
    CharacterPtr choice;
    float best = WalkField::kUnreachable;
    for (const CharacterPtr& target : targets) {
        const int cell = grid.NearestWalkable(target->GetPosition());
        if (field.Cost(cell) == WalkField::kUnreachable) continue;
        const float exposure = Exposure(*target);
        const bool atHand = FlatDistance(here, target->GetPosition()) < kQuickFollowUp && exposure <= Daring();
        // Beside a wreck there is no time for stalking, and only the last target is worth going back to one for.
        if (!atHand && targets.size() > 1 && heat[cell] >= kHeatInView && Daring() < 1) continue;
        const float cost =
            (atHand ? 0 : field.Cost(cell)) + exposure * kExposureCost - (target == stalked ? kLoyalty : 0);
        if (cost >= best) continue;
        best = cost;
        choice = target;
    }
    if (!choice) return std::nullopt;
    Plan plan = Approach(choice, grid);
    plan.strike = targets.size() == 1 || Exposure(*choice) <= Daring();
    plan.run = onHotGround || (plan.strike && choice->IsPlaying(CharacterAnimation::Walk) &&
                               FlatDistance(here, choice->GetPosition()) < kQuickFollowUp);
    return plan;
}

PlayingBot::Plan CarefulBot::Flee(NavGrid& grid, const std::vector<Vec2>& pursuers) {
    pursuit.Spread(grid, pursuers);
    int refuge = NavGrid::kNoCell;
    float best = -WalkField::kUnreachable;
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        if (field.Cost(cell) == WalkField::kUnreachable) continue;
        const float theirs = std::min(pursuit.Cost(cell), static_cast<float>(kViewWidth * 2));
        const float lateBy = std::max(field.Cost(cell) * kWardenPace - theirs, 0.0F);
        const float worth = theirs - 2 * lateBy - heat[cell] * NavGrid::kCellSize;
        if (worth <= best) continue;
        best = worth;
        refuge = cell;
    }
    return {.way = field.WayTo(refuge), .run = pursuit.Cost(grid.NearestWalkable(here)) < 2 * kSight};
}

PlayingBot::Plan CarefulBot::LieLow() const {
    int refuge = NavGrid::kNoCell;
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        if (heat[cell] == 0 && field.Cost(cell) < field.Cost(refuge)) refuge = cell;
    }
    return {.way = field.WayTo(refuge), .run = true};
}

PlayingBot::Plan CarefulBot::Approach(const CharacterPtr& quarry, NavGrid& grid) const {
    return {.way = field.WayTo(grid.NearestWalkable(quarry->GetPosition())), .quarry = quarry};
}
