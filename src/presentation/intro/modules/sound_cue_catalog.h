#pragma once

#include "audio/audio_manager.h"

// clang-format off
NAMED_ENUM(SoundCue,
           // The game's effects.
           Probe = 1, DoorClose = 2, DoorOpen = 3, Teleprinter = 4, Telephone = 5, Thunder = 6, Realisation = 7,
           Brakes = 8, Stamp = 9, Crank = 10, TramBell = 11, PneumaticPost = 12, Footsteps = 13,
           // Its music and ambience.
           Memorandum = 21, MarketMusic = 22, BathsMusic = 24, FoundryMusic = 25, GlasshouseMusic = 26,
           SortingOfficeMusic = 27, SignalBoxMusic = 28, MuseumMusic = 29, TramDepotMusic = 30, ColdStoreMusic = 31,
           ObservatoryMusic = 32, NightCity = 70, SortingRoom = 71, MuseumHall = 72,
           // The intros' own.
           ClipVoice = 14, OfficeVoice = 15, LowVoice = 16, HighVoice = 17, Clink = 18, PageTurn = 19, Pencil = 20,
           Doubt = 23, TramRide = 73, Trumpet = 111, Blurt = 112, Squeak = 121, HangUp = 131, Watering = 141,
           Wings = 151, ToyTrain = 161, Whistling = 171, Accordion = 181, Sigh = 191, ColdWind = 201, Stars = 211,
           LightSwitch = 221, Dawn = 231, WallClock = 241);
// clang-format on

NAMED_ENUM(CueAction, Play = 0, Pause = 1, Stop = 2, FadeOut = 3);
/// The first, and any other number, follows the cutscene volume; the rest follow the effects volume.
NAMED_ENUM(CueChannel, Score = 0, Quiet = 1, SecondQuiet = 2, Loud = 3);

/// The sounds that an intro's tree can ask for.
class SoundCueCatalog {
public:
    /// An unknown cue is silent.
    static SoundDefinition GetCue(SoundCue cue);
    static void Play(SoundCue cue, CueAction action, CueChannel channel, Playback playback, Onset onset);
    /// Silences and forgets every sound of the game.
    static void Reset();
    /// True from the first Play on.
    static bool IsDone();

private:
    bool done = false;
};
