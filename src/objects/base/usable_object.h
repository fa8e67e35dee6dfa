#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_definition.h"
#include "characters/actions/action_kind.h"
#include "characters/character_fwd.h"
#include "characters/condition_code.h"
#include "characters/effects/status_effect_id.h"
#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "foundation/scene_names.h"
#include "npc/stimuli/stimulus_type.h"
#include "npc/trees/npc_tree_id.h"
#include "objects/base/hint_clip.h"
#include "objects/base/object_type.h"
#include "objects/base/usable_object_factory.h"
#include "platform/assets/content_name.h"
#include "platform/scene/game_object.h"

class BoxCollider;
class FadeGroup;
class Sprite;
class SpriteAnimator;
struct Stimulus;
struct SpawnSpec;

/// How a machine's own noise is played: `PlaySound(sounds::kSound080, {.loop = true})`.
struct ObjectSound {
    bool loop = false;
    /// Whether it ends with the object, or plays on where it began.
    bool follows = true;
    /// As loud as the sound of a stimulus.
    bool noise = false;
    bool fadeIn = false;
};

/// The base of every trap, device and prop that the factory attaches to a level object. It owns what the kinds share:
/// the four looks, focus and hints, the use count, a stimulus and frame timers. A kind overrides Init and Use, and
/// calls the base first; docs/content.md shows how one is written.
class UsableObject : public Component {
public:
    UsableObject();

    /// Runs before the object is named, given its prefab's settings, placed or mirrored.
    virtual void Init(GameObject& object);
    virtual void Use();
    /// Being set off from afar, by another object.
    virtual void Activate(const Callback& done = nullptr) { done(); }
    /// Turns the player's highlight into focus.
    virtual void Refresh();
    virtual void SetText(const std::string& text) { spawnText = text; }

    /// Makes it idle and usable again.
    void Rearm();
    /// Destroys the whole level object, not just this component. The factory's Remove also unlists it.
    void Destroy();
    void TickTimers();

    bool IsUsable() const { return !usedUp && !offVisualShown && usable; }
    void SetUsable(bool value) { usable = value; }
    bool IsUsedUp() const { return usedUp; }
    void MarkUsedUp() { usedUp = true; }
    void ClearUsedUp() { usedUp = false; }
    void SetUnlimitedUses();
    /// Whether the player has the required action ready, if there is one.
    bool CanUseNow() const;
    /// Whether the player holds it at all.
    bool CanPerformRequiredAction() const;
    bool IsKindFlagSet() const { return kindFlag; }

    // Focus, hints and the prompt (usable_object_focus.cpp).
    void Focus();
    void Unfocus();
    void SetFocused(bool focus);
    bool IsFocused() const { return focused; }
    void SetSwapIdleOnFocus(bool swap) { swapIdleOnFocus = swap; }
    void SetHintClip(HintClip clip);
    /// Keeps the hint up until ReleaseHint.
    void ForceHint(HintClip clip);
    void ReleaseHint() { hintForced = false; }
    void ShowHint();
    void HideHint();
    /// Where its hint badge and the icon of the action that it needs lie on screen, while they show.
    std::vector<Rect> MarkersOnScreen() const;
    /// What draws its hint badge and the icon of the action that it needs, while they show.
    std::vector<Ref<Sprite>> Markers() const;
    /// Its hint badge, while it shows.
    Ref<Sprite> HintBadge() const;
    void ShowPrompt();
    void HidePrompt();
    /// An object that shows its switched-off look cannot be used.
    void SetVisualActive(bool shown);
    bool IsVisualActive() const { return offVisualShown; }
    void ShowIdleChild(bool shown);
    void SetColor(Color color);
    void SetRequiredAction(ActionKind kind);

    // What the spawner and the prefab say. Empty names and a radius of 0 change nothing.
    void SetGrantedAction(ActionKind kind);
    void ApplyPrefabSettings();
    virtual void SetTitleKey(const TextKey& key);
    virtual void SetStimulusRadius(int radius);
    virtual void SetStimulusSounds(const SoundName& name);
    virtual void SetUseSounds(const SoundName& name);
    /// Null until the spawner has set it, which is after Init.
    const SpawnSpec* GetSpawnSpec() const { return spawnSpec.get(); }
    void SetSpawnSpec(const SpawnSpec& spec);
    bool IsMirrored() const;

