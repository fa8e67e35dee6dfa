/*
 * Builds the list of objectives for the profile's current level and passes progress reports on to
 * it. SetupLevel registers fixed objectives, votes, and one hidden objective drawn at random. Key
 * and sub-key decide which of them count a report. An objective whose action has run comes back
 * through MarkActionUsed, and GetUnused leaves such actions out of later votes. Clear drops the
 * objectives but not the record of used actions.
 */
#include "session/objectives/objective_manager.h"

#include "foundation/localized_text.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "session/level_session.h"
#include "session/objectives/objective.h"
#include "session/profile/save_manager.h"

namespace {

using enum ScriptedActionId;

constexpr int kUsualDelay = 150;
// Delays count unpaused polls of the objective's queue, so 1 is over on the first of them.
constexpr int kNextFrame = 1;

struct BaseObjective {
    std::string_view key;
    int target;
    ScriptedActionId action;
    int delay;
};

// These are registered without a text, which keeps them out of the votes. All need one report
// except kFlaggedTargetKilled, which needs two.
constexpr BaseObjective kBaseObjectives[] = {
    {objective_keys::kBodyDisposed, 1, Visitors, kUsualDelay},
    {objective_keys::kStrike, 1, ArmouredVisitors, kNextFrame},
    {objective_keys::kChargeDetonated, 1, InsulatedVisitors, kUsualDelay},
    {objective_keys::kFlaggedTargetKilled, 2, Guards, kUsualDelay},
    {objective_keys::kCloudReleased, 1, Couriers, kNextFrame},
};

/// A vote's text key also serves as its sub-key.
struct Vote {
    const TextKey& text;
    ScriptedActionId action;
};

// The keys stand above the tables on purpose. Constants in one file are initialised from top to
// bottom, Vote keeps a reference to its key, and HiddenChoice takes a view of one while its table
// is being built.
const TextKey kTurnUpHeat{"vote.turn_up_heat"};
const TextKey kInviteGuests{"vote.invite_guests"};
const TextKey kStartCrusher{"vote.start_crusher"};
const TextKey kCallVisitors{"vote.call_visitors"};
const TextKey kLetPassengersOff{"vote.passengers"};
const TextKey kCallRecluses{"vote.recluses"};
const TextKey kTipCrucible{"vote.tip_crucible"};
const TextKey kCutBrakes{"vote.cut_brakes"};
const TextKey kCommuters{"vote.commuters"};
const TextKey kPerformers{"vote.performers"};
const TextKey kParade{"vote.parade"};
const TextKey kProcession{"vote.procession"};
const TextKey kNightShift{"vote.night_shift"};
const TextKey kDelegation{"vote.delegation"};
const TextKey kRepairers{"vote.repairers"};
const TextKey kBystanders{"vote.bystanders"};
const TextKey kGuards{"vote.guards"};
const TextKey kApprentices{"vote.apprentices"};
const TextKey kPensioners{"vote.pensioners"};
const TextKey kGatecrashers{"vote.gatecrashers"};
const TextKey kStowaways{"vote.stowaways"};

const Vote kSharedVotes[] = {
    {kCommuters, Commuters},      {kPerformers, Performers}, {kParade, Parade},
    {kProcession, Procession},    {kNightShift, NightShift}, {kDelegation, Delegation},
    {kRepairers, Repairers},      {kBystanders, Bystanders}, {kGuards, Guards},
    {kApprentices, Apprentices},  {kPensioners, Pensioners}, {kGatecrashers, SpawnGatecrashers},
    {kStowaways, SpawnStowaways},
};

struct HiddenChoice {
    // Not explicit, so that a hidden list can mix bare actions such as Guests with pairs such as
    // {Delegation, kPensioners}.
    HiddenChoice(ScriptedActionId action, std::string_view subKey = {}) : action(action), subKey(subKey) {}

