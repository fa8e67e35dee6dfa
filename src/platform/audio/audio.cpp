#include "platform/audio/audio.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

std::shared_ptr<const AudioClip> ReadClip(const std::filesystem::path& file) {
    try {
        if (std::filesystem::exists(file)) return std::make_shared<const AudioClip>(AudioClip::Open(file));
    } catch (const std::runtime_error& failure) {
        Log::Warning("{}: {}", file.string(), failure.what());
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
    if (clip || known.unavailable) return clip;
    clip = ReadClip(Engine::Current().Config().bakedDir / (std::string(path) + ".wav"));
    known = {clip, clip == nullptr};
    return clip;
}
