/*
 * Keeps one voice for each clip path: an entry with a carrier object and its audio source. Play
 * finds or creates the entry, and it stays after Stop so that it can be used again, until Release
 * or a finished fade-out removes it. Volumes come from a category's factor and the player's
 * matching option. Music may exist in an alternate arrangement, so some look-ups try a second
 * path. Init must run before sounds are created, as it makes the root that carriers hang under.
 */
#include "audio/audio_manager.h"

#include "audio/audio_faders.h"
#include "audio/listener_follower.h"
#include "foundation/game_settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/game_object.h"

namespace {

constexpr std::string_view kSoundRootName = "Sounds";
constexpr std::string_view kListenerName = "Listener";
constexpr StoredFlag kAlternateMusicFlag{"music.alternate", false};

/// Effects play at a tenth of full scale and the music is mastered to lie under them, so the whole mix is lifted.
constexpr float kMasterGain = 4;

// A category's loudness: its own factor, and the getter of the player's option that scales it.
struct CategoryLevel {
    float factor;
    float (GameSettings::*option)() const;
};

// Indexed by the value of SoundCategory, so the rows must keep the order of that enum.
constexpr CategoryLevel kCategoryLevels[] = {
    {AudioManager::kMusicFactor, &GameSettings::GetMusicVolume},  // MenuMusic
    {AudioManager::kMusicFactor, &GameSettings::GetMusicVolume},  // LevelMusic
    {0.1F, &GameSettings::GetEffectsVolume},                      // Effects
    {0.5F, &GameSettings::GetEffectsVolume},                      // Ambience
    {0.5F, &GameSettings::GetEffectsVolume},                      // Noise
    {1.0F, &GameSettings::GetThirdVolume},                        // Cue
    {0.2F, &GameSettings::GetEffectsVolume},                      // CueQuiet
    {0.75F, &GameSettings::GetEffectsVolume},                     // CueLoud
    {0.05F, &GameSettings::GetEffectsVolume},                     // Faint
    {0.3F, &GameSettings::GetEffectsVolume},                      // Soft
};

bool IsKnown(SoundCategory category) {
    // A negative value becomes huge as size_t, so it is refused as well.
    return static_cast<std::size_t>(category) < std::size(kCategoryLevels);
}

bool IsMusic(SoundCategory category) {
    return category == SoundCategory::MenuMusic || category == SoundCategory::LevelMusic;
}

// With the option at half of kFullVolume, a factor of 0.1 gives 0.05. An unknown category has no
// option, so its factor is returned as it is.
float ScaleByOption(float factor, SoundCategory category) {
    if (!IsKnown(category)) return factor;
    return factor * (GameSettings::GetInstance().*kCategoryLevels[ToInt(category)].option)() /
           GameSettings::kFullVolume;
}

Ref<GameObject> CreatePersistent(std::string_view name, const Ref<GameObject>& parent = nullptr) {
    Ref<GameObject> object = GameObject::Create(name, parent);
    // A child lives and goes with its parent, so just the roots are marked.
    if (!parent) object->KeepAcrossScenes();
    return object;
}

}  // namespace

// Leaves the entry itself in the map; callers erase it afterwards.
void SoundEntry::Destroy() {
    source = nullptr;
    if (carrier) carrier->Destroy();
}

AudioManager& AudioManager::Instance() {
    return Service<AudioManager>();
}

void AudioManager::Init() {
    // A second call would make another root and listener, so it returns at once.
    if (std::exchange(initialized, true)) return;
    soundRoot = CreatePersistent(kSoundRootName);
    listenerFollower = CreatePersistent(kListenerName)->AddComponent<ListenerFollower>();
    alternateMusic = LoadAlternateFlag();
    Audio::GetMixer().SetMasterGain(kMasterGain);
}

