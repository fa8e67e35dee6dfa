/*
 * Carries out orders on registered characters, from deaths and collider changes to removal, and
 * lets them speak or sound at a limited rate. The sweeps over character places skip empty entries.
 * Two marks steer how bodies are treated: a handled body keeps its discovered mark when the others
 * are reset. Speech and sounds share one frame stamp, so a line from one character can hold back a
 * sound from another.
 */
#include <glm/geometric.hpp>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "npc/brain/npc_brain.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/character_mover.h"
#include "platform/render/sprite.h"
#include "ui/hud/speech_bubble.h"

namespace {

constexpr float kPlayersEarshot = 100;
constexpr int kSpeechFrames = 60;
constexpr std::string_view kFirstWaypoint = "WaypointA";
constexpr std::string_view kSecondWaypoint = "WaypointB";

}  // namespace

void CharacterRegistry::KillCharacter(const CharacterPtr& character) {
    if (character) character->Die();
}

void CharacterRegistry::CallBrainUnlessFlagged(const CharacterPtr& character, const CharacterPtr& other) {
    if (character && other && character->brain && !character->state.flaggedTarget) {
        character->brain->FaceAndPause(other);
    }
}

// Switches both parts, either of which may be missing.
void CharacterRegistry::SetCharacterCollider(const CharacterPtr& character, bool enabled) {
    if (!character) return;
    if (character->body.controller) character->body.controller->SetEnabled(enabled);
    if (character->body.bodyComponent) character->body.bodyComponent->SetEnabled(enabled);
}

void CharacterRegistry::HandleAllBodies() {
    for (const CharacterPtr& character : GetCharacterPlaces()) {
        // A body that was discovered earlier is passed over and keeps its collider and its marks.
        if (!character || !character->state.IsDead() || character->state.IsDiscovered()) continue;
        character->state.SetDiscovered(true);
        // Handled as well as discovered: this keeps the DiscoveredBody icon away and makes
        // ResetFlaggedStates leave the body alone.
        character->state.SetHandled(true);
        SetCharacterCollider(character, false);
    }
}

void CharacterRegistry::ResetFlaggedStates() {
    for (const CharacterPtr& character : GetCharacterPlaces()) {
        if (character && character->state.IsDead() && !character->state.IsHandled()) {
            character->state.SetDiscovered(false);
        }
    }
}

void CharacterRegistry::SwitchSpecialTreesTo16() {
    for (const CharacterPtr& character : GetAllCharacters()) {
        // Entries are used without a null test here, so GetAllCharacters must not yield empty
        // ones, as GetCharacterPlaces may.
        const CharacterState& state = character->state;
        if (state.IsDead() || state.noBody || state.IsKnockedOut() || !character->brain) continue;
        if (character->brain->IsOnSpecialTree()) Character::SwitchTreeById(character->brain, NpcTreeId::MissTool);
    }
}

// Taken by value, so the character outlives its removal from the registry and can still be
// despawned.
void CharacterRegistry::UnlinkCharacter(CharacterPtr character) {
    if (!character) return;
    if (character->GetSprite()) {
        // Characters whose brains hang under this one's sprite go first, and their own passengers
        // before them. A character's own brain must not lie under its own sprite, or the recursion
        // would not end.
        for (const Ref<NpcBrain>& passenger : character->GetSprite()->Object().GetComponentsInChildren<NpcBrain>()) {
            UnlinkCharacter(passenger->character);
        }
    }
    GetInstance().characters.Remove(character->GetBodyId());
    character->Despawn();
}

void CharacterRegistry::PlaceNearWaypoints(const Ref<NpcBrain>& brain) {
    const Ref<LevelItem> first = ItemRegistry::FindRandomMatching(kFirstWaypoint);
    const Ref<LevelItem> second = ItemRegistry::FindRandomMatching(kSecondWaypoint);
    if (!first || !second) {
        Log::Error("The level needs items named {} and {}", kFirstWaypoint, kSecondWaypoint);
        return;
    }
    const Vec3 here = brain->character->GetPosition();
    const Vec3 a = first->Object().Position();
    const Vec3 b = second->Object().Position();
    // Picks the farther of the two: at 40 units from `a` and 90 from `b` the body goes to `b`. A
    // tie goes to `a`.
    brain->character->body.bodyObject->SetPosition(FlatDistance(here, b) > FlatDistance(here, a) ? b : a);
}

bool CharacterRegistry::PassThrottle(const CharacterPtr& character, Throttle throttle) {
    if (!character) return false;
    // Without a player the distance test is skipped and the character passes. Exactly 100 units
    // still counts as near.
    if (throttle.nearPlayerOnly && player &&
        glm::distance(character->GetHeadPosition(), player->GetHeadPosition()) > kPlayersEarshot) {
        return false;
    }
    // With minFrames 30 and a last pass in frame 100, frame 129 is refused and frame 130 passes.
    if (Time::FrameCount() - lastThrottleFrame < throttle.minFrames) return false;
    // Stamped only on a pass, so refused attempts do not lengthen the wait.
    lastThrottleFrame = Time::FrameCount();
    return true;
}

void CharacterRegistry::SayThrottled(const CharacterPtr& character, const std::string& text, Throttle throttle) {
    // The throttle is asked first, so a character without a bubble still uses up the turn.
    if (GetInstance().PassThrottle(character, throttle) && character->GetSpeechBubble()) {
        character->GetSpeechBubble()->Show(text, kSpeechFrames);
    }
}

void CharacterRegistry::PlaySoundThrottled(const CharacterPtr& character, std::span<const std::string> soundNames,
                                           Throttle throttle, Playback playback) {
    // An empty list is turned away before the throttle is asked and costs no turn, whereas an
    // unknown sound name below has already spent one.
    if (soundNames.empty() || !GetInstance().PassThrottle(character, throttle)) return;
    const std::string& name = soundNames[Random::Range(0, static_cast<int>(soundNames.size()))];
    const SoundDefinition* sound = sounds::Find(name);
    if (!sound) {
        Log::Error("There is no sound named '{}'", name);
        return;
    }
    AudioManager::Instance().Play(*sound, SoundCategory::Effects, playback);
    AudioManager::Instance().PlayAt(*sound, character->body.bodyObject, character->GetPosition());
}
