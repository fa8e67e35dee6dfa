#pragma once

#include "objects/base/usable_object.h"

/// Takes the player to whichever of its two markers is farther away, any number of times, with a rest after each.
class PassageBase : public UsableObject {
public:
    void Init(GameObject& object) override;
    std::array<Vec2, 2> GetExits() const { return {exitA->Position(), exitB->Position()}; }

protected:
    static constexpr int kRestFrames = 50;

    /// The base use, and the player's climb through.
    void Pass(const Callback& onDone, const Callback& onArrival = nullptr);

private:
    Ref<GameObject> exitA;
    Ref<GameObject> exitB;
};

/// A passage that nobody notices. It stays on offer while it rests, but does nothing.
class Passage : public PassageBase {
public:
    void Init(GameObject& object) override;
    void Use() override;

protected:
    virtual void OnEntered() {}

private:
    void OnAnimationEvent();
    void OnAnimationDone();
    void MakeReady() { ready = true; }

    bool ready = true;
};

/// A passage that the Welders come to seal once a hunted player has taken it.
class AlarmedPassage final : public Passage {
public:
    void Init(GameObject& object) override;

private:
    void OnEntered() override { CheckAlarmSpawn(); }
};

/// Is heard as well as sealed, and is not on offer while it rests. Arriving has no effects of the new room.
class NoisyPassage final : public PassageBase {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnAnimationDone();
    void MakeUsable() { SetUsable(true); }
};