    const std::string& GetTitle() const { return displayTitle; }
    const std::string& GetSubtitle() const { return displaySubtitle; }
    void SetSubtitle(const std::string& text) { displaySubtitle = text; }
    Stimulus& GetStimulus() const { return *ownStimulus; }
    /// Whether it is somewhere to put a carried body, which the carry button works too.
    bool TakesBodies() const;

    // Placement (usable_object_placement.cpp).
    Vec3 GetPosition() const { return Object().Position(); }
    /// Where its stimulus goes off.
    Vec3 GetEmitPoint() const;
    /// What the player's reach is measured to.
    Vec3 GetUsePoint() const;
    Vec2 GetEffectPoint2D() const;
    void SetParentLayer(ObjectLayer layer, const Ref<DepthAnchor>& anchor, float fixedDepth);
    /// Sorts the object by height, a little behind for each count.
    void SetSpawnCount(int count, float fixedDepth);
    void MirrorHorizontally();

    // Reaching characters (usable_object_targeting.cpp).
    /// Switches characters to a tree: those of `list`, or else all who are free. Limits of 0 do not limit; the count
    /// keeps the last ones.
    static void SelectCharacters(const UsableObject& owner, NpcTreeId tree, float maxDistance,
                                 std::optional<CharacterList> list = std::nullopt, int maxCount = 0);
    static void AddToMeterNearPlayer(int amount);

    Ref<GameObject> levelObject;
    ObjectType typeId{};
    std::string spawnText;
    /// Set by the player's scan.
    bool highlighted = false;
    /// The kind focuses by itself, and the player's scan shows no prompt for it.
    bool selfManagedFocus = false;
    /// Using it does not spoil a run without objects.
    bool skipsUseTally = false;

protected:
    /// What most machines pay for each victim.
    static constexpr int kVictimScore = 23;

    /// Called for each character that CrushScan kills.
    virtual void OnCrushKill(const CharacterPtr& /*victim*/) {}

    // Looks. A missing child is skipped.
    template <class... Children>
    static void Show(const Children&... children) {
        (SetShown(children, true), ...);
    }
    template <class... Children>
    static void Hide(const Children&... children) {
        (SetShown(children, false), ...);
    }
    static void SetShown(const Ref<GameObject>& child, bool shown);
    /// Hides the others of the four looks.
    void ShowOnly(const Ref<GameObject>& look) const;
    void HideLooks() const { ShowOnly(nullptr); }
    /// For an object that travels up or down the screen.
    void KeepDepth();
    Ref<GameObject> FindChild(std::string_view name) const { return levelObject->FindChild(name); }
    static Ref<SpriteAnimator> AnimatorOf(const Ref<GameObject>& child);
    void FormatTitle(const TextKey& key);

    // Timers. They count the frames in which the object is active and the game is not paused.
    void Schedule(int frames, Callback action, Repeat repeat) { timerList.Add(frames, std::move(action), repeat); }
    void ScheduleRefresh() { Schedule(refreshInterval, {this, &UsableObject::Refresh}, Repeat::Yes); }
    /// From inside a timer's action, this also ends the frame's pass.
    void ClearTimers() { timerList.Clear(); }

    // Sound and speech.
    /// Plays on where it began, even once the object is gone.
    void PlayUseSound() const { PlaySound(useSounds, {.follows = false}); }
    void PlaySound(const SoundDefinition& sound, const ObjectSound& how = {}) const;
    static void StopSound(const SoundDefinition& sound);
    /// Has the player remark on something.
    static void Say(const TextKey& line);
    static void SayNoTarget();

