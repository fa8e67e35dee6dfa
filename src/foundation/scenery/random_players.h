#pragma once

#include <vector>

#include "foundation/countdown_trigger.h"
#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

class ParticleSystem;
class SpriteAnimator;

/// The value names are clip names.
NAMED_ENUM(FidgetClip, Idle, Look, Stretch, Wave);

/// Keeps a level's mascot fidgeting: a while after each of its clips it plays a random FidgetClip. The mascot is the
/// object "Mascot" in either group of the layout's floor layer, with its animator on the child "Figure".
class RandomClipPlayer final : public Component {
public:
    void ScheduleRandomClip();
    void AddTrigger(int ticks, Callback action, Repeat repeat) { triggers.Add(ticks, std::move(action), repeat); }
    void PlayRandomClip();
    void TickTriggers() { triggers.Tick(); }

private:
    void Start() override;
    void Update() override { TickTriggers(); }

    Ref<SpriteAnimator> animator;
    TriggerList triggers;
};

/// Plays its children's particle systems at random: those named "Frequent" on any frame, the others on every tenth.
/// A kind with fewer than four systems never plays.
class RandomParticlePlayer final : public Component {
public:
    void Declare(Settings& settings) override;

    void Collect();
    void Step();

private:
    void Start() override { Collect(); }
    void Update() override { Step(); }

    std::vector<Ref<ParticleSystem>> named;
    std::vector<Ref<ParticleSystem>> others;
    int interval = 10;
    int stepCount = 0;
};
