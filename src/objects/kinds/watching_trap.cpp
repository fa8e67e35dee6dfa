#include "objects/kinds/watching_trap.h"

#include "characters/character_registry.h"

void WatchingTrap::InitWatch(float reach) {
    scanRadius = reach;
    scanLayerMask = layers::kSightMask;
}

void WatchingTrap::Watch(const Callback& onFound) {
    if (overlooksPlayer && CharacterRegistry::GetPlayer())
        excludedBodyIds.push_back(CharacterRegistry::GetPlayerBodyId());
    if (!onLivingNear.Contains(onFound)) onLivingNear.Add(onFound);
    Schedule(refreshInterval, {this, &WatchingTrap::LookRound}, Repeat::Yes);
}

void WatchingTrap::StandDown() {
    ClearTimers();
    ReleaseHint();
}

void ArmedTrap::InitTrap(float reach, const TextKey& title) {
    InitWatch(reach);
    ScheduleRefresh();
    Show(idleChild);
    FormatTitle(title);
}

void ArmedTrap::ArmAfter(int frames, HintClip warning) {
    Hide(focusChild);
    ForceHint(warning);
    Schedule(frames, {this, &ArmedTrap::Arm}, Repeat::No);
}

void ArmedTrap::Arm() {
    ClearTimers();
    Watch({this, &ArmedTrap::Fire});
}

void ArmedTrap::Spend() {
    ShowOnly(usedChild);
    StandDown();
}
