/*
 * Carries a usable object through its life: Init finds its parts, Refresh passes the highlight on,
 * Use spends it, Rearm restores it and Destroy takes it down. Prefab settings and the spawn spec
 * come after Init and replace its defaults. Use and Rearm steer IsUsable through two flags, one
 * for being ready now and one for having no uses left. The sound and speech helpers pass their
 * work to the audio manager and the player's speech bubble.
 */
#include "objects/base/usable_object.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/spawners/spawn_spec.h"
#include "foundation/fade_group.h"
#include "foundation/localized_text.h"
#include "npc/stimuli/stimulus.h"
#include "objects/base/object_names.h"
#include "objects/base/usable_object_settings.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "ui/hud/speech_bubble.h"

namespace {

const TextKey kDefaultTitle{"object.use"};
// Uses are still counted, so this is a very high limit and not a switch.
constexpr int kUnlimitedUses = 99999;
constexpr int kRemarkFrames = 50;

CharacterActions& PlayerActions() {
    return CharacterRegistry::GetPlayer()->GetActions();
}

}  // namespace

// The stimulus exists from the start, because the setters and TakesBodies dereference it
// unchecked.
UsableObject::UsableObject() : ownStimulus(std::make_shared<Stimulus>(StimulusType::Blast)) {}

void UsableObject::Init(GameObject& object) {
    // Comes first, since FindChild searches this object.
    levelObject = object;
    effectPointChild = FindChild(object_names::kEffectPoint);
    focusChild = FindChild(object_names::kFocus);
    activeChild = FindChild(object_names::kActive);
    idleChild = FindChild(object_names::kIdle);
    usedChild = FindChild(object_names::kUsed);
    emitPointChild = FindChild(object_names::kEmitPoint);

    mainSprite = object.GetComponent<Sprite>();
    // An object without a sprite of its own uses that of its idle look.
    if (!mainSprite && idleChild) mainSprite = idleChild->GetComponent<Sprite>();
    boxCollider = object.GetComponent<BoxCollider>();

    usedUp = false;
    usable = true;
    FormatTitle(kDefaultTitle);
    // A copy: FormatTitle changes only the title, so the subtitle keeps the default until
    // SetSubtitle.
    displaySubtitle = displayTitle;
    // Reads typeId, which therefore has to be set before Init.
    if (!UsableObjectFactory::IsScenery(typeId)) BuildHud();
}

void UsableObject::Use() {
    // With maxUses 1 the first use sets usedUp. With 2 the first leaves it false, but the object
    // still waits for SetUsable or Rearm, as `usable` is cleared below either way.
    if (++useCount >= maxUses) usedUp = true;
    if (requiresAction) PlayerActions().PerformById(requiredAction);
    usable = false;
    // The next scan may be a dozen frames away, and until then Refresh would draw the focus over the action.
    highlighted = false;
    Unfocus();
}

void UsableObject::OnMessage(std::string_view message) {
    if (message == object_names::kUseMessage) Use();
}

void UsableObject::Refresh() {
    (highlighted ? onHighlighted : onIdle)();
    // A kind that manages its own focus still gets its listeners run above.
    if (!selfManagedFocus) SetFocused(highlighted);
}

// Gives back the full number of uses. It does not touch the switched-off look, so an object that
// shows it stays unusable.
void UsableObject::Rearm() {
    Hide(usedChild, activeChild);
    Show(idleChild);
    usable = true;
    usedUp = false;
    useCount = 0;
}

// Listeners, timers and queued steps go before the level object, so that none of them runs on an
// object that is gone.
void UsableObject::Destroy() {
    for (Event<>* listeners : {&onHighlighted, &onIdle, &onBodyNear, &onBodyAbsent, &onLivingNear, &onLivingAbsent}) {
        listeners->Clear();
    }
    excludedBodyIds.clear();
    ClearTimers();
    UsableObjectFactory::GetInstance().Unregister(this);
    stepQueue.StopAndClear();
    // The member is emptied before the release, so it never points to a released pulse.
    if (glowPulse) std::exchange(glowPulse, nullptr)->Release();
    if (levelObject) levelObject->Destroy();
    // Keeps a second call from destroying the object again.
    levelObject = nullptr;
    offVisual = nullptr;
}

