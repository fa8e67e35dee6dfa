#pragma once

#include <string>

#include "platform/scene/component.h"

class AudioSource;

/// Raises a source's volume a little every frame, and removes itself at the target.
class AudioFadeIn final : public Component {
public:
    void SetSource(const Ref<AudioSource>& fadedSource, float targetVolume);

private:
    void Update() override;

    Ref<AudioSource> source;
    float target = 0;
};

/// Lowers a source's volume a little every frame. At silence it has the sound released, so that it can play again.
class AudioFadeOut final : public Component {
public:
    void Init(const Ref<AudioSource>& fadedSource, std::string path);

private:
    void Update() override;

    Ref<AudioSource> source;
    std::string clipPath;
};
