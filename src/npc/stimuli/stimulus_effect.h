#pragma once

#include <memory>

#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "npc/stimuli/stimulus.h"
#include "platform/scene/game_object.h"

class Collider;
class SpriteAnimator;
class StimulusEffectRelay;

/// Something that a stimulus left behind and that emits a stimulus of its own for a while. One that has ended stays
/// until StimulusSystem::ClearEffects.
class StimulusEffect : public Tracked, public std::enable_shared_from_this<StimulusEffect> {
public:
    virtual ~StimulusEffect() = default;

    /// Makes the object, from the prefab effects/stimulus_<kind>. Without that prefab the effect stays inert.
    virtual void Init(const StimulusEffectSpec& spec);
    virtual void OnCollision(Collider& /*other*/) {}
    virtual void SetExclusions(const ExcludedIdList& ids) { OwnStimulus.ExcludedIds = ids; }
    virtual void Destroy();

    Ref<GameObject> Object;
    Stimulus OwnStimulus{StimulusType::Shove};

protected:
    void AddTimer(int ticks, Callback action, Repeat repeat) { Timers.Add(ticks, std::move(action), repeat); }
    void ClearTimers() { Timers.Clear(); }
    void EmitOwnStimulus();

private:
    void Tick();

    TriggerList Timers;
    /// Nothing queues on it yet; Destroy empties it with the timers.
    ActionQueue Queue;
    StimulusEffectSpec Spec{StimulusEffectKind::None};
    Ref<StimulusEffectRelay> Relay;
    /// While set, the object's depth follows its height on the screen.
    bool Active = true;
    bool Destroyed = false;
};

/// Hands its object's collisions to an effect that asks for them. Neither present kind does.
class StimulusEffectRelay final : public Component {
public:
    void OnCollision(Collider& other) const {
        if (effect) effect->OnCollision(other);
    }

    Ref<StimulusEffect> effect;
};

/// A live puddle: kills whoever steps in, until it has had three or its time is up.
class LingeringHazardEffect final : public StimulusEffect {
public:
    void Init(const StimulusEffectSpec& spec) override;

private:
    void Step();
    void StartSound();
    void End();

    Ref<SpriteAnimator> Animator;
    Ref<SpriteAnimator> ChildAnimator;
    bool SoundStarted = false;
};

/// A cloud that keeps affecting whoever is in it, and then thins out.
class PulseEffect final : public StimulusEffect {
public:
    void Init(const StimulusEffectSpec& spec) override;

private:
    void Step();
    void End();
    void Hide() { Object->SetActive(false); }
};
