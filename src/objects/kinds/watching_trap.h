#pragma once

#include "objects/base/usable_object.h"

/// An object that lies in wait: it looks round every few frames, and acts each time that it finds somebody alive.
class WatchingTrap : public UsableObject {
protected:
    void InitWatch(float reach);
    /// Every start adds `onFound` once more, so that a find calls it once for each.
    void Watch(const Callback& onFound);
    /// For a trap that can be set again: however often it is started, one find calls `onFound` once.
    void WatchAgain(const Callback& onFound);
    virtual void LookRound() { ScanForLiving(); }
    /// Ends the watch and its warning.
    void StandDown();

    /// Only the watch overlooks the player: the stimulus does not.
    bool overlooksPlayer = true;
};

/// A trap that is set, warns for a while in which the player can get clear, and then goes off for the first comer.
class ArmedTrap : public WatchingTrap {
protected:
    static constexpr int kArmFrames = 360;
    static constexpr float kUsualReach = 50;

    void InitTrap(float reach, const TextKey& title);
    /// The warning stays up until the trap has gone off.
    void ArmAfter(int frames, HintClip warning = HintClip::Armed);
    virtual void Arm();
    virtual void Fire() = 0;
    /// Stands down, and shows the used look.
    void Spend();
    void PlayArmedSound() const { PlaySound(useSounds, {.loop = true}); }
    void StopArmedSound() const { StopSound(useSounds); }
};
