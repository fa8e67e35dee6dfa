/*
 * Keeps the score of the running level, its list of discovered bodies and its current alert.
 * Points go into one of four subtotals, which GetTotalScore adds up on demand, so there is no
 * stored total to keep in step. Popups depend on the score digits: Award tells its caller whether
 * they are there. The bodies feed RequestKindObjects, which starts a collection event sized by
 * their number, and alertSource is what AlertNearbyCharacters passes on until ClearAlert drops it.
 */
#include <algorithm>

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "foundation/scene_names.h"
#include "objects/events/level_event_object.h"
#include "objects/events/level_event_registry.h"
#include "session/level_session.h"
#include "ui/hud/score_digits.h"

namespace {

constexpr float kAlertRadius = 200;
constexpr std::size_t kMostBearers = 4;

/// Without the score digits the points still count, but the award stops there: no popup.
bool Award(int& subTotal, int amount) {
    subTotal += amount;
    const Ref<ScoreDigits> digits = LevelSession::GetScoreDigits();
    if (!digits) return false;
    digits->Refresh();
    return true;
}

CharacterList FindDiscoveredBodies() {
    return CharacterConditions::FilterByCondition(CharacterRegistry::GetAllCharacters(), ConditionCode::DiscoveredBody);
}

void ForgetEngagement(const CharacterPtr& character) {
    // A character that somebody holds keeps its engagement. Only those without a holder become
    // free for a new claim.
    if (!character->state.GetHolder()) character->state.SetEngaged(false);
}

}  // namespace

void LevelSession::AddScoreFromNpcAction(int amount, std::string_view caption) {
    if (Award(Instance().score.npcActions, amount)) ShowScorePopup(amount, caption);
}

void LevelSession::AddScoreFromCombo(int amount, std::string_view /*caption*/) {
    // Combo points raise no popup, so the answer of Award is not needed here.
    Award(Instance().score.combos, amount);
}

void LevelSession::AddScoreFromObject(int amount, std::string_view caption) {
    if (Award(Instance().score.objects, amount)) ShowScorePopup(amount, caption);
}

void LevelSession::AddScoreFromTarget(int amount, std::string_view caption) {
    if (Award(Instance().score.targets, amount)) ShowScorePopup(amount, caption);
}

void LevelSession::ShowScorePopup(int amount, std::string_view caption) {
    if (const CharacterPtr& player = CharacterRegistry::GetPlayer())
        player->ShowScorePopup(amount, std::string(caption));
}

void LevelSession::ResetScore() {
    Instance().score = {};
    RefreshScoreDigits();
}

void LevelSession::RefreshScoreDigits() {
    if (const Ref<ScoreDigits> digits = GetScoreDigits()) digits->Refresh();
}

int LevelSession::GetTotalScore() {
    const Score& score = Instance().score;
    return score.npcActions + score.combos + score.objects + score.targets;
}

// A body enters the list once, however often it is reported, and the list keeps the order of
// discovery.
void LevelSession::AddTarget(const CharacterPtr& body) {
    if (std::ranges::find(discoveredBodies, body) != discoveredBodies.end()) return;
    body->state.SetDiscovered(true);
    discoveredBodies.push_back(body);
}

void LevelSession::AddTargets(const CharacterList& bodies) {
    for (const CharacterPtr& body : bodies) AddTarget(body);
}

void LevelSession::RebuildTargets() {
    // Replaces the list instead of adding to it, so bodies that have left the registry or no
    // longer meet the condition drop out.
    discoveredBodies = FindDiscoveredBodies();
}

bool LevelSession::IsDiscoveredBody(const CharacterPtr& character) {
    return CharacterConditions::Check(character, ConditionCode::DiscoveredBody);
}

void LevelSession::RequestKindObjects() {
    // With no responder or bearer about, nobody is left to make good a claim on a body.
    if (CharacterRegistry::GetRoleCharacters().empty()) {
        std::ranges::for_each(CharacterRegistry::GetAllCharacters(), ForgetEngagement);
    }
    const auto bodies =
        static_cast<std::size_t>(std::ranges::count_if(CharacterRegistry::GetAllCharacters(), IsDiscoveredBody));
    // One bearer is asked for per discovered body, up to kMostBearers: 2 bodies give 2 tags, 7
    // bodies give 4. Without bodies the list is empty and no event is started.
    const EventTags bearers(std::min(bodies, kMostBearers), CharacterRole::Bearer);
    if (bearers.empty()) return;
    const Ref<LevelEventObject> event =
        LevelEventRegistry::GetInstance().StartRandom(event_categories::kBodyCollection, bearers);
    if (event) event->SetDeparture(DepartureRule::AllDone);
}

void LevelSession::AlertNearbyCharacters() {
    // The local copy keeps the source the same for the whole loop, even if a brain called in it
    // leads to ClearAlert.
    const CharacterPtr source = alertSource;
    if (!source) return;
    for (const CharacterPtr& character : CharacterRegistry::GetCharactersInRadius(
             source, ConditionCode::Undisturbed, {.lineOfSight = true}, layers::kCharactersMask, kAlertRadius)) {
        CharacterRegistry::CallBrainUnlessFlagged(character, source);
    }
}

void LevelSession::ClearAlert() {
    // Nothing records who was called, so the reporting flag is lowered on all registered
    // characters, near the source or not.
    for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) character->state.SetReporting(false);
    Instance().alertSource = nullptr;
}
