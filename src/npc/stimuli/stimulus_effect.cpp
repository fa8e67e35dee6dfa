/*
 * Runs what a stimulus leaves behind: a prefab object that emits a stimulus of its own at
 * intervals and later plays an ending. Init builds the object and registers Tick, Tick advances
 * the timers, and the timers call Step and End, so a paused level holds every countdown. An ending
 * leaves the object and the registration in place; Destroy is what removes them.
 */
#include "npc/stimuli/stimulus_effect.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "npc/stimuli/stimulus_system.h"
#include "platform/assets/content_name.h"
#include "platform/core/log.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"

namespace {

constexpr std::string_view kPrefabPrefix = "effects/stimulus_";
constexpr std::string_view kHazardChild = "Arcs";
const ClipName kEndClip{"End"};

constexpr int kPulseTicks = 15;
constexpr int kHazardTicks = 300;
constexpr int kCloudTicks = 500;
constexpr int kHazardVictims = 3;
constexpr float kHazardEarshot = 100;

}  // namespace

void StimulusEffect::Init(const StimulusEffectSpec& spec) {
    Spec = spec;
    Object = GameObjectUtil::InstantiatePrefab(std::string(kPrefabPrefix) + std::to_string(ToInt(spec.Kind)));
    // Returning before the tick is registered is what keeps such an effect inert: whatever timers
    // a subclass adds, nothing advances them.
    if (!Object) {
        Log::Info("No prefab for the stimulus effect {}", ToInt(spec.Kind));
        return;
    }
    Relay = Object->AddComponent<StimulusEffectRelay>();
    OwnStimulus = Stimulus(spec.EffectStimulusType);
    Scheduler::AddSecondaryTick({this, &StimulusEffect::Tick});
}

void StimulusEffect::Tick() {
    if (!Object || LevelSession::Instance().paused) return;
    Timers.Tick();
    // Tested after the timers have run: should one of their callbacks lead to Destroy, Object is
    // null by now.
    if (Active && !Destroyed) GameObjectUtil::SetZ(Object, Space::World, GameObjectUtil::GetDepthFor(*Object));
}

void StimulusEffect::Destroy() {
    Scheduler::RemoveSecondaryTick({this, &StimulusEffect::Tick});
    ClearTimers();
    Queue.Clear();
    Queue.StopAndClear();
    GameObjectUtil::Destroy(std::exchange(Object, nullptr));
    Destroyed = true;
}

void StimulusEffect::EmitOwnStimulus() {
    // With no source, OwnStimulus itself decides who is reached, measured from the object's
    // position, and facing plays no part.
    StimulusSystem::Emit(OwnStimulus, nullptr, Object->Position());
}

void LingeringHazardEffect::Init(const StimulusEffectSpec& spec) {
    StimulusEffect::Init(spec);
    if (!Object) return;
    OwnStimulus.Exclude(CharacterRegistry::GetPlayerBodyId());
    Animator = Object->GetComponent<SpriteAnimator>();
    ChildAnimator = GameObjectUtil::FindChildComponent<SpriteAnimator>(Object, kHazardChild);
    AddTimer(kPulseTicks, {this, &LingeringHazardEffect::Step}, Repeat::Yes);
}

void LingeringHazardEffect::Step() {
    if (OwnStimulus.ReactionCount >= kHazardVictims) {
        End();
    } else {
        EmitOwnStimulus();
    }
    ChildAnimator->Object().SetActive(true);
    ChildAnimator->Play();
    AddTimer(kHazardTicks, {this, &LingeringHazardEffect::End}, Repeat::No);
    StartSound();
}

void LingeringHazardEffect::StartSound() {
    // The flag is set before the distance is tested, so the choice falls once, at the first Step.
    // A player who comes near later does not start the loop.
    if (std::exchange(SoundStarted, true)) return;
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (!player || !player->body.bodyObject) return;
    if (glm::distance(player->GetPosition(), Object->Position()) >= kHazardEarshot) return;
    AudioManager::Instance().Play(sounds::kSound110, SoundCategory::Effects, Playback::Loop);
    AudioManager::Instance().PlayAt(sounds::kSound110, nullptr, Object->Position());
}

void LingeringHazardEffect::End() {
    ChildAnimator->Object().SetActive(false);
    ChildAnimator->Stop();
    ClearTimers();
    Animator->Play(kEndClip);
    AudioManager::Instance().Stop(sounds::kSound110);
}

void PulseEffect::Init(const StimulusEffectSpec& spec) {
    StimulusEffect::Init(spec);
    OwnStimulus = Stimulus(spec.EffectStimulusType);
    // Needs no test of Object: without one the base registered no tick, and this timer never
    // fires.
    AddTimer(kPulseTicks, {this, &PulseEffect::Step}, Repeat::Yes);
}

void PulseEffect::Step() {
    EmitOwnStimulus();
    // The first Step comes at tick 15 and asks for End 500 ticks later, so the cloud is over at
    // about tick 515. End clears the timers that later Steps added.
    AddTimer(kCloudTicks, {this, &PulseEffect::End}, Repeat::No);
}

void PulseEffect::End() {
    // Emission stops before the closing clip starts, so a cloud that is thinning out affects
    // nobody.
    ClearTimers();
    const Ref<SpriteAnimator> animator = Object->GetComponent<SpriteAnimator>();
    if (!animator || !animator->GetClipByName(kEndClip)) {
        Hide();
        return;
    }
    animator->Play(kEndClip);
    animator->onCompleted = {this, &PulseEffect::Hide};
}
