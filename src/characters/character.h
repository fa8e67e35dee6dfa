#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_definition.h"
#include "characters/character_animation.h"
#include "characters/character_body.h"
#include "characters/character_fwd.h"
#include "characters/character_params.h"
#include "characters/character_state.h"
#include "npc/trees/npc_tree_id.h"
#include "platform/behaviour/external_tree.h"
#include "platform/core/callback.h"

class Behavior;
class CharacterActions;
class CharacterIcons;
class CharacterSkin;
class DebugTrace;
class FloatingScore;
class LevelItem;
class NpcBrain;
class SpeechBubble;
class StatusEffect;
class Stimulus;
enum class RoomId;

/// Whether a walk goes to where its target stands now, or keeps after it until a walk limit ends it.
enum class WalkMode { GoTo, Follow };

/// The player or an NPC: its state, tunables and body. Only the brain on the body tells the two apart.
/// CharacterRegistry makes every one. After Despawn the object lives on for whoever still holds it,
/// without a body or a brain.
class Character : public Tracked, public std::enable_shared_from_this<Character> {
public:
    /// Whether GetTreeAsset may hand out an idle tree from the cache.
    enum class TreeSource { Fresh, Cache };

    Character();
    ~Character();

    /// Leaves the character without a body when there is no prefab.
    void AttachBody(const Ref<GameObject>& prefab);

    void Tick();
    void TickEffects();
    void TickPerception();
    /// The body turns to its heading; this turns the picture back.
    void KeepUpright();

    // Place and movement.
    /// The body's world position; like GetHeadPosition, it has an answer after the body is gone.
    Vec3 GetPosition() const;
    /// The point that perception and rooms measure from.
    Vec3 GetHeadPosition() const;
    void SetHeadOffset(Vec3 offset) { headOffset = offset; }
    void SetPosition(float x, float y, float z);
    /// Shifts the markers, for a pose that draws the body away from its feet.
    void Translate(Vec3 offset);
    void RestoreSavedPosition();
    void SaveControllerShape();
    void RestoreControllerShape();
    void SetFacing(bool left);
    RoomId GetRoom() const;
    void SetMoveSpeed(MovementType type, float factor);
    /// An empty target is ignored.
    void SetMoveTarget(const Ref<GameObject>& target);
    const Ref<GameObject>& GetMoveTarget() const { return moveTarget; }
    void MoveToTarget(Callback onArrive, WalkMode mode);
    void SetKeepRotation(bool keep) { keepRotation = keep; }

    /// Does nothing when the body has no such clip.
    void PlayAnimation(CharacterAnimation animation);
    bool HasAnimation(CharacterAnimation animation) const;
    bool IsPlaying(CharacterAnimation animation) const;
    /// The last clip played, whether or not it has ended.
    bool IsCurrentAnimation(CharacterAnimation animation) const;
    /// Drops the animator's event and completion callbacks.
    void ClearAnimationCallbacks();

    // Items and parts.
    const Ref<LevelItem>& GetCarriedItem() const { return carriedItem; }
    void SetCarriedItem(const Ref<LevelItem>& item);
    const Ref<LevelItem>& GetPreviousItem() const { return previousItem; }
    void SetPreviousItem(const Ref<LevelItem>& item) { previousItem = item; }
    bool UseCarriedItem();
    CharacterBody& GetBody() { return body; }
    const Ref<Sprite>& GetSprite() const { return body.mainSprite; }
    int GetBodyId() const { return body.bodyObjectId; }
    const Ref<CharacterSkin>& GetSkin() const { return skin; }
    CharacterActions& GetActions() { return *actions; }
    const Ref<SpeechBubble>& GetSpeechBubble() const { return speechBubble; }
    const std::string& GetDisplayName() const { return displayName; }
    const std::string& GetBodyName() const { return bodyName; }
    void SetBodyName(std::string_view name);
    /// True for an empty prefix.
    bool MatchesName(std::string_view prefix) const;
    void RefreshIcons();
    /// What its icons over the head draw now: the alert, a prompt, a bar.
    std::vector<Ref<Sprite>> IconsShown() const;
    /// For the developer's trace; test IsTracing before putting a line together.
    void Trace(std::string_view line);
    bool IsTracing() const;