    ScriptedActionId action;
    std::string_view subKey;
};

struct LevelObjectives {
    int level;
    std::vector<Vote> votes;
    /// One is drawn; an action listed twice is twice as likely.
    std::vector<HiddenChoice> hidden;
};

const Vote kHeatVote{kTurnUpHeat, FinaleSecondStage};
const Vote kGuestsVote{kInviteGuests, Guests};
const Vote kCrusherVote{kStartCrusher, UseSlidingCrusher};
const Vote kVisitorsVote{kCallVisitors, Visitors};
const Vote kReclusesVote{kCallRecluses, Recluses};

// A level without an entry, such as 7, gets no votes of its own and no hidden objective. A text
// does not fix its action: kInviteGuests brings Guests in level 1 but Passengers in level 10.
const LevelObjectives kLevelObjectives[] = {
    {1, {kHeatVote, kGuestsVote}, {Guests, Customers, Repairers, FinaleSecondStage, Guests}},
    {2,
     {kCrusherVote, kGuestsVote, kVisitorsVote, {kLetPassengersOff, Passengers}, kHeatVote},
     {Passengers, Performers, UseSlidingCrusher, Guests, Visitors, FinaleSecondStage}},
    {3, {kVisitorsVote, kHeatVote}, {UseDroppingCrusher, FinaleSecondStage, Visitors}},
    {4,
     {kVisitorsVote, kReclusesVote, {kTipCrucible, FinaleFirstStage}},
     {Apprentices, FinaleFirstStage, Recluses, Visitors}},
    {5, {}, {Guests}},
    {6, {kCrusherVote, kGuestsVote}, {Sightseers, UseSlidingCrusher, Guests, UseDroppingCrusher}},
    {8, {kCrusherVote, kGuestsVote}, {Guests, Guests, UseSlidingCrusher}},
    {9,
     {kVisitorsVote, kReclusesVote, {kCutBrakes, UseSweepCrusher}},
     {SpawnStowaways, UseSweepCrusher, Recluses, Visitors}},
    {10,
     {{kStartCrusher, UseDroppingCrusher}, {kInviteGuests, Passengers}, kVisitorsVote},
     {UseDroppingCrusher, Passengers, Visitors}},
    {11, {kCrusherVote, kGuestsVote}, {UseSlidingCrusher}},
    {12, {kCrusherVote}, {Customers, UseSlidingCrusher}},
    {16, {}, {{Delegation, kPensioners}, {SpawnGatecrashers, kGatecrashers}, Guests}},
    {18, {}, {{Pensioners, kPensioners}, {SpawnGatecrashers, kGatecrashers}, Guests}},
};

}  // namespace

ObjectiveManager& ObjectiveManager::Instance() {
    return Service<ObjectiveManager>();
}

// Adds to the list without emptying it, so the last level's objectives must have been cleared
// before, or they would count reports alongside the new ones.
void ObjectiveManager::SetupLevel() {
    const auto registerVote = [this](const Vote& vote) {
        // The audience sees the translated text, while reports are matched against the
        // untranslated key, so matching does not depend on the language.
        Register(LocalizedText::Get(vote.text), objective_keys::kVote, vote.text, 1, vote.action, kUsualDelay);
    };
    for (const BaseObjective& base : kBaseObjectives) Register({}, base.key, {}, base.target, base.action, base.delay);

    const int level = SaveManager::Instance().GetProfile().GetCurrentLevel();
    for (const LevelObjectives& own : kLevelObjectives) {
        if (own.level != level) continue;
        for (const Vote& vote : own.votes) registerVote(vote);
        // Pick needs something to draw from, so an entry in the table must have at least one
        // hidden choice even if it has no votes.
        const HiddenChoice& hidden = Random::Pick(own.hidden);
        Register({}, objective_keys::kHidden, hidden.subKey, 1, hidden.action, kUsualDelay);
    }
    // A level's own votes are registered whatever its kind. The shared ones are added only on a
    // voting level.
    if (!LevelSession::IsLevelOfKind(level, LevelKind::Voting)) return;
    for (const Vote& vote : kSharedVotes) registerVote(vote);
}

void ObjectiveManager::Register(std::string text, std::string_view key, std::string_view subKey, int target,
                                ScriptedActionId action, int delayFrames) {
    objectives.push_back(std::make_shared<Objective>(std::move(text), std::string(key), std::string(subKey), target,
                                                     action, delayFrames));
}

bool ObjectiveManager::Progress(std::string_view key, std::string_view subKey, int amount) {
    bool anyCompleted = false;
    // The operator does not short-circuit, so the report still reaches the remaining objectives
    // after one has completed. Two objectives under the same keys both count it.
    for (const auto& objective : objectives) anyCompleted |= objective->TryProgress(key, subKey, amount);
    return anyCompleted;
}

void ObjectiveManager::ResetMatching(std::string_view key, std::string_view subKey) {
    for (const auto& objective : objectives) objective->ResetIfMatches(key, subKey);
}

void ObjectiveManager::Clear() {
    // The list is emptied before the resets begin. Each objective is reset explicitly because
    // somebody else may still share it, and dropping the pointer alone would then leave its action
    // waiting.
    for (const auto& objective : std::exchange(Instance().objectives, {})) objective->Reset();
}

ObjectiveManager::List ObjectiveManager::GetUnused() const {
    List unused;
    for (const auto& objective : objectives) {
        // The test is on the action, not on the vote. Once a disposed body has brought Visitors,
        // the vote for Visitors is no longer offered either.
        if (objective->IsVoteOption() && !IsActionUsed(objective->GetActionId())) unused.push_back(objective);
    }
    // The result shares ownership of its objectives, so a caller may hold on to it after Clear has
    // emptied the manager.
    return unused;
}
