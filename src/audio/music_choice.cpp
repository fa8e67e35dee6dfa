// The audio manager's choice of music and ambience for a level.

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "platform/core/random.h"
#include "session/level_scene.h"

namespace {

using namespace sounds;

// Compared with a random draw: a draw of 0.3 goes on to look for the alternate, one of 0.5 or more
// keeps the sound as given.
constexpr float kAlternateChance = 0.5F;
/// Levels made by players are numbered above this, and borrow the music of one of the game's own.
constexpr int kLastOwnLevel = 600;
// Must stay within kMusicByLevel, which has 22 entries; a larger range would let borrowed levels
// fall back to kMusic01.
constexpr int kLevelsToBorrowFrom = 20;

// Read from left to right only, so an alternate passed in finds no match and comes back unchanged.
constexpr std::pair<SoundDefinition, SoundDefinition> kAlternates[] = {
    {kMusic01, kMusic01Alt}, {kMusic02, kMusic02Alt}, {kMusic03, kMusic03Alt}, {kMusic04, kMusic04Alt},
    {kMusic05, kMusic05Alt}, {kMusic06, kMusic06Alt}, {kMusic07, kMusic07Alt}, {kMusic08, kMusic08Alt},
    {kMusic09, kMusic09Alt}, {kMusic10, kMusic10Alt}, {kMusic11, kMusic11Alt}, {kMusic12, kMusic12Alt},
};

constexpr SoundDefinition kMusicByLevel[] = {
    kMusic01, kMusic01, kMusic02, kMusic03, kMusic04, kMusic11, kMusic06, kMusic07, kMusic08, kMusic09,  // 0-9
    kMusic10, kMusic05, kMusic01, kMusic01, kMusic01, kMusic04, kMusic08, kMusic03, kMusic11, kMusic01,  // 10-19
    kMusic10, kMusic12,
};

}  // namespace

SoundDefinition AudioManager::ResolveAlternate(const SoundDefinition& sound) const {
    if (!alternateMusic && Random::Value() >= kAlternateChance) return sound;
    for (const auto& [primary, alternate] : kAlternates) {
        if (sound == primary) return alternate;
    }
    return sound;
}

// Level 21 gives kMusic12, while 22 to 600 and negative numbers give kMusic01. Above 600 a new
// draw is made on every call, so a caller that needs the same track twice must keep the result.
SoundDefinition AudioManager::GetLevelMusic(int level) const {
    if (level > kLastOwnLevel) level = Random::Range(0, kLevelsToBorrowFrom);
    const bool listed = level >= 0 && level < std::ssize(kMusicByLevel);
    return ResolveAlternate(listed ? kMusicByLevel[level] : kMusic01);
}

SoundDefinition AudioManager::GetAmbience() const {
    switch (LevelScene::GetCurrentCode()) {
        case SceneCode::Market: return kAmbience30;
        case SceneCode::Museum: return kAmbience41;
        case SceneCode::Baths: return kAmbience50;
        case SceneCode::Glasshouse: return kAmbience60;
        case SceneCode::SortingOffice: return kAmbience70;
        // Other scenes get a definition that plays nothing, so callers need no null check.
        default: return kAmbienceNone;
    }
}
