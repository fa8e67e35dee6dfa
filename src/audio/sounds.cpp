/*
 * Keeps a table of pointers to the definitions in sounds.h, so that text from content can be
 * turned into a definition at run time. Find walks the table from the front and All hands out the
 * whole of it, so both see the same entries in the same order. The table is fixed at compile time
 * and needs no setup before the first lookup.
 */
#include "audio/sounds.h"

namespace sounds {
namespace {

// A definition left out here still works where code names it, but Find returns null for its name
// and All skips it. The pointers are the same in every source file, because the definitions are
// inline and so exist once in the program.
constexpr const SoundDefinition* kAll[] = {
    &kMenuMusic,    &kSound002,    &kMusic01,     &kSound004,    &kSound005,        &kSound006,     &kSound007,
    &kSound008,     &kSound009,    &kMusic02,     &kMusic03,     &kMusic04,         &kMusic05,      &kMusic06,
    &kMusic07,      &kMusic08,     &kMusic09,     &kMusic10,     &kMusic11,         &kMusic12,      &kMusic12Alt,
    &kMusic05Alt,   &kMusic11Alt,  &kMusic01Alt,  &kMusic09Alt,  &kMusic06Alt,      &kMusic04Alt,   &kMusic07Alt,
    &kMusic08Alt,   &kMusic03Alt,  &kMusic02Alt,  &kMusic10Alt,  &kAmbienceNone,    &kAmbience30,   &kAmbience60,
    &kAmbience41,   &kAmbience50,  &kAmbience70,  &kSound039,    &kSound040,        &kEmptySound,   &kSound042,
    &kSound043,     &kSound044,    &kSound045,    &kSound046,    &kSound047,        &kLetterSound,  &kSound049,
    &kSound050,     &kDeathSound,  &kSound052,    &kSound053,    &kSound054,        &kSound055,     &kSound056,
    &kSound057,     &kSound058,    &kSound059,    &kSound060,    &kSound061,        &kSound062,     &kSound063,
    &kStrikeVoice1, &kBarkVoice1A, &kBarkVoice1B, &kBarkVoice2A, &kBarkVoice2B,     &kStrikeVoice2, &kSound070,
    &kSound071,     &kSound072,    &kSound073,    &kSound074,    &kSound075,        &kSound076,     &kSound077,
    &kSound078,     &kSound079,    &kSound080,    &kSound081,    &kSound082,        &kSound083,     &kSound084,
    &kSound085,     &kSound086,    &kSound087,    &kSound088,    &kSound089,        &kSound090,     &kSound091,
    &kSound092,     &kSound093,    &kSound094,    &kTrapVoice1,  &kTrapVoice2,      &kSound097,     &kSound098,
    &kSound099,     &kSound100,    &kSound101,    &kSound102,    &kMenuSelectSound, &kSound104,     &kSound105,
    &kHurtVoice1,   &kHurtVoice2,  &kSound108,    &kSound109,    &kSound110,        &kSound111,     &kSound112,
    &kSound113,     &kSound114,    &kSound115,    &kSound116,    &kSound117,        &kSound118,     &kSound119,
    &kPickUpSound,  &kDropSound,   &kSound122,    &kSound123,    &kSound124,        &kSound125,     &kSound126,
    &kSound127,     &kSound128,    &kSound129,    &kSound130,    &kSound131,        &kSound132,     &kSound133,
    &kRoomSound,    &kSound135,    &kSound136,    &kSound137,    &kSound138,        &kSound139,     &kSound140,
    &kSound141,     &kSound142,    &kSound143,    &kSound144,    &kSound145,        &kSound146,     &kSound147,
    &kSound148,     &kSound149,    &kSound150,    &kSound151,    &kSound152,        &kSound153,     &kSound154,
    &kSound155,     &kSound156,    &kSound157,    &kSound158,    &kSound159,        &kSound160,     &kSound161,
    &kSound162,     &kSound163,    &kSound164,    &kSound165,    &kSound166,        &kSound167,     &kSound168,
    &kSound169,     &kSound170,    &kSound171,    &kSound172};

}  // namespace

// The view refers to the static table, so it may be kept for as long as the program runs.
std::span<const SoundDefinition* const> All() {
    return kAll;
}

// Matches the exact lookup name, case included, and not the carrier or the clip: "Music02" gives
// kMusic02, although kSound009 has that carrier name, and "StoryMusic" gives null.
const SoundDefinition* Find(std::string_view lookupName) {
    for (const SoundDefinition* definition : kAll) {
        if (definition->lookupName == lookupName) return definition;
    }
    return nullptr;
}

}  // namespace sounds
