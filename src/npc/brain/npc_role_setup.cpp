/*
 * Gives a character its brain component and then sets the flags and status effects of its role
 * through one switch. For the player that switch leads on to ApplyModeProfile, which looks up the
 * session's play mode in a constant table and applies the row found there. A row can bring an
 * effect, an action and a clip library, and it always brings a strike stimulus with a score.
 * ApplyModeProfile can also be called by itself, and ends by rebuilding the skin whether or not a
 * row was found.
 */
#include "npc/brain/npc_role_setup.h"

#include "audio/audio_manager.h"
#include "characters/actions/character_actions.h"
#include "characters/appearance/character_skin.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "foundation/localized_text.h"
#include "input/player/player_controller.h"
#include "npc/stimuli/stimulus.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "session/profile/player_profile.h"
#include "session/profile/save_manager.h"

namespace {

// The table below stores the addresses of these keys, so they have to be objects that last as long
// as the program, declared ahead of it.
const TextKey kRecallCaption{"npc.score_recall"};
const TextKey kPhantomCaption{"npc.score_phantom"};
const TextKey kWreckerCaption{"npc.score_wrecker"};

// An effect or action left as empty braces gets the enum's zero value, and ApplyProfile compares
// it with None; None therefore has to stay zero in both enums.
struct ModeProfile {
    PlayMode mode;
    StatusEffectId effect;
    ActionKind action;
    /// Empty to keep the body's own.
    std::string_view library;
    StimulusType strike;
    int score;
    const TextKey* caption;
};

// Searched by mode, and the first match counts. Phantom, for example, gets its pace effect, the
// SteamVeil action, its own clips, an AreaStrike and 50 points.
constexpr ModeProfile kModeProfiles[] = {
    {PlayMode::Inspector, {}, {}, {}, StimulusType::Strike, 40, &kRecallCaption},
    {PlayMode::Auditor, {}, ActionKind::Blame, "cast/player/auditor", StimulusType::Strike, 40, &kRecallCaption},
    {PlayMode::Phantom, StatusEffectId::PhantomPace, ActionKind::SteamVeil, "cast/player/phantom",
     StimulusType::AreaStrike, 50, &kPhantomCaption},
    {PlayMode::Trainee, {}, {}, "cast/player/trainee", StimulusType::Strike, 40, &kRecallCaption},
    {PlayMode::Wrecker, StatusEffectId::WreckerPace, ActionKind::Overdrive, "cast/player/wrecker",
     StimulusType::HeavyStrike, 20, &kWreckerCaption},
};

void ApplyProfile(const CharacterPtr& player, const ModeProfile& profile) {
    player->state.playMode = profile.mode;
    if (profile.mode == PlayMode::Auditor) {
        player->state.SetUsesAllObjects(false);
        // Makes Perceive pass over the body that the player is carrying.
        player->state.SetCarriedBodyHidden(true);
    }
    if (profile.effect != StatusEffectId::None) StatusEffects::Add(player, profile.effect);
    if (profile.action != ActionKind::None) player->GetActions().AddAndShow(profile.action);
    // An empty path and a library that fails to load end alike: the animator keeps the clips it
    // has.
    if (const ClipLibrary library =
            profile.library.empty() ? ClipLibrary{} : CharacterSkin::LoadLibrary(profile.library)) {
        player->body.animator->SetLibrary(library);
    }

    // A new stimulus replaces the old one, so applying a profile again does not pile up score
    // listeners.
    player->ownStimulus = std::make_shared<Stimulus>(profile.strike);
    player->ownStimulus->Listeners.emplace_back(
        [score = profile.score, caption = LocalizedText::Get(*profile.caption)] {
            LevelSession::AddScoreFromNpcAction(score, caption);
        });
    // Keeps the player's strike from hitting the player.
    player->ownStimulus->Exclude(player->GetBodyId());
}

void SetUpPlayer(const CharacterPtr& player) {
    CharacterRegistry::SetPlayer(player);
    player->MarkAsPlayer();
    AudioManager::Instance().SetFollowTarget(player->body.bodyObject);
    NpcRoleSetup::ApplyModeProfile(player);
    // The tutorial forbids carrying whatever the play mode is.
    if (SaveManager::Instance().GetProfile().GetCurrentLevel() == level_ids::kTutorial)
        player->state.SetCanCarry(false);
}

/// Not counted, and neither knocked out nor harmed by the player's strike.
void MakeStrikeProof(const CharacterPtr& character) {
    character->state.vulnerable = false;
    // Also keeps the character from accusing anybody, since NoticeCharacter returns early on this
    // flag.
    character->state.nonTarget = true;
    StatusEffects::Add(character, StatusEffectId::StrikeProof);
}

/// Not counted, and harmed by nothing.
void MakeUntouchable(CharacterState& state) {
    state.SetActive(false);
    state.vulnerable = false;
    state.nonTarget = true;
}

void ApplyRole(const CharacterPtr& character, CharacterRole role) {
    CharacterState& state = character->state;
    switch (role) {
        case CharacterRole::Player: SetUpPlayer(character); break;
        case CharacterRole::Responder:
            MakeStrikeProof(character);
            // Sends Perceive to WatchWrecksAsResponder in place of the usual reaction.
            state.flaggedTarget = true;
            break;
        case CharacterRole::Bodiless:
            state.vulnerable = false;
            state.noBody = true;
            break;
        case CharacterRole::Bystander:
            state.SetMeterEnabled(false);
            state.nonTarget = true;
            break;
        case CharacterRole::Extra:
        case CharacterRole::BodilessExtra:
            state.vulnerable = false;
            // Both roles share this case, and only BodilessExtra turns the flag on.
            state.noBody = role == CharacterRole::BodilessExtra;
            state.SetInactive(true);
            break;
        case CharacterRole::Bearer:
            MakeUntouchable(state);
            state.roleMarkB = true;
            break;
        case CharacterRole::Reinforcement:
            MakeUntouchable(state);
            state.roleMarkC = true;
            break;
        case CharacterRole::Visitor:
        case CharacterRole::Repairer:
            MakeStrikeProof(character);
            state.roleMarkA = true;
            break;
        case CharacterRole::Courier: MakeStrikeProof(character); break;
        case CharacterRole::ArmouredVisitor:
            MakeStrikeProof(character);
            StatusEffects::Add(character, StatusEffectId::Armoured);
            break;
        case CharacterRole::InsulatedVisitor:
            MakeStrikeProof(character);
            StatusEffects::Add(character, StatusEffectId::Insulated);
            break;
        case CharacterRole::Guard:
            MakeStrikeProof(character);
            // Must follow MakeStrikeProof, which has just cleared the flag. The guard can be
            // harmed, but remains uncounted and keeps the StrikeProof effect.
            state.vulnerable = true;
            state.roleMarkD = true;
            break;
        case CharacterRole::Recluse: state.approachable = false; break;
        // Other roles keep the state they came with; they still get a brain and a place in the
        // role list.
        default: break;
    }
}

}  // namespace

// Needs a character whose body object already exists, as the brain is added to it.
void NpcRoleSetup::Apply(const CharacterPtr& character, CharacterRole role) {
    character->state.role = role;
    GameObject& body = *character->body.bodyObject;
    if (role == CharacterRole::Player) {
        character->brain = body.AddComponent<PlayerController>();
    } else {
        character->brain = body.AddComponent<NpcBrain>();
    }
    ApplyRole(character, role);
    // Listed last, when the brain and flags are in place.
    CharacterRegistry::AddToRoleList(character);
}

void NpcRoleSetup::ApplyModeProfile(const CharacterPtr& character) {
    // Compares only the mode of each row. A mode without a row leaves the character as it is,
    // apart from the skin.
    const ModeProfile* profile = std::ranges::find(kModeProfiles, LevelSession::GetPlayMode(), &ModeProfile::mode);
    if (profile != std::end(kModeProfiles)) ApplyProfile(character, *profile);
    character->GetSkin()->Rebuild();
}
