#pragma once

#include <map>
#include <string>
#include <string_view>

#include "audio/sound_definition.h"
#include "platform/core/math.h"
#include "platform/core/named_enum.h"
#include "platform/core/ref.h"

class AudioSource;
class GameObject;
class ListenerFollower;

/// Decides how loud a sound plays, and which volume option governs it.
NAMED_ENUM(SoundCategory, MenuMusic, LevelMusic, Effects, Ambience, Noise, Cue, CueQuiet, CueLoud, Faint, Soft);

enum class Playback { Once, Loop };
enum class Onset { Immediate, FadeIn };

/// A clip that has been played, with the scene object that carries its source.
struct SoundEntry {
    void Destroy();

    std::string clipPath;
    std::string carrierName;
    Ref<GameObject> carrier;
    /// That of the first play; later ones do not change it.
    SoundCategory category = SoundCategory::Effects;
    Ref<AudioSource> source;
    bool fading = false;
};

/// Plays the definitions of sounds.h. Each clip has one voice, which is never restarted while it plays.
/// A definition without a clip plays nothing.
class AudioManager {
public:
    /// What a fade-in ends at when the volume option is full.
    static constexpr float kMusicFactor = 0.5F;

    static AudioManager& Instance();
    /// Only the first call does anything.
    void Init();

    /// Null when there is no such clip, or when it already has an entry.
    static SoundEntry* CreateSource(const SoundDefinition& sound, SoundCategory category);
    void Play(const SoundDefinition& sound, SoundCategory category = SoundCategory::Effects,
              Playback playback = Playback::Once, Onset onset = Onset::Immediate);
    /// Places a sound that Play has started. It is heard the same from anywhere, but under a parent it falls silent
    /// when that parent is hidden or destroyed.
    void PlayAt(const SoundDefinition& sound, const Ref<GameObject>& parent, Vec3 position);
    /// On a voice of its own, so that it may overlap itself.
    void PlayOneShotAt(const SoundDefinition& sound, Vec3 position, float volume);

    void Pause(const SoundDefinition& sound);
    void Stop(const SoundDefinition& sound);
    void StopAll();
    /// Everything but the music.
    void StopEffects();
    /// Stops the sound and forgets its entry.
    void Release(const SoundDefinition& sound);
    void ReleaseAll();

    void FadeIn(const SoundDefinition& sound);
    /// The sound is released when it has faded.
    void FadeOut(const SoundDefinition& sound);

    /// The category's factor times its volume option.
    static float GetVolume(SoundCategory category);
    // These two set the volume as given, whatever the options.
    void SetVolumeByName(std::string_view carrierName, float volume);
    void SetCategoryVolume(SoundCategory category, float volume);
    /// Brings the sounds into line with the options. The quiet and loud cues wait until they are next played.
    void ApplyVolumes();

    /// A level track's rearrangement: always with the alternate-music flag, otherwise half the time.
    SoundDefinition ResolveAlternate(const SoundDefinition& sound) const;
    SoundDefinition GetLevelMusic(int level) const;
    /// That of the level that is built.
    SoundDefinition GetAmbience() const;
    void SetAlternateMusic(bool on);
    bool GetAlternateMusic() const { return alternateMusic; }
    static bool LoadAlternateFlag();
    void SaveAlternateFlag() const;

    void SetFollowTarget(const Ref<GameObject>& target);

    /// Null for a sound that has not been played since it was last released.
    SoundEntry* FindEntry(const SoundDefinition& sound);
    bool IsPlaying(const SoundDefinition& sound);

private:
    SoundEntry* FindEntryOrAlternate(const SoundDefinition& sound);
    static void StartFadeIn(const SoundEntry& entry, SoundCategory category);

    std::map<std::string, SoundEntry, std::less<>> entries;
    Ref<GameObject> soundRoot;
    Ref<ListenerFollower> listenerFollower;
    bool initialized = false;
    bool alternateMusic = false;
};
