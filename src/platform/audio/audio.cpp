/*
 * Advances the mixer in the Audio phase of every frame and shares baked clips among their users.
 * The cache holds weak pointers, so a clip is freed with its last user and read again on the next
 * request.
 */
#include "platform/audio/audio.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

/// Music and long sounds are baked compressed, the rest as they are.
constexpr const char* kClipExtensions[] = {".wav", ".ogg"};

std::shared_ptr<const AudioClip> ReadClip(const std::filesystem::path& baked, std::string_view path) {
    // The first file that exists decides: a damaged .wav gives null, and the .ogg is not tried.
    for (const char* extension : kClipExtensions) {
        const std::filesystem::path file = baked / (std::string(path) + extension);
        try {
            if (std::filesystem::exists(file)) return std::make_shared<const AudioClip>(AudioClip::Open(file));
        } catch (const std::runtime_error& failure) {
            Log::Warning("{}: {}", file.string(), failure.what());
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

Audio::Audio() {
    Engine::Current().EveryFrame(Phase::Audio, {this, &Audio::Advance});
}

Mixer& Audio::GetMixer() {
    return Service<Audio>().mixer;
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view path) {
    if (path.empty()) return nullptr;
    KnownClip& known = Service<Audio>().clips[std::string(path)];
    std::shared_ptr<const AudioClip> clip = known.clip.lock();
    // An expired clip looks like one never loaded, and both are read; `unavailable` marks a failed
    // read, which is not repeated.
    if (clip || known.unavailable) return clip;
    clip = ReadClip(Engine::Current().Config().bakedDir, path);
    known = {clip, clip == nullptr};
    return clip;
}
