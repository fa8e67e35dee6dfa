#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/mixer.h"
#include "platform/core/ref.h"

/// The engine's sound: one mixer, advanced every frame, and the baked clips.
class Audio : public Tracked {
public:
    Audio();

    static Mixer& GetMixer();
    /// Reads <baked>/`path`.wav or .ogg, unless the clip is still in use somewhere. Null when there is no such clip; a
    /// damaged one is also reported, once.
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

private:
    struct KnownClip {
        std::weak_ptr<const AudioClip> clip;
        bool unavailable = false;
    };

    void Advance() { mixer.Advance(); }

    Mixer mixer;
    std::map<std::string, KnownClip, std::less<>> clips;
};
