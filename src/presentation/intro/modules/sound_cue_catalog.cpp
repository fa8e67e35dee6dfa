/*
 * Translates the cues of an intro into sound definitions and passes the requests on to the audio
 * manager. A cue is looked up in a constant table, and the channel picks the category under which
 * it is played. The flag drops and rises within one Play, so it tells that the request was made,
 * not that the sound has ended.
 */
#include "presentation/intro/modules/sound_cue_catalog.h"

#include "audio/sounds.h"
#include "platform/core/service.h"

namespace {

using enum SoundCue;

// Pairs a cue with its sound, either one shared through the audio headers or one defined on the
// spot. The search takes the first match, so the order is free as long as a cue appears once; a
// second entry for it would not be reached.
constexpr std::pair<SoundCue, SoundDefinition> kCues[] = {
    {Probe, sounds::kSound042},
    {DoorClose, sounds::kSound043},
    {DoorOpen, sounds::kSound044},
    {Teleprinter, sounds::kSound053},
    {Telephone, sounds::kSound045},
    {Thunder, sounds::kSound126},
    {Realisation, sounds::kSound138},
    {Brakes, sounds::kSound070},
    {Stamp, sounds::kSound063},
    {Crank, sounds::kSound083},
    {TramBell, sounds::kSound109},
    {PneumaticPost, sounds::kSound124},
    {Footsteps, sounds::kSound125},

    {Memorandum, sounds::kSound005},
    {MarketMusic, sounds::kMusic02},
    {BathsMusic, sounds::kMusic03},
    {FoundryMusic, sounds::kMusic04},
    {ObservatoryMusic, sounds::kMusic05},
    {SortingOfficeMusic, sounds::kMusic06},
    {SignalBoxMusic, sounds::kMusic07},
    {MuseumMusic, sounds::kMusic08},
    {TramDepotMusic, sounds::kMusic09},
    {ColdStoreMusic, sounds::kMusic10},
    {GlasshouseMusic, sounds::kMusic11},
    {NightCity, sounds::kSound039},
    {SortingRoom, sounds::kAmbience70},
    {MuseumHall, sounds::kAmbience41},

    {ClipVoice, {"CueClipVoice", "sounds/intros/voices/clip"}},
    {OfficeVoice, {"CueOfficeVoice", "sounds/intros/voices/head_office"}},
    {LowVoice, {"CueLowVoice", "sounds/intros/voices/low"}},
    {HighVoice, {"CueHighVoice", "sounds/intros/voices/high"}},
    {Clink, {"CueClink", "sounds/intros/props/clink"}},
    {PageTurn, {"CuePageTurn", "sounds/intros/props/page_turn"}},
    {Pencil, {"CuePencil", "sounds/intros/props/pencil"}},
    {HangUp, {"CueHangUp", "sounds/intros/props/hang_up"}},
    {LightSwitch, {"CueLightSwitch", "sounds/intros/props/light_switch"}},
    {Watering, {"CueWatering", "sounds/intros/props/watering"}},
    {Trumpet, {"CueTrumpet", "sounds/intros/hobbies/trumpet"}},
    {Blurt, {"CueBlurt", "sounds/intros/hobbies/blurt"}},
    {Squeak, {"CueSqueak", "sounds/intros/hobbies/squeak"}},
    {Wings, {"CueWings", "sounds/intros/hobbies/wings"}},
    {ToyTrain, {"CueToyTrain", "sounds/intros/hobbies/toy_train"}},
    {Whistling, {"CueWhistling", "sounds/intros/hobbies/whistling"}},
    {Accordion, {"CueAccordion", "sounds/intros/hobbies/accordion"}},
    {Sigh, {"CueSigh", "sounds/intros/hobbies/sigh"}},
    {Doubt, {"CueDoubt", "music/story_doubt"}},
    {TramRide, {"CueTramRide", "sounds/intros/moods/tram_ride"}},
    {ColdWind, {"CueColdWind", "sounds/intros/moods/cold_wind"}},
    {Stars, {"CueStars", "sounds/intros/moods/stars"}},
    {Dawn, {"CueDawn", "sounds/intros/moods/dawn"}},
    {WallClock, {"CueWallClock", "sounds/intros/moods/wall_clock"}},
};

// Both quiet channels share a category, so settings made by category apply to the two together. A
// channel without a case of its own falls back to the general cue category.
SoundCategory CategoryOf(CueChannel channel) {
    switch (channel) {
        case CueChannel::Quiet:
        case CueChannel::SecondQuiet: return SoundCategory::CueQuiet;
        case CueChannel::Loud: return SoundCategory::CueLoud;
        default: return SoundCategory::Cue;
    }
}

}  // namespace

SoundDefinition SoundCueCatalog::GetCue(SoundCue cue) {
    const auto found = std::ranges::find(kCues, cue, &std::pair<SoundCue, SoundDefinition>::first);
    // A cue that is missing from the table gives a default-constructed definition and no warning,
    // and Play passes that on like any other.
    return found == std::end(kCues) ? SoundDefinition() : found->second;
}

void SoundCueCatalog::Play(SoundCue cue, CueAction action, CueChannel channel, Playback playback, Onset onset) {
    Service<SoundCueCatalog>().done = false;
    AudioManager& audio = AudioManager::Instance();
    const SoundDefinition sound = GetCue(cue);
    switch (action) {
        // Channel, playback and onset matter here alone; the other actions go by the sound and
        // ignore them.
        case CueAction::Play: audio.Play(sound, CategoryOf(channel), playback, onset); break;
        case CueAction::Pause:
            // The volume is set through the carrier's name, while the pause takes the definition.
            // It goes back to 1 first, so the sound is not paused at a volume that was set
            // earlier.
            audio.SetVolumeByName(sound.carrierName, 1);
            audio.Pause(sound);
            break;
        case CueAction::Stop: audio.Stop(sound); break;
        case CueAction::FadeOut: audio.FadeOut(sound); break;
    }
    // Reached for any action, even one that matches no case, so a task waiting on the flag is not
    // held up by the length of a sound.
    Service<SoundCueCatalog>().done = true;
}

void SoundCueCatalog::Reset() {
    // Reaches beyond the cues: it stops whatever the audio manager is playing and then releases
    // it. The flag keeps its value.
    AudioManager::Instance().StopAll();
    AudioManager::Instance().ReleaseAll();
}

bool SoundCueCatalog::IsDone() {
    return Service<SoundCueCatalog>().done;
}
