#include "drive/bots/careful_bot.h"

#include "characters/character.h"
#include "platform/core/time.h"
#include "session/level_scene.h"
#include "session/level_session.h"

namespace {

/// In units of walking.
constexpr float kExposureCost = 400;
constexpr float kLoyalty = 60;
constexpr float kLongestDash = 200;
constexpr float kAtHand = 30;
/// Where a Warden about would come running from, to whoever told.
constexpr float kWardenWatch = 200;

}  // namespace

PlayingBot::Plan CarefulBot::Think(const Character& player, NavGrid& grid) {
    // Half the breath is kept for when a Warden is at the player's heels; holding the key with none left only
    // stops it coming back.
    constexpr float kBreathKept = CharacterParams::kFullStamina / 2;
    sprintNeeded = false;
    Plan plan = Choose(player, grid);
    const float breath = player.params.GetStamina();
    plan.run &= breath > 0 && (sprintNeeded || breath > kBreathKept);
    return plan;
}

PlayingBot::Plan CarefulBot::Choose(const Character& player, NavGrid& grid) {
    const Situation now(player, grid);
    if (std::exchange(targetsLeft, now.targets.size()) != targetsLeft) lastProgress = Time::FrameCount();
    field.Spread(grid, std::array{now.here}, now.toll);
    if (std::optional<Plan> plan = Silence(now, grid)) return *plan;
    if (now.hunted || !now.accusers.empty() || !now.tacklers.empty()) {
        lastProgress = Time::FrameCount();
        refuge = NavGrid::kNoCell;
        return Escape(now, grid);
    }
    escape.reset();
    // There the clock does the work.
    if (LevelScene::GetCurrentCode() == SceneCode::GlasshouseReturn) return LieLow(now);
    std::optional<Plan> plan = Hunt(now, grid);
    stalked = plan ? plan->quarry : nullptr;
    if (plan) refuge = NavGrid::kNoCell;
    return plan ? *plan : LieLow(now);
}

float CarefulBot::Daring() const {
    constexpr float kAtFirst = 0.07F;
    constexpr float kPatientFrames = 600;
    constexpr float kFramesPerWitness = 3600;
    return kAtFirst +
           std::max(static_cast<float>(Time::FrameCount() - lastProgress) - kPatientFrames, 0.0F) / kFramesPerWitness;
}

std::optional<PlayingBot::Plan> CarefulBot::Silence(const Situation& now, NavGrid& grid) const {
    // The last target ends the level, and whatever chase there is with it.
    const bool last =
        now.targets.size() == 1 && FlatDistance(now.here, now.targets.front()->GetPosition()) < 2 * kAtHand;
    if (!last && (now.hunted || now.accusers.size() != 1)) return std::nullopt;
    const CharacterPtr& witness = last ? now.targets.front() : now.accusers.front();
    if (!last && (!Situation::IsTarget(*witness) || now.Exposure(*witness) >= 1)) return std::nullopt;
    Plan plan{field.WayTo(grid.NearestWalkable(witness->GetPosition())), witness, true, true};
    if (static_cast<float>(plan.way.size()) * NavGrid::kCellSize > kLongestDash) return std::nullopt;
    return plan;
}

PlayingBot::Plan CarefulBot::Escape(const Situation& now, NavGrid& grid) {
    constexpr int kVanDelay = 180;
    constexpr int kCallDelay = 200;
    constexpr int kMarginFrames = 120;
    constexpr int kTackleFrames = 160;
    constexpr float kSprintWithin = 150;
    if (!escape) escape.emplace(grid);
    if (!now.tacklers.empty() && !now.hunted) {
        return {.way = escape->Plan(now.here, now.tacklers.front(), 0, kTackleFrames, now.toll).way, .run = true};
    }

    const bool chasing = now.hunted && !now.wardens.empty();
    const int level = LevelSession::Instance().alertLevel;
    if (std::exchange(alertLevel, level) != level || !chasing) chaseStart = Time::FrameCount();
    const Vec2 pursuer = now.wardens.empty() ? now.wardenStop : now.wardens.front();
    const int delay = (now.hunted ? 0 : kCallDelay) + (now.wardens.empty() ? kVanDelay : 0);
    const int stamina = std::max(level - (Time::FrameCount() - chaseStart), 0) + kMarginFrames;
    EscapePlanner::Route route = escape->Plan(now.here, pursuer, delay, stamina, now.toll);
    sprintNeeded = chasing && FlatDistance(now.here, pursuer) < kSprintWithin;
    return {
        .way = std::move(route.way), .run = sprintNeeded || now.IsNearFreshWreck(now.here), .object = route.passage};
}