    // Markers, effects and voice (character_markers.cpp).
    void MarkAsPlayer();
    void ShowPlayerMarker();
    void HidePlayerMarker();
    void SetMarkerVisible(bool visible);
    void SetEffectVisible(bool visible);
    void PlayParticles();
    void StopParticles();
    void PlayHitParticles();
    void SetSecondaryParticles(bool on);
    void SetDirectionalParticles(bool on);
    /// Draws a line to the object for half a second.
    void NoticeObject(const Ref<GameObject>& object);
    void UpdateNoticeMarker();
    SoundDefinition GetBarkSounds() const;
    SoundDefinition GetStrikeSounds() const;
    SoundDefinition GetHurtSounds() const;
    SoundDefinition GetTrapSounds() const;
    /// Replace the body by a heap of scrap, and by a flat disc.
    void SpawnKillEffect();
    void SpawnKillEffectAlt();
    void ShowScorePopup(int amount, const std::string& label);

    // Death, knock-out and removal (character_fate.cpp).
    /// Does nothing unless the character is alive and free.
    void Die();
    void KnockOut();
    void Recover();
    /// For this character and whoever it carries.
    void ApplyRoomEffects();
    /// May be called again. Use CharacterRegistry::UnlinkCharacter to drop the registration too.
    void Despawn();
    bool IsDespawned() const { return despawned; }
    void ResumeControl();
    /// Plays the Recover clip, and lifts the effect lock when that ends or is cut short.
    void ShakeOffExhaustion();

    // Tree switching (npc/trees): the one road by which anything changes what an NPC does.
    static TreeRef GetTreeAsset(NpcTreeId id, TreeSource source);
    static void SwitchTreeById(const Ref<NpcBrain>& brain, NpcTreeId id);
    static void SwitchTree(const Ref<NpcBrain>& brain, const TreeRef& tree);
    static bool ReleaseIfHeldByPlayer(const Ref<NpcBrain>& brain);
    static void PauseTree(const Ref<Behavior>& behavior);
    static void ResumeTree(const Ref<Behavior>& behavior);
    void ResetTreeState();
    void ApplyTreeIdFlags(NpcTreeId id);

    CharacterState state{*this};
    CharacterParams params;
    CharacterBody body;
    Ref<NpcBrain> brain;
    std::shared_ptr<Stimulus> ownStimulus;
    std::vector<std::shared_ptr<StatusEffect>> statusEffects;
    bool depthSorted = true;

    // Handed over by the spawner.
    Ref<GameObject> spawner;
    std::vector<int> spawnTags;
    int spawnValue = 2;
    int spawnCounterA = 0;
    int spawnCounterB = 0;

private:
    void ChooseVoice();
    void CreateSpeechBubble();
    void ReplaceBodyBy(const Ref<GameObject>& remains);

    void ReportDeath();
    void PlayDropEffect();
    void TakeCorpsePose();
    void SettleCorpse();
    void EndPlayersRun();
    void SettleResponderDeath();
    void LeaveTargetCount();
    void FinishGettingUp();
    void LiftEffectLock();
    void ApplyOwnRoomEffects();
    void DespawnPassengers();
    void EndResponse();

    std::string bodyName;
    std::string displayName;
    Ref<DebugTrace> trace;
    Ref<LevelItem> carriedItem;
    Ref<LevelItem> previousItem;
    Ref<GameObject> moveTarget;
    Ref<SpeechBubble> speechBubble;
    Ref<CharacterSkin> skin;
    std::unique_ptr<CharacterIcons> icons;
    std::unique_ptr<CharacterActions> actions;
    std::unique_ptr<FloatingScore> floatingScore;
    Quat savedRotation;
    Vec2 savedControllerCentre;
    Vec3 savedMarkerPosition;
    Vec3 headOffset;
    Ref<GameObject> noticedObject;
    int noticeFrames = 0;
    int perceptionCounter = 0;
    bool noticeActive = false;
    bool shakingOffExhaustion = false;
    bool keepRotation = true;
    bool attached = false;
    bool despawned = false;
};
