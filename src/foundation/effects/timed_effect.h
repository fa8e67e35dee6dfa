#pragma once

#include <string>
#include <vector>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class SpriteEmitter;

/// A short effect, counted in frames: it restarts emitters, loops a sound, shakes an object and reports a colour.
/// The object's name is the path of the sound's clip.
class TimedEffect final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Playing again starts every countdown afresh, and replaces `done`.
    void Play(Callback done);
    void Tick();
    /// Whether the effect's own emitter is at rest.
    bool IsFinished() const;

    void SetColorCallback(Delegate<void(Color)> callback) { onColor = std::move(callback); }
    void SetShakeTarget(const Ref<GameObject>& object) { shakeTarget = object; }
    void AddEmitter(const Ref<SpriteEmitter>& other) { emitters.push_back(other); }
    /// Takes the emitter at Effect/Emitter as the effect's own, and prepares the clip that `soundSuffix` names.
    void FindEmitter();
    void ToggleEmitter();
    void StopSound();
    void Release();

private:
    void Update() override { Tick(); }

    void StepColor();
    void Finish();
    void Shake();

    int duration = 0;
    int soundDelay = 0;
    int soundLength = 0;
    std::string soundSuffix;
    Ref<GameObject> shakeTarget;
    int shakeDelay = 0;
    int shakeAmplitude = 5;
    int shakeOffsetX = 0;
    /// Frame by frame, how far the reported colour is from white to `color`.
    Curve colorCurve{{0, 0}, {50, 0}};
    Color color{1, 0, 0};
    /// With either tint, `emitters` run for the length of the effect, and those named Tinted take the colour.
    bool tintBlue = false;
    bool tintRed = false;
    std::vector<Ref<SpriteEmitter>> emitters;

    Ref<SpriteEmitter> emitter;
    Callback onDone;
    Delegate<void(Color)> onColor;
    bool running = false;
    int remaining = 0;
    bool soundStarted = false;
    int soundDelayCountdown = 0;
    int soundStopCountdown = 0;
    int shakeDelayCountdown = 0;
    Vec3 restPosition;
    bool colorRunning = false;
    float colorTime = 0;
};
