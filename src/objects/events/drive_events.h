#pragma once

#include <array>

#include "objects/events/level_event_object.h"

class Sprite;
class SpriteAnimator;

/// A vehicle that drives straight to its stop, lets its passengers out, and later drives off. The other ground
/// events are variations on it.
class DriveEvent : public LevelEventObject {
public:
    void Begin() override;
    void Leave() override;

protected:
    struct Pace {
        float arriveSeconds = 3;
        float leaveSeconds = 1;
        Ease leaveEase = Ease::InBack;
        bool leavesWithMarker = true;
    };

    /// The steps of a run, for a variation to add to.
    virtual void SetOff() { Activate(); }
    virtual void OnStopped() { Arrive(); }
    virtual void OnLeaving() {}
    virtual void OnGone() { Reset(); }

    Pace pace;
};

/// The Wardens' van, which takes the touch HUD's warning panels away with it.
class PanelDriveEvent final : public DriveEvent {
    void OnLeaving() override { HidePanelUnlessRespondersRemain(); }
};

/// Rings a bell where the others brake.
class AltSoundDriveEvent final : public DriveEvent {
    void SetOff() override;
};

/// Logs every request to begin, for finding out why an event does not come. No type uses it.
class LoggingDriveEvent : public DriveEvent {
public:
    void Begin() override;
};

/// Walks in, settles down, and walks back the way it came. Its own sprite has the clips `walk`, `arrive` and `wait`.
class AnimatedDriveEvent final : public DriveEvent {
public:
    void Init(GameObject& root) override;

private:
    void SetOff() override;
    void OnStopped() override;
    void OnSettled();
    void OnLeaving() override;
    void OnGone() override;

    Ref<SpriteAnimator> animator;
    Ref<Sprite> sprite;
};

/// The tram: shows a board for whom it brings, hums while it is about, and sets off the level's tram signal.
class MessagingDriveEvent final : public DriveEvent {
public:
    void Init(GameObject& root) override;

private:
    void SetOff() override;
    void OnGone() override;
};

/// Washes spilt solvent away as it leaves.
class ShutdownDriveEvent final : public DriveEvent {
    void SetOff() override;
    void OnLeaving() override;
    static void ShutDownEmitters();
};

/// A slow car whose cabin rattles until its first run is over.
class JitterDriveEvent final : public LoggingDriveEvent {
public:
    void Init(GameObject& root) override;

private:
    void Jitter();

    Ref<GameObject> jitterChild;
    float jitterStep = -0.5F;
};

/// Flattens whatever is under either of its two rollers, and blocks the way while it stands.
class DualZoneKillEvent final : public DriveEvent {
public:
    void Init(GameObject& root) override;

private:
    void SetOff() override;
    void OnStopped() override;
    void OnGone() override;
    void Flatten();

    std::array<Ref<GameObject>, 2> rollers;
};

/// A harmless open carriage, whose seats are empty while its passengers are out.
class ConcealingDriveEvent final : public DriveEvent {
public:
    void Init(GameObject& root) override;

private:
    void OnStopped() override;
    void OnLeaving() override;
    void ShowPassengers(bool shown);
};