void UsableObject::TickTimers() {
    if (!LevelSession::Instance().paused) timerList.Tick();
}

void UsableObject::SetUnlimitedUses() {
    maxUses = kUnlimitedUses;
}

bool UsableObject::CanUseNow() const {
    // The player is looked up only if an action is required, so other objects can be asked without
    // one.
    return !requiresAction || PlayerActions().Has(requiredAction);
}

bool UsableObject::CanPerformRequiredAction() const {
    return !requiresAction || PlayerActions().HoldsKind(requiredAction);
}

void UsableObject::SetGrantedAction(ActionKind kind) {
    if (kind == ActionKind::None) return;
    grantedAction = kind;
    grantsAction = true;
}

void UsableObject::ApplyPrefabSettings() {
    const Ref<UsableObjectSettings> settings = levelObject->GetComponent<UsableObjectSettings>();
    // The component is optional. Each setter below skips an empty or unknown value, so a prefab
    // overrides only what it fills in.
    if (!settings) return;
    SetTitleKey(settings->title);
    SetStimulusRadius(settings->radius);
    SetStimulusSounds(settings->stimulusSound);
    SetUseSounds(settings->useSound);
}

void UsableObject::SetTitleKey(const TextKey& key) {
    if (!key.empty()) FormatTitle(key);
}

void UsableObject::FormatTitle(const TextKey& key) {
    displayTitle = LocalizedText::GetUpper(key);
}

void UsableObject::SetStimulusRadius(int radius) {
    if (radius > 0) ownStimulus->Radius = radius;
}

void UsableObject::SetStimulusSounds(const SoundName& name) {
    // A name that is not found keeps the sounds set before.
    if (const SoundDefinition* sound = sounds::Find(name)) ownStimulus->Sounds = *sound;
}

void UsableObject::SetUseSounds(const SoundName& name) {
    if (const SoundDefinition* sound = sounds::Find(name)) useSounds = *sound;
}

void UsableObject::SetSpawnSpec(const SpawnSpec& spec) {
    // Keeps its own copy, so the caller's spec may change or go away afterwards.
    spawnSpec = std::make_shared<SpawnSpec>(spec);
}

bool UsableObject::IsMirrored() const {
    // False as long as no spec has been set.
    return spawnSpec && spawnSpec->mirrored;
}

void UsableObject::SetShown(const Ref<GameObject>& child, bool shown) {
    if (child) child->SetActive(shown);
}

void UsableObject::ShowOnly(const Ref<GameObject>& look) const {
    // With null for `look`, each child that exists is hidden, and a missing one matches but is
    // skipped by SetShown. A look outside these four is not shown by this call.
    for (const Ref<GameObject>& child : {idleChild, focusChild, activeChild, usedChild}) SetShown(child, child == look);
}

Ref<SpriteAnimator> UsableObject::AnimatorOf(const Ref<GameObject>& child) {
    return child ? child->GetComponent<SpriteAnimator>() : nullptr;
}

void UsableObject::PlaySound(const SoundDefinition& sound, const ObjectSound& how) const {
    AudioManager& audio = AudioManager::Instance();
    audio.Play(sound, how.noise ? SoundCategory::Noise : SoundCategory::Effects,
               how.loop ? Playback::Loop : Playback::Once, how.fadeIn ? Onset::FadeIn : Onset::Immediate);
    // With `follows` the sound is tied to the level object. Otherwise it gets none, only the
    // position of this moment, as PlayUseSound asks for.
    audio.PlayAt(sound, how.follows ? levelObject : nullptr, GetPosition());
}

void UsableObject::StopSound(const SoundDefinition& sound) {
    AudioManager::Instance().Stop(sound);
}

void UsableObject::Say(const TextKey& line) {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    // Without a player or a bubble the remark is dropped.
    if (player && player->GetSpeechBubble()) player->GetSpeechBubble()->Show(LocalizedText::Get(line), kRemarkFrames);
}

bool UsableObject::TakesBodies() const {
    // Goes by the current stimulus type, so the Blast from the constructor gives false until a
    // kind sets another.
    return ownStimulus->Type == StimulusType::Dispose || ownStimulus->Type == StimulusType::Tripwire;
}