std::optional<PlayingBot::Plan> CarefulBot::Hunt(const Situation& now, NavGrid& grid) const {
    const bool besideWreck = now.TollAt(now.here) > 1 && now.IsNearFreshWreck(now.here);
    std::optional<Plan> plan;
    float best = WalkField::kUnreachable;
    for (const CharacterPtr& target : now.targets) {
        const Vec2 place = target->GetPosition();
        const int cell = grid.NearestWalkable(place);
        if (field.Cost(cell) == WalkField::kUnreachable) continue;
        const float exposure = now.targets.size() == 1 ? 0 : now.Exposure(*target);
        // With a Warden about, whoever tells brings it straight over: the player waits for it to leave.
        const auto wardenNear = [place](Vec2 warden) { return FlatDistance(warden, place) < kWardenWatch; };
        const bool unwatched =
            now.targets.size() == 1 || Daring() >= 1 || std::ranges::none_of(now.wardens, wardenNear);
        const bool safe = exposure <= Daring() && unwatched;
        const bool atHand = safe && FlatDistance(now.here, place) < kAtHand;
        // There is no loitering beside a wreck.
        if (!safe && now.IsNearFreshWreck(place)) continue;
        const float cost =
            (atHand ? 0 : field.Cost(cell)) + exposure * kExposureCost - (target == stalked ? kLoyalty : 0);
        if (cost >= best) continue;
        std::vector<Vec2> way = field.WayTo(cell);
        // Forbidden ground may be left, and never entered.
        auto step = way.rbegin();
        const auto forbidden = [&now](Vec2 point) { return now.TollAt(point) >= Situation::kForbidden; };
        while (step != way.rend() && forbidden(*step) && forbidden(now.here)) ++step;
        if ((forbidden(place) || std::any_of(step, way.rend(), forbidden)) && Daring() < 1) continue;
        best = cost;
        plan = {std::move(way), target, safe, besideWreck || (atHand && target->IsPlaying(CharacterAnimation::Walk))};
    }
    return plan;
}

PlayingBot::Plan CarefulBot::LieLow(const Situation& now) {
    constexpr float kCostOfStaying = 300;
    // A refuge is kept for a while, and then unless another is clearly nearer: two about as good, or a door that
    // hides it only while shut, would have the player turn back and forth between them, and reach neither. One that
    // has grown more dangerous is given up at once.
    constexpr float kChangeOfMind = 0.7F;
    constexpr int kFramesCommitted = 60;
    const auto cost = [&](int cell) { return field.Cost(cell) + now.toll[cell] * kCostOfStaying; };
    int best = NavGrid::kNoCell;
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        if (best == NavGrid::kNoCell || cost(cell) < cost(best)) best = cell;
    }
    const bool committed = Time::FrameCount() < refugeChosen + kFramesCommitted;
    if (refuge == NavGrid::kNoCell || field.Cost(refuge) == WalkField::kUnreachable || now.toll[refuge] > refugeToll ||
        (!committed && cost(best) < kChangeOfMind * cost(refuge))) {
        refugeChosen = refuge == best ? refugeChosen : Time::FrameCount();
        refuge = best;
    }
    refugeToll = now.toll[refuge];
    return {.way = field.WayTo(refuge), .run = true};
}
