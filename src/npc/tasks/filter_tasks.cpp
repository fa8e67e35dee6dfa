/*
 * Tasks that test the members of a character list and change none of them. The condition filter
 * checks the level's alert source once and then each member, and succeeds only if all of them
 * pass. The room check visits members one by one through ActOn and keeps its verdict in result.
 */
#include "npc/tasks/filter_tasks.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "characters/items/level_item.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "session/level_session.h"

namespace {

// Any accepts both values. No accepts false: the bracket is then false, and false equals false.
bool Meets(Requirement requirement, bool property) {
    return requirement == Requirement::Any || property == (requirement == Requirement::Yes);
}

}  // namespace

void NpcConditionFilterTask::Declare(Settings& settings) {
    settings.Add("conditions", conditions);
    settings.Add("noItem", noItem);
    settings.Add("noSource", noSource);
    settings.Add("sourceDead", sourceDead);
    settings.Add("sourceIsPlayer", sourceIsPlayer);
    settings.Add("itemHeld", itemHeld);
    settings.Add("noLink", noLink);
    settings.Add("isPlayer", isPlayer);
    settings.Add("interactionMark", interactionMark);
    settings.Add("approachable", approachable);
    settings.Add("flaggedTarget", flaggedTarget);
    settings.Add("roleMarkC", roleMarkC);
    settings.Add("scriptFlagC", scriptFlagC);
    settings.Add("voice", voice);
    settings.Add("showsAnimation", showsAnimation);
    settings.Add("animation", animation);
    NpcListTask::Declare(settings);
}

TaskStatus NpcConditionFilterTask::OnUpdate() {
    const auto passes = [this](const Ref<NpcBrain>& member) { return IsInLevel(member) && Passes(*member->character); };
    // The test for an empty list is needed because all_of is true of no members. IsInLevel comes
    // before Passes, which dereferences the member's character.
    return SucceedIf(!Members().empty() && AlertPasses() && std::all_of(Members().begin(), Members().end(), passes));
}

bool NpcConditionFilterTask::AlertPasses() const {
    const CharacterPtr& source = LevelSession::Instance().alertSource;
    // Without an alert source sourceDead is skipped, whatever it asks. sourceIsPlayer is not: Yes
    // then fails and No passes.
    return Meets(noSource, !source) && (!source || Meets(sourceDead, source->state.IsDead())) &&
           Meets(sourceIsPlayer, source && source->state.isPlayer);
}

bool NpcConditionFilterTask::Passes(const Character& character) const {
    const CharacterState& state = character.state;
    const Ref<LevelItem>& item = character.GetCarriedItem();
    const auto holds = [&](ConditionCode code) { return CharacterConditions::Check(character, code); };
    // itemHeld is skipped for a character that carries nothing, so to insist on a held item set
    // noItem to No as well. A voice of None accepts every voice, and an empty list of conditions
    // holds for everyone.
    return Meets(noItem, !item) && (!item || Meets(itemHeld, item->isHeld)) &&
           Meets(noLink, !state.GetLinkedCharacter()) && Meets(isPlayer, state.isPlayer) &&
           Meets(interactionMark, state.interactionMark) && Meets(approachable, state.approachable) &&
           Meets(flaggedTarget, state.flaggedTarget) && Meets(roleMarkC, state.roleMarkC) &&
           Meets(scriptFlagC, state.scriptFlagC) && (voice == VoiceType::None || voice == state.voice) &&
           std::all_of(conditions.begin(), conditions.end(), holds) && ShowsAnimation(character);
}

bool NpcConditionFilterTask::ShowsAnimation(const Character& character) const {
    // Leaves before the log line, so only a filter that asks about the animation writes to the
    // log.
    if (showsAnimation == Requirement::Any) return true;
    Log::Info("animation filter {}", static_cast<int>(showsAnimation));
    return Meets(showsAnimation, character.IsCurrentAnimation(animation));
}

void RoomCheckTask::Declare(Settings& settings) {
    settings.Add("room", room);
    NpcListTask::Declare(settings);
}

void RoomCheckTask::Validate(const Node& where, const VariableTable& variables) const {
    NpcListTask::Validate(where, variables);
    // An empty name is allowed, since ActOn has a fallback for it; a misspelt one is caught here,
    // where ActOn would silently take the same fallback.
    if (!room.empty() && !EnumFromName<RoomId>(room)) where.Fail("no room '" + room + "'");
}

void RoomCheckTask::OnStart() {
    // ActOn does nothing once result is false, so a failure from an earlier run must be cleared
    // before the base starts.
    result = true;
    NpcListTask::OnStart();
}

void RoomCheckTask::ActOn(NpcBrain& member) {
    // The first member out of the room ends the check.
    if (!result) return;
    const CharacterPtr& character = member.character;
    // Spares building the message when nobody is tracing the character.
    if (character->IsTracing()) {
        character->Trace("Checks its room");
        character->Trace("Room wanted: " + room);
    }
    // With no room named, the member is checked against the room that its own GetRoom gives, so
    // the wanted room can differ from member to member.
    result = CharacterRegistry::IsInRoom(character, EnumFromName<RoomId>(room).value_or(character->GetRoom()));
}