// Null means either that the path has an entry already or that its clip did not load. Both are
// checked before the map is touched, so a failed load leaves no half-made entry.
SoundEntry* AudioManager::CreateSource(const SoundDefinition& sound, SoundCategory category) {
    AudioManager& self = Instance();
    if (self.FindEntry(sound)) return nullptr;
    std::shared_ptr<const AudioClip> clip = Audio::LoadClip(sound.clipPath);
    if (!clip) return nullptr;

    // The path alone is the key. A later definition with the same path finds this entry, with the
    // carrier name and category given here.
    SoundEntry& entry = self.entries[std::string(sound.clipPath)];
    entry.clipPath = sound.clipPath;
    entry.carrierName = sound.carrierName;
    entry.category = category;
    entry.carrier = CreatePersistent(sound.carrierName, self.soundRoot);
    entry.source = entry.carrier->AddComponent<AudioSource>();
    entry.source->SetClip(std::move(clip));
    return &entry;
}

// Starts a sound, reusing its entry or the alternate's where there is one. A sound that is already
// playing is neither restarted nor given a new volume or loop setting.
void AudioManager::Play(const SoundDefinition& sound, SoundCategory category, Playback playback, Onset onset) {
    SoundEntry* entry = FindEntryOrAlternate(sound);
    // A carrier shares the fate of the object that it was last placed under; the sound must not.
    if (entry && !(entry->source && entry->source->IsLive())) {
        entry->Destroy();
        // Erases by the entry's own path, since the entry found may be the alternate's and not the
        // one asked for. The pointer is dead after this, hence the reset.
        entries.erase(entries.find(entry->clipPath));
        entry = nullptr;
    }
    if (!entry) entry = CreateSource(sound, category);
    if (!entry || entry->source->IsPlaying()) return;

    AudioSource& source = *entry->source;
    // Set again at each start, so a change of the options since the last one is picked up. An
    // unknown category leaves the source's volume alone.
    if (IsKnown(category)) source.SetVolume(GetVolume(category));
    if (onset == Onset::FadeIn) {
        source.SetVolume(0);
        // The voice found, which may be the other arrangement's: a second look-up could choose the other way and
        // leave this one silent.
        StartFadeIn(*entry, category);
    }
    source.SetLoop(playback == Playback::Loop);
    source.Play();
}

// Starts nothing: it moves the carrier of an existing entry. Once under a parent the carrier can
// be destroyed with it, which Play checks for.
void AudioManager::PlayAt(const SoundDefinition& sound, const Ref<GameObject>& parent, Vec3 position) {
    const SoundEntry* entry = FindEntry(sound);
    if (!entry || !entry->carrier) return;
    entry->carrier->SetPosition(position);
    if (parent) entry->carrier->SetParent(parent);
}

// Goes straight to the mixer without an entry, so StopAll, Release and the category volumes do not
// reach it. The position is not used.
void AudioManager::PlayOneShotAt(const SoundDefinition& sound, Vec3 /*position*/, float volume) {
    Audio::GetMixer().PlayOneShot(Audio::LoadClip(sound.clipPath), volume);
}

void AudioManager::Pause(const SoundDefinition& sound) {
    if (const SoundEntry* entry = FindEntry(sound); entry && entry->source) entry->source->Pause();
}

void AudioManager::Stop(const SoundDefinition& sound) {
    if (const SoundEntry* entry = FindEntryOrAlternate(sound); entry && entry->source) entry->source->Stop();
}

// Entries stay, so a later Play needs no new source.
void AudioManager::StopAll() {
    for (const auto& [path, entry] : entries) {
        if (entry.source) entry.source->Stop();
    }
}

void AudioManager::StopEffects() {
    for (const auto& [path, entry] : entries) {
        // Whatever is not music stops, ambience and cues included.
        if (entry.source && !IsMusic(entry.category)) entry.source->Stop();
    }
}

void AudioManager::Release(const SoundDefinition& sound) {
    const auto found = entries.find(sound.clipPath);
    if (found == entries.end()) return;
    SoundEntry& entry = found->second;
    // Must come before Destroy, which drops the reference to the source.
    if (entry.source) entry.source->Stop();
    entry.Destroy();
    entries.erase(found);
}

