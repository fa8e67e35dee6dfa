#pragma once

#include <memory>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

/// Plays one clip at a time, and falls silent when it is disabled or destroyed. Sound is flat: where the object
/// stands makes no difference to what is heard.
class AudioSource final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return voice->state == Voice::State::Playing; }

    float Volume() const { return voice->volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool Loops() const { return voice->loop; }
    void SetLoop(bool loop) { voice->loop = loop; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<Voice> voice = std::make_shared<Voice>();
    /// When content names a clip, it plays whenever the source is enabled.
    std::string clipPath;
};

/// Marks the point from which the scene is heard.
class AudioListener final : public Component {};