    // Stimuli (usable_object_targeting.cpp).
    /// A radius of 0 keeps the type's.
    static std::shared_ptr<Stimulus> MakeStimulus(StimulusType type, int radius = 0);
    /// Replaces the object's own stimulus, listeners and all.
    Stimulus& SetStimulus(StimulusType type, int radius = 0);
    static void ExcludePlayer(Stimulus& stimulus);
    /// Emits the object's own stimulus at the emit point.
    void Emit() { EmitAt(GetEmitPoint()); }
    void EmitAt(Vec3 point);
    /// Emits one that is not its own at the emit point. Neither the score nor the prefab's settings reach that.
    void EmitSecond(Stimulus& stimulus) const;
    /// Delivers it to whoever the player carries, or else to someone beside the player. On failure the player
    /// remarks on it and the object is re-armed.
    bool EmitForPlayer();
    /// Whether anybody alive, the player included, is within its radius; on failure, as above.
    bool FindTargetOrRearm();
    /// Pays for each character that reacts to the own stimulus, so call it after SetStimulus.
    void AddStimulusListener(int amount, const TextKey& popup = {});
    void AddComboListener(int amount, const TextKey& popup = {});
    void SelectCharactersNear(StatusEffectId effect, float maxDistance, int maxCount, ConditionCode condition) const;

    /// Kills whoever is at the emit point, but only knocks the player out.
    void CrushScan();
    // Each runs its "near" or its "absent" listeners.
    void ScanForBodies();
    void ScanForLiving();
    void ScanForHiddenLiving();
    bool IsExcludedBody(int bodyId) const;
    /// Takes the standing spots inside the used look's colliders out of use.
    void ScatterItems();
    /// If the player is being hunted, tags this object and sends for reinforcements.
    void CheckAlarmSpawn();

    Ref<GameObject> idleChild;
    /// An object without one never focuses.
    Ref<GameObject> focusChild;
    Ref<GameObject> activeChild;
    Ref<GameObject> usedChild;
    Ref<GameObject> effectPointChild;
    Ref<GameObject> emitPointChild;
    Ref<GameObject> hudAnchor;
    Ref<Sprite> mainSprite;
    Ref<BoxCollider> boxCollider;
    Ref<SpriteAnimator> idleVariationAnimator;

    /// When a kind sets these two, they are played in step as the focus comes and goes.
    Ref<SpriteAnimator> idleAnimator;
    Ref<SpriteAnimator> focusAnimator;
    bool syncFocusAnimation = true;
    bool resetIdleOnFocus = false;

    std::shared_ptr<Stimulus> ownStimulus;
    SoundDefinition useSounds;
    ActionQueue stepQueue;
    int refreshInterval = 10;
    float scanRadius = 50;
    int scanLayerMask = layers::kCharactersAndWallsMask;
    /// Bodies that the presence scans overlook.
    std::vector<int> excludedBodyIds;

    Event<> onHighlighted;
    Event<> onIdle;
    Event<> onBodyNear;
    Event<> onBodyAbsent;
    Event<> onLivingNear;
    Event<> onLivingAbsent;

    int maxUses = 1;
    int useCount = 0;
    int killCount = 0;
    ActionKind requiredAction = ActionKind::None;
    ActionKind grantedAction = ActionKind::None;
    bool requiresAction = false;
    bool grantsAction = false;
    bool kindFlag = false;

private:
    friend class UsableObjectFactory;

    void Update() final { TickTimers(); }
    /// A level event can use the object by sending kUseMessage.
    void OnMessage(std::string_view message) final;

    void BuildHud();
    void PlayIdleVariation();
    void PulseGlow();
    void HandOverFrame(const Ref<SpriteAnimator>& from, const Ref<SpriteAnimator>& to) const;
    void Scan(bool (*matches)(const Character&), const Event<>& near, const Event<>& absent) const;
    bool Refuse(const TextKey& line);

    TriggerList timerList;
    std::shared_ptr<SpawnSpec> spawnSpec;
    std::string displayTitle;
    std::string displaySubtitle;
    int spawnCount = 0;

    Ref<GameObject> promptHud;
    Ref<GameObject> offVisual;
    Ref<SpriteAnimator> hintIcon;
    Ref<GameObject> requiredActionIcon;
    Ref<GameObject> requiredActionGlow;
    std::shared_ptr<FadeGroup> glowPulse;

    bool usable = false;
    bool usedUp = false;
    bool focused = false;
    bool offVisualShown = false;
    bool swapIdleOnFocus = false;
    bool hintAvailable = false;
    bool hintForced = false;
};