void AudioManager::ReleaseAll() {
    StopAll();
    // Destroy keeps the map as it is, so the loop can run through before the entries are cleared.
    for (auto& [path, entry] : entries) entry.Destroy();
    entries.clear();
}

void AudioManager::FadeIn(const SoundDefinition& sound) {
    if (const SoundEntry* entry = FindEntryOrAlternate(sound)) StartFadeIn(*entry, entry->category);
}

// Adds a component that raises the volume each frame. Its target is the music factor scaled by the
// category's option.
void AudioManager::StartFadeIn(const SoundEntry& entry, SoundCategory category) {
    if (!entry.source) return;
    entry.carrier->AddComponent<AudioFadeIn>()->SetSource(entry.source, ScaleByOption(kMusicFactor, category));
}

// The fader lowers the volume by 0.04 a frame, so a source at 0.2 is silent after five frames, and
// then has the entry released. It gets the path of the entry found, which may be the alternate's.
void AudioManager::FadeOut(const SoundDefinition& sound) {
    SoundEntry* entry = FindEntryOrAlternate(sound);
    if (!entry || !entry->source) return;
    entry->carrier->AddComponent<AudioFadeOut>()->Init(entry->source, entry->clipPath);
    entry->fading = true;
}

// An unknown category gets 1. Ambience with its option at a quarter gives 0.5 * 0.25 = 0.125.
float AudioManager::GetVolume(SoundCategory category) {
    return ScaleByOption(IsKnown(category) ? kCategoryLevels[ToInt(category)].factor : 1, category);
}

// Several clips can share a carrier name, so the loop does not stop at the first match.
void AudioManager::SetVolumeByName(std::string_view carrierName, float volume) {
    for (const auto& [path, entry] : entries) {
        if (entry.source && entry.carrierName == carrierName) entry.source->SetVolume(volume);
    }
}

// Sets the final volume as given; the category's factor and option are not applied again.
void AudioManager::SetCategoryVolume(SoundCategory category, float volume) {
    for (const auto& [path, entry] : entries) {
        if (entry.source && entry.category == category) entry.source->SetVolume(volume);
    }
}

void AudioManager::ApplyVolumes() {
    for (const SoundCategory category : EnumValues<SoundCategory>()) {
        // These two keep the volume they have until Play next starts them.
        if (category == SoundCategory::CueQuiet || category == SoundCategory::CueLoud) continue;
        SetCategoryVolume(category, GetVolume(category));
    }
}

// Saves the choice at once and leaves existing entries untouched. An unchanged value is neither
// logged nor saved.
void AudioManager::SetAlternateMusic(bool on) {
    if (on == alternateMusic) return;
    Log::Info("Alternate music: {}", on);
    alternateMusic = on;
    SaveAlternateFlag();
}

bool AudioManager::LoadAlternateFlag() {
    return kAlternateMusicFlag.Get();
}

void AudioManager::SaveAlternateFlag() const {
    kAlternateMusicFlag.Set(alternateMusic);
}

// Has no effect before Init has made the follower.
void AudioManager::SetFollowTarget(const Ref<GameObject>& target) {
    if (listenerFollower) listenerFollower->SetTarget(target);
}

// The pointer leads into the map, so it must not be used after its entry is released.
SoundEntry* AudioManager::FindEntry(const SoundDefinition& sound) {
    const auto found = entries.find(sound.clipPath);
    return found == entries.end() ? nullptr : &found->second;
}

// The path asked for wins over its alternate. Play, Stop and the fades look up this way; Pause,
// PlayAt, Release and IsPlaying go by the exact path.
SoundEntry* AudioManager::FindEntryOrAlternate(const SoundDefinition& sound) {
    SoundEntry* entry = FindEntry(sound);
    return entry ? entry : FindEntry(ResolveAlternate(sound));
}

bool AudioManager::IsPlaying(const SoundDefinition& sound) {
    const SoundEntry* entry = FindEntry(sound);
    return entry && entry->source && entry->source->IsPlaying();
}
