/*
 * Declares the game's sounds as compile-time constants, tying a name used by content to a baked
 * clip and to the scene object that carries its voice. Code can pass a constant straight to
 * AudioManager, while a name from content goes through Find, which searches the table in
 * sounds.cpp; a new sound therefore has to be added in both places. The clip path decides which
 * sounds share a voice, and the carrier name defaults to the lookup name when no third text is
 * given. Volume category and looping are not part of a definition, so the caller of Play chooses
 * them.
 */
#pragma once

#include <span>
#include <string_view>

#include "audio/sound_definition.h"

/// Every sound of the game. "music/menu" is baked from content/music/menu.abc, and "sounds/robots/drop" from the
/// recipe `drop` in content/sounds/robots.yaml.
namespace sounds {

// These play nothing.
inline constexpr SoundDefinition kAmbienceNone{"AmbienceNone", "", ""};
// Not equal to kAmbienceNone, because comparison covers the lookup name as well; a check for one
// silent definition does not catch the other.
inline constexpr SoundDefinition kEmptySound{"EmptySound", "", ""};

// Level music, each track with its rearrangement.
inline constexpr SoundDefinition kMusic01{"Music01", "music/canteen"};
// ResolveAlternate finds this through the pairs in kAlternates, not through the Alt suffix, so a
// new rearrangement needs a pair there too. Its clip differs from that of kMusic01, which gives it
// a voice of its own.
inline constexpr SoundDefinition kMusic01Alt{"Music01Alt", "music/canteen_alt"};
// Its clip differs from "sounds/ambience/market" by folder, so the music and the ambience have
// separate voices and can play together.
inline constexpr SoundDefinition kMusic02{"Music02", "music/market"};
inline constexpr SoundDefinition kMusic02Alt{"Music02Alt", "music/market_alt"};
inline constexpr SoundDefinition kMusic03{"Music03", "music/baths"};
inline constexpr SoundDefinition kMusic03Alt{"Music03Alt", "music/baths_alt"};
inline constexpr SoundDefinition kMusic04{"Music04", "music/foundry"};
inline constexpr SoundDefinition kMusic04Alt{"Music04Alt", "music/foundry_alt"};
// The number is not a level: by kMusicByLevel this plays on level 11, while level 5 gets kMusic11.
inline constexpr SoundDefinition kMusic05{"Music05", "music/observatory"};
inline constexpr SoundDefinition kMusic05Alt{"Music05Alt", "music/observatory_alt"};
inline constexpr SoundDefinition kMusic06{"Music06", "music/sorting_office"};
inline constexpr SoundDefinition kMusic06Alt{"Music06Alt", "music/sorting_office_alt"};
inline constexpr SoundDefinition kMusic07{"Music07", "music/signal_box"};
inline constexpr SoundDefinition kMusic07Alt{"Music07Alt", "music/signal_box_alt"};
inline constexpr SoundDefinition kMusic08{"Music08", "music/museum"};
inline constexpr SoundDefinition kMusic08Alt{"Music08Alt", "music/museum_alt"};
inline constexpr SoundDefinition kMusic09{"Music09", "music/tram_depot"};
inline constexpr SoundDefinition kMusic09Alt{"Music09Alt", "music/tram_depot_alt"};
inline constexpr SoundDefinition kMusic10{"Music10", "music/cold_store"};
inline constexpr SoundDefinition kMusic10Alt{"Music10Alt", "music/cold_store_alt"};
inline constexpr SoundDefinition kMusic11{"Music11", "music/glasshouse"};
inline constexpr SoundDefinition kMusic11Alt{"Music11Alt", "music/glasshouse_alt"};
// Listed for level 21 alone, past the range that levels above 600 borrow from, so those do not get
// it.
inline constexpr SoundDefinition kMusic12{"Music12", "music/overtime"};
inline constexpr SoundDefinition kMusic12Alt{"Music12Alt", "music/overtime_alt"};

// Other music.
inline constexpr SoundDefinition kMenuMusic{"MenuMusic", "music/menu"};
// Same clip and carrier as kMenuMusic, so the two share one voice: playing this while the menu
// music runs does not restart it, and stopping either stops both. They still compare as different,
// since the lookup names differ.
inline constexpr SoundDefinition kSound007{"Sound007", "music/menu", "MenuMusic"};
// The market track under a second name. ResolveAlternate compares whole definitions, so this one
// is never swapped for kMusic02Alt, even with the alternate-music flag on. The carrier text
// repeats the name of kMusic02 and has to change along with it.
inline constexpr SoundDefinition kSound009{"Sound009", "music/market", "Music02"};
inline constexpr SoundDefinition kSound002{"Sound002", "music/jukebox"};
// Shares its carrier name with kSound005 but not its clip, so the two are separate voices.
// SetVolumeByName goes by the carrier name and cannot tell them apart by "StoryMusic".
inline constexpr SoundDefinition kSound004{"Sound004", "music/story_dossier", "StoryMusic"};
inline constexpr SoundDefinition kSound005{"Sound005", "music/story_head_office", "StoryMusic"};
inline constexpr SoundDefinition kSound006{"Sound006", "music/hold_music"};
inline constexpr SoundDefinition kSound008{"Sound008", "music/music_box"};

// Ambience loops, named after the scene codes that play them.
inline constexpr SoundDefinition kAmbience30{"Ambience30", "sounds/ambience/market"};
// GetAmbience picks this for the Glasshouse scene. The number in the name has no effect there; a
// new ambience needs its own case in that switch, or the scene stays at kAmbienceNone.
inline constexpr SoundDefinition kAmbience60{"Ambience60", "sounds/ambience/glasshouse"};
inline constexpr SoundDefinition kAmbience41{"Ambience41", "sounds/ambience/museum"};
inline constexpr SoundDefinition kAmbience50{"Ambience50", "sounds/ambience/baths"};
inline constexpr SoundDefinition kAmbience70{"Ambience70", "sounds/ambience/sorting_office"};
inline constexpr SoundDefinition kSound039{"Sound039", "sounds/ambience/night_city"};

// Menus and banners.
inline constexpr SoundDefinition kMenuSelectSound{"MenuSelectSound", "sounds/interface/menu_select"};
inline constexpr SoundDefinition kLetterSound{"LetterSound", "sounds/interface/letter_slam"};

// The two families of robot voices.
inline constexpr SoundDefinition kStrikeVoice1{"StrikeVoice1", "sounds/voices/low_effort"};
// A voice line has one voice for all robots, not one per robot: while one low robot is asking,
// another's Play of this clip adds nothing.
inline constexpr SoundDefinition kBarkVoice1A{"BarkVoice1A", "sounds/voices/low_query"};
inline constexpr SoundDefinition kBarkVoice1B{"BarkVoice1B", "sounds/voices/low_protest"};
inline constexpr SoundDefinition kTrapVoice1{"TrapVoice1", "sounds/voices/low_trapped"};
inline constexpr SoundDefinition kHurtVoice1{"HurtVoice1", "sounds/voices/low_hurt"};
// The high family mirrors the low one line for line, with clips of its own, so a low and a high
// robot can be heard at the same moment.
inline constexpr SoundDefinition kStrikeVoice2{"StrikeVoice2", "sounds/voices/high_effort"};
inline constexpr SoundDefinition kBarkVoice2A{"BarkVoice2A", "sounds/voices/high_query"};
inline constexpr SoundDefinition kBarkVoice2B{"BarkVoice2B", "sounds/voices/high_protest"};
inline constexpr SoundDefinition kTrapVoice2{"TrapVoice2", "sounds/voices/high_trapped"};
inline constexpr SoundDefinition kHurtVoice2{"HurtVoice2", "sounds/voices/high_hurt"};

// What robots do, and what happens to them.
inline constexpr SoundDefinition kDeathSound{"DeathSound", "sounds/robots/power_down"};
inline constexpr SoundDefinition kSound046{"Sound046", "sounds/robots/call_box_alarm"};
inline constexpr SoundDefinition kPickUpSound{"PickUpSound", "sounds/robots/pick_up"};
inline constexpr SoundDefinition kDropSound{"DropSound", "sounds/robots/drop"};
// The ending "_loop" is just part of the clip's name. Play defaults to Playback::Once, so the
// caller has to ask for Playback::Loop and later stop the sound.
inline constexpr SoundDefinition kRoomSound{"RoomSound", "sounds/robots/wading_loop"};
// Out of number order because definitions are grouped by use; neither Find nor the voices depend
// on the order here.
inline constexpr SoundDefinition kSound123{"Sound123", "sounds/robots/chute_slide"};

// Noises that stimuli carry. They play five times louder than effects, and are mastered for that.
inline constexpr SoundDefinition kSound042{"Sound042", "sounds/strikes/spark_probe"};
// The folder names the recipe file: this one comes from the recipe `bonk` in
// content/sounds/strikes.yaml, so renaming the recipe means changing the path here.
inline constexpr SoundDefinition kSound047{"Sound047", "sounds/strikes/bonk"};
inline constexpr SoundDefinition kSound063{"Sound063", "sounds/strikes/rubber_stamp"};
// The loudness comes from the category given to Play, not from the definition. Left at the default
// of Effects, this plays at a fifth of the level it was mastered for.
inline constexpr SoundDefinition kSound076{"Sound076", "sounds/strikes/gulp"};
inline constexpr SoundDefinition kSound078{"Sound078", "sounds/strikes/gas_puff"};
inline constexpr SoundDefinition kSound115{"Sound115", "sounds/strikes/crunch"};
inline constexpr SoundDefinition kSound130{"Sound130", "sounds/strikes/wrecking_blow"};
inline constexpr SoundDefinition kSound131{"Sound131", "sounds/strikes/explosion"};
inline constexpr SoundDefinition kSound084{"Sound084", "sounds/strikes/furnace_flare"};
inline constexpr SoundDefinition kSound085{"Sound085", "sounds/strikes/press_slam"};
inline constexpr SoundDefinition kSound086{"Sound086", "sounds/strikes/grinder"};
inline constexpr SoundDefinition kSound089{"Sound089", "sounds/strikes/hot_oil"};
inline constexpr SoundDefinition kSound090{"Sound090", "sounds/strikes/oil_splash"};
inline constexpr SoundDefinition kSound098{"Sound098", "sounds/strikes/clamp_snap"};
inline constexpr SoundDefinition kSound099{"Sound099", "sounds/strikes/trapdoor"};
inline constexpr SoundDefinition kSound167{"Sound167", "sounds/strikes/mine_pop"};
inline constexpr SoundDefinition kSound168{"Sound168", "sounds/strikes/beam"};
inline constexpr SoundDefinition kSound169{"Sound169", "sounds/strikes/discharge"};
inline constexpr SoundDefinition kSound170{"Sound170", "sounds/strikes/rivet_shot"};
inline constexpr SoundDefinition kSound171{"Sound171", "sounds/strikes/arc_burst"};

// Doors and vehicles.
inline constexpr SoundDefinition kSound043{"Sound043", "sounds/traffic/door_close"};
inline constexpr SoundDefinition kSound044{"Sound044", "sounds/traffic/door_open"};
// Once played with Playback::Loop, this lasts until something stops it. Release also forgets its
// entry, so that the next play may fix a new category.
inline constexpr SoundDefinition kSound040{"Sound040", "sounds/traffic/van_idle_loop"};
inline constexpr SoundDefinition kSound070{"Sound070", "sounds/traffic/van_brakes"};
// Same clip and carrier as kSound070, so content can use either name for the one voice. Whichever
// is played first fixes the category kept in the entry.
inline constexpr SoundDefinition kSound073{"Sound073", "sounds/traffic/van_brakes", "Sound070"};
inline constexpr SoundDefinition kSound072{"Sound072", "sounds/traffic/warden_siren"};
inline constexpr SoundDefinition kSound109{"Sound109", "sounds/traffic/tram_bell"};
inline constexpr SoundDefinition kSound100{"Sound100", "sounds/traffic/rotor_loop"};
inline constexpr SoundDefinition kSound101{"Sound101", "sounds/traffic/hover_loop"};
inline constexpr SoundDefinition kSound114{"Sound114", "sounds/traffic/hatch_hiss"};
inline constexpr SoundDefinition kSound132{"Sound132", "sounds/traffic/engine_start"};
inline constexpr SoundDefinition kSound133{"Sound133", "sounds/traffic/engine_drive_off"};
inline constexpr SoundDefinition kSound071{"Sound071", "sounds/traffic/horn"};

// Machines that the game's objects play by themselves.
inline constexpr SoundDefinition kSound060{"Sound060", "sounds/machines/bolt_gun"};
inline constexpr SoundDefinition kSound061{"Sound061", "sounds/machines/fuse_loop"};
inline constexpr SoundDefinition kSound074{"Sound074", "sounds/machines/armed_hum_loop"};
inline constexpr SoundDefinition kSound075{"Sound075", "sounds/machines/wide_blast"};
inline constexpr SoundDefinition kSound077{"Sound077", "sounds/machines/switch_clunk"};
inline constexpr SoundDefinition kSound079{"Sound079", "sounds/machines/knockout_pulse"};
// Two machines that loop this through Play share the one voice, so Stop called for the first
// silences the second as well.
inline constexpr SoundDefinition kSound080{"Sound080", "sounds/machines/motor_loop"};
inline constexpr SoundDefinition kSound081{"Sound081", "sounds/machines/reveal_chime"};
inline constexpr SoundDefinition kSound082{"Sound082", "sounds/machines/piston_punch"};
inline constexpr SoundDefinition kSound083{"Sound083", "sounds/machines/crank_and_ping"};
inline constexpr SoundDefinition kSound088{"Sound088", "sounds/machines/roller_release"};
inline constexpr SoundDefinition kSound092{"Sound092", "sounds/machines/boiler_start"};
inline constexpr SoundDefinition kSound093{"Sound093", "sounds/machines/sweep_whoosh"};
inline constexpr SoundDefinition kSound094{"Sound094", "sounds/machines/tannoy_chime"};
inline constexpr SoundDefinition kSound110{"Sound110", "sounds/machines/rolling_loop"};
inline constexpr SoundDefinition kSound111{"Sound111", "sounds/machines/field_on"};
inline constexpr SoundDefinition kSound113{"Sound113", "sounds/machines/pressure_blast"};
inline constexpr SoundDefinition kSound118{"Sound118", "sounds/machines/gramophone"};
inline constexpr SoundDefinition kSound119{"Sound119", "sounds/machines/bubbling_loop"};
inline constexpr SoundDefinition kSound172{"Sound172", "sounds/machines/steam_loop"};

// Cutscene effects.
inline constexpr SoundDefinition kSound045{"Sound045", "sounds/story/telephone_ring"};
inline constexpr SoundDefinition kSound053{"Sound053", "sounds/story/teleprinter"};
// Paths are plain text that the compiler does not check; with no such clip, CreateSource returns
// null.
inline constexpr SoundDefinition kSound124{"Sound124", "sounds/story/pneumatic_post"};
inline constexpr SoundDefinition kSound125{"Sound125", "sounds/story/footsteps"};
inline constexpr SoundDefinition kSound126{"Sound126", "sounds/story/thunder"};
inline constexpr SoundDefinition kSound138{"Sound138", "sounds/story/realisation"};

// For prefabs to name as an object's use sound.
inline constexpr SoundDefinition kSound049{"Sound049", "sounds/gadgets/lever_pull"};
// Prefabs refer to this by the text "Sound050", which Find compares exactly. Renaming the constant
// does not affect them, but changing the first text breaks the link.
inline constexpr SoundDefinition kSound050{"Sound050", "sounds/gadgets/button_beep"};
inline constexpr SoundDefinition kSound052{"Sound052", "sounds/gadgets/valve_squeak"};
inline constexpr SoundDefinition kSound054{"Sound054", "sounds/gadgets/ratchet_wind"};
inline constexpr SoundDefinition kSound055{"Sound055", "sounds/gadgets/chain_rattle"};
inline constexpr SoundDefinition kSound056{"Sound056", "sounds/gadgets/coin_drop"};
inline constexpr SoundDefinition kSound057{"Sound057", "sounds/gadgets/vending_thunk"};
inline constexpr SoundDefinition kSound058{"Sound058", "sounds/gadgets/cash_register"};
inline constexpr SoundDefinition kSound059{"Sound059", "sounds/gadgets/kettle_whistle"};
inline constexpr SoundDefinition kSound062{"Sound062", "sounds/gadgets/steam_vent"};
inline constexpr SoundDefinition kSound087{"Sound087", "sounds/gadgets/water_gush"};
inline constexpr SoundDefinition kSound091{"Sound091", "sounds/gadgets/drain_gurgle"};
// With two texts given, the lookup name also becomes the carrier name, so SetVolumeByName knows
// this as "Sound097".
inline constexpr SoundDefinition kSound097{"Sound097", "sounds/gadgets/spray_hiss"};
inline constexpr SoundDefinition kSound102{"Sound102", "sounds/gadgets/fan_spin_up"};
inline constexpr SoundDefinition kSound104{"Sound104", "sounds/gadgets/saw_spin_up"};
inline constexpr SoundDefinition kSound105{"Sound105", "sounds/gadgets/drill_whirr"};
inline constexpr SoundDefinition kSound108{"Sound108", "sounds/gadgets/conveyor_start"};
inline constexpr SoundDefinition kSound112{"Sound112", "sounds/gadgets/crane_winch"};
inline constexpr SoundDefinition kSound116{"Sound116", "sounds/gadgets/servo_whine"};
inline constexpr SoundDefinition kSound117{"Sound117", "sounds/gadgets/magnet_hum"};
inline constexpr SoundDefinition kSound122{"Sound122", "sounds/gadgets/charge_up"};
inline constexpr SoundDefinition kSound127{"Sound127", "sounds/gadgets/flame_ignite"};
inline constexpr SoundDefinition kSound128{"Sound128", "sounds/gadgets/welder_crackle"};
inline constexpr SoundDefinition kSound129{"Sound129", "sounds/gadgets/fridge_shudder"};
inline constexpr SoundDefinition kSound135{"Sound135", "sounds/gadgets/clock_chime"};
inline constexpr SoundDefinition kSound136{"Sound136", "sounds/gadgets/cuckoo"};
inline constexpr SoundDefinition kSound137{"Sound137", "sounds/gadgets/camera_flash"};
inline constexpr SoundDefinition kSound139{"Sound139", "sounds/gadgets/radio_tune"};
inline constexpr SoundDefinition kSound140{"Sound140", "sounds/gadgets/modem_chatter"};
inline constexpr SoundDefinition kSound141{"Sound141", "sounds/gadgets/error_buzz"};
inline constexpr SoundDefinition kSound142{"Sound142", "sounds/gadgets/spring_boing"};
inline constexpr SoundDefinition kSound143{"Sound143", "sounds/gadgets/vacuum_suck"};
inline constexpr SoundDefinition kSound144{"Sound144", "sounds/gadgets/bellows_wheeze"};

// For prefabs to name as an object's stimulus sound; mastered like the strikes.
inline constexpr SoundDefinition kSound145{"Sound145", "sounds/impacts/anvil_drop"};
// Mastered for the louder noise level, so it is not interchangeable with the gadget clips above:
// played as an effect it comes out at a fifth of that level.
inline constexpr SoundDefinition kSound146{"Sound146", "sounds/impacts/glass_shatter"};
inline constexpr SoundDefinition kSound147{"Sound147", "sounds/impacts/crate_smash"};
inline constexpr SoundDefinition kSound148{"Sound148", "sounds/impacts/girder_clang"};
inline constexpr SoundDefinition kSound149{"Sound149", "sounds/impacts/shelf_collapse"};
inline constexpr SoundDefinition kSound150{"Sound150", "sounds/impacts/electrocution"};
inline constexpr SoundDefinition kSound151{"Sound151", "sounds/impacts/acid_sizzle"};
inline constexpr SoundDefinition kSound152{"Sound152", "sounds/impacts/freeze_crack"};
inline constexpr SoundDefinition kSound153{"Sound153", "sounds/impacts/saw_cut"};
inline constexpr SoundDefinition kSound154{"Sound154", "sounds/impacts/shredder"};
inline constexpr SoundDefinition kSound155{"Sound155", "sounds/impacts/cannon_boom"};
inline constexpr SoundDefinition kSound156{"Sound156", "sounds/impacts/rocket_launch"};
inline constexpr SoundDefinition kSound157{"Sound157", "sounds/impacts/laser_zap"};
inline constexpr SoundDefinition kSound158{"Sound158", "sounds/impacts/gong"};
inline constexpr SoundDefinition kSound159{"Sound159", "sounds/impacts/bell_toll"};
inline constexpr SoundDefinition kSound160{"Sound160", "sounds/impacts/balloon_pop"};
inline constexpr SoundDefinition kSound161{"Sound161", "sounds/impacts/wet_squelch"};
inline constexpr SoundDefinition kSound162{"Sound162", "sounds/impacts/heavy_splash"};
inline constexpr SoundDefinition kSound163{"Sound163", "sounds/impacts/hedge_snip"};
inline constexpr SoundDefinition kSound164{"Sound164", "sounds/impacts/bolt_scatter"};
inline constexpr SoundDefinition kSound165{"Sound165", "sounds/impacts/steam_scald"};
// Not the highest number in use: kSound167 to kSound172 are in the groups above. Look there before
// numbering a new one, since Find returns the first of two equal names.
inline constexpr SoundDefinition kSound166{"Sound166", "sounds/impacts/magnet_clamp"};

// The pointers are never null, and their order is that of the table in sounds.cpp, which differs
// from the order here.
std::span<const SoundDefinition* const> All();

/// The definition that content calls `lookupName`, or null.
const SoundDefinition* Find(std::string_view lookupName);

}  // namespace sounds
