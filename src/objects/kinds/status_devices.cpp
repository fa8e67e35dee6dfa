/*
 * Gives a status effect to free characters near a device. The field is opened by use, applies its
 * effect again and again, and closes itself after a fixed time, while the source uses itself
 * shortly after Init and applies its effect once. Both take the effect from the spawner through
 * EffectOf.
 */
#include "objects/kinds/status_devices.h"

#include "audio/sounds.h"
#include "characters/spawners/spawn_spec.h"
#include "objects/kinds/object_texts.h"
#include "platform/core/log.h"

namespace {

const TextKey kOpenTitle{"object.mite_hive"};

constexpr int kStartFrames = 10;
constexpr int kApplyFrames = 300;
constexpr int kFieldFrames = 4000;
constexpr float kFieldDistance = 40;
constexpr int kFieldRadius = 40;
constexpr float kSourceDistance = 20;

/// The spawner's parameter may name another effect than the mites' usual one.
StatusEffectId EffectOf(const SpawnSpec* spec) {
    // A parameter of 0 counts as not set, so it gives the usual effect without an error in the
    // log.
    if (!spec || spec->spawnParam == 0) return StatusEffectId::DelayedDeath;
    const auto named = static_cast<StatusEffectId>(spec->spawnParam);
    // The cast takes any number, so an empty name is what tells an unknown effect from a real one.
    if (!NameOf(named).empty()) return named;
    Log::Error("{}: spawnParam {} is no status effect; the mites carry their usual one", spec->label, spec->spawnParam);
    return StatusEffectId::DelayedDeath;
}

}  // namespace

void TimedStatusField::Init(GameObject& object) {
    UsableObject::Init(object);
    // Neither kind sends out its stimulus: the mites go straight to their hosts.
    SetStimulus(StimulusType::HugeBlast, kFieldRadius);
    ScheduleRefresh();
    scanLayerMask = layers::kSightMask;
    FormatTitle(kOpenTitle);
    SetHintClip(HintClip::Usable);
}

void TimedStatusField::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(usedChild);
    PlaySound(sounds::kSound111);
    // Stays in force until Stop releases it.
    ForceHint(HintClip::Working);
    Schedule(kStartFrames, {this, &TimedStatusField::StartField}, Repeat::No);
}

void TimedStatusField::StartField() {
    Hide(usedChild);
    Show(activeChild);
    // The first round comes a full interval after the field opens. With 300 against 4000 frames
    // there are 13 rounds, the last near frame 3900.
    Schedule(kApplyFrames, {this, &TimedStatusField::Apply}, Repeat::Yes);
    Schedule(kFieldFrames, {this, &TimedStatusField::Stop}, Repeat::No);
}

void TimedStatusField::Apply() {
    // The effect is looked up anew each round, so a wrong parameter is logged each time.
    SelectCharactersNear(EffectOf(GetSpawnSpec()), kFieldDistance, /*maxCount=*/0, ConditionCode::FreeTarget);
}

void TimedStatusField::Stop() {
    // Apply repeats without an end of its own; this is what stops it.
    ClearTimers();
    ShowOnly(usedChild);
    ReleaseHint();
}

void StartupStatusSource::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Strike);
    FormatTitle(object_texts::kReleaseTitle);
    Schedule(kStartFrames, {this, &StartupStatusSource::Use}, Repeat::No);
}

void StartupStatusSource::Use() {
    UsableObject::Use();
    SelectCharactersNear(EffectOf(GetSpawnSpec()), kSourceDistance, /*maxCount=*/1, ConditionCode::FreeTarget);
}
