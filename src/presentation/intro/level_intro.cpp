#include "presentation/intro/level_intro.h"

// TODO: the intro player.
void LevelIntro::End() {}
bool LevelIntro::Ended() {
    return true;
}
void LevelIntro::ClearWaitFlag(int /*ticks*/) {}
bool LevelIntro::WaitFlag() {
    return true;
}
