#pragma once

#include "objects/base/usable_object.h"

// Traps that kill once for each use, at once or at the event frame of their active clip.

/// Kills everyone at its emit point the moment it is used, the player too.
class InstantLethalTrap final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// Blows up, and takes everyone but the player who is in sight of its effect point.
class EffectPointBlast final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;
};

/// What the traps share that strike at the event frame of their active clip.
class StrikingTrap : public UsableObject {
protected:
    /// Ends the kind's Init, once it has its stimulus.
    void InitStrike();
    void StartStrike();
    virtual void OnStrikeEvent() = 0;
    virtual void OnStrikeDone() = 0;
    /// Stays in the way, and takes the standing spots under it out of use.
    void LeaveWreckage();

    Ref<SpriteAnimator> strikeAnimator;
};

/// Makes one victim vanish, and is spent.
class AnimatedStrikeTrap final : public StrikingTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnStrikeEvent() override;
    void OnStrikeDone() override;
};

/// Strikes everyone in front of it but the player, and can be used again.
class RearmingStrikeTrap final : public StrikingTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnStrikeEvent() override;
    void OnStrikeDone() override;
};

/// Comes down on everyone in a wide circle, the player too, and stays in the way.
class ScatterCrusher final : public StrikingTrap {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void OnStrikeEvent() override;
    void OnStrikeDone() override;

    /// A part that breaks with the blow: it changes to its sheet's sprite `broken`.
    Ref<Sprite> swapSprite;
};

/// Kills and marks one victim who stands right on the spot. A miss costs nothing.
class MarkingTrap final : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

private:
    void MarkVictim();

    std::shared_ptr<Stimulus> shotStimulus;
};
