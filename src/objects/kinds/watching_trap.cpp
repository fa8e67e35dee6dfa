#include "objects/kinds/watching_trap.h"

#include "characters/character_registry.h"

void WatchingTrap::InitWatch(float reach) {
    scanRadius = reach;
    scanLayerMask = layers::kSightMask;
}

void WatchingTrap::Watch(const Callback& onFound) {
    if (overlooksPlayer && CharacterRegistry::GetPlayer())
        excludedBodyIds.push_back(CharacterRegistry::GetPlayerBodyId());
    onLivingNear.Add(onFound);
    Schedule(refreshInterval, {this, &WatchingTrap::LookRound}, Repeat::Yes);
}

void WatchingTrap::WatchAgain(const Callback& onFound) {
    // Each setting would add one more call, and a trap set for the third time would go off three times for one
    // passer-by, taking as many victims.
    onLivingNear.Remove(onFound);
    Watch(onFound);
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
