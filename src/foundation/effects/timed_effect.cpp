/*
 * Drives one effect by per-frame countdowns. Play loads them from the settings and restarts the
 * emitters; each Tick then moves the sound's end and the colour on first, since both may outlast
 * the effect, and after that the end of the effect, the start of the sound and the shake. The
 * frame in which `remaining` reaches 0 runs Finish, which calls back, puts the shaken object back
 * and resets the emitters.
 */
#include "foundation/effects/timed_effect.h"

#include "audio/audio_manager.h"
#include "foundation/effects/sprite_emitter.h"
#include "platform/assets/settings.h"
#include "platform/core/random.h"

namespace {

constexpr std::string_view kEmitterPath = "Effect/Emitter";
constexpr std::string_view kTintedEmitter = "Tinted";
constexpr const char* kSoundFolder = "sounds/";
constexpr Color kBlue = Color::FromBytes(34, 124, 255);
constexpr Color kRed = Color::FromBytes(255, 0, 0);

// Starting, stopping and releasing must all name the same sound, so the object has to keep its
// name while its sound loops.
SoundDefinition SoundOf(const GameObject& object) {
    return {object.Name(), object.Name()};
}

}  // namespace

void TimedEffect::Declare(Settings& settings) {
    settings.Add("duration", duration);
    settings.Add("soundDelay", soundDelay);
    settings.Add("soundLength", soundLength);
    settings.Add("soundSuffix", soundSuffix);
    settings.Add("shakeTarget", shakeTarget);
    settings.Add("shakeDelay", shakeDelay);
    settings.Add("shakeAmplitude", shakeAmplitude);
    settings.Add("shakeOffsetX", shakeOffsetX);
    settings.Add("colorCurve", colorCurve);
    settings.Add("color", color);
    settings.Add("tintBlue", tintBlue);
    settings.Add("tintRed", tintRed);
    settings.Add("emitters", emitters);
    settings.Add("emitter", emitter);
}

void TimedEffect::Play(Callback done) {
    onDone = std::move(done);
    running = colorRunning = true;
    soundStarted = false;
    if (emitter) emitter->RestartTree();
    remaining = duration;
    soundDelayCountdown = soundDelay;
    soundStopCountdown = soundDelay + soundLength;
    shakeDelayCountdown = shakeDelay;
    colorTime = 0;
    for (const Ref<SpriteEmitter>& other : emitters) {
        if (!other || !(tintBlue || tintRed)) continue;
        if (other->Object().Name() == kTintedEmitter) {
            // Blue wins when both tints are set.
            other->SetColorTree(tintBlue ? kBlue : kRed, SpriteEmitter::Alpha::Keep);
        }
        other->RestartTree();
    }
    // Shake offsets from here and Finish returns here, so the target must be set before Play.
    if (shakeTarget) restPosition = shakeTarget->Position();
}

void TimedEffect::Tick() {
    if (soundStarted && soundStopCountdown > 0 && --soundStopCountdown == 0) {
        AudioManager::Instance().Stop(SoundOf(Object()));
    }
    StepColor();
    if (!running) return;

    if (--remaining <= 0) Finish();
    // A `soundDelay` of 2 starts the sound on the third Tick, provided that the effect lasts that
    // long.
    if (!soundStarted && soundDelayCountdown-- <= 0) {
        soundStarted = true;
        AudioManager::Instance().Play(SoundOf(Object()), SoundCategory::Effects, Playback::Loop);
    }
    // When `remaining` is 0 Finish has just restored the position; the test keeps the last frame
    // from shifting it again.
    if (shakeDelayCountdown-- <= 0 && remaining > 0) Shake();
    running = remaining > 0;
}

void TimedEffect::StepColor() {
    // The colour's clock stands still while there is no callback.
    if (!onColor || !colorRunning) return;
    colorRunning = ++colorTime <= colorCurve.EndTime();
    if (colorRunning) onColor(Lerp(Color{}, color, colorCurve.Evaluate(colorTime)));
}

void TimedEffect::Finish() {
    // Emptied before the call, so that a callback which plays the effect again keeps the one it
    // hands over.
    std::exchange(onDone, nullptr)();
    if (shakeTarget) shakeTarget->SetPosition(restPosition);
    for (const Ref<SpriteEmitter>& other : emitters) {
        if (other && (tintBlue || tintRed)) other->ResetTree();
    }
}

void TimedEffect::Shake() {
    if (!shakeTarget || shakeAmplitude < 1) return;
    // Measured from the rest position, so the shifts do not add up: amplitude 5 and offset 2 put x
    // between 7 below and 3 above it.
    shakeTarget->SetPosition(restPosition + Vec3(Random::Range(-shakeAmplitude, shakeAmplitude) - shakeOffsetX, 0, 0));
}

bool TimedEffect::IsFinished() const {
    return !emitter || !emitter->IsBusy(SpriteEmitter::Particles::Ignore);
}

void TimedEffect::FindEmitter() {
    emitter = Object().FindPath(kEmitterPath)->GetComponent<SpriteEmitter>();
    const std::string clipPath = kSoundFolder + soundSuffix;
    AudioManager::CreateSource({Object().Name(), clipPath}, SoundCategory::Effects);
}

void TimedEffect::ToggleEmitter() {
    if (!emitter) FindEmitter();
    if (emitter) emitter->ToggleTree();
}

void TimedEffect::StopSound() {
    AudioManager::Instance().Release(SoundOf(Object()));
}

void TimedEffect::Release() {
    shakeTarget = nullptr;
    onDone = nullptr;
    onColor = nullptr;
}
