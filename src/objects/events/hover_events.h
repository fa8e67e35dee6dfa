#pragma once

#include "objects/events/drive_events.h"

/// Flies in above its shadow, bobbing, and hangs there a moment before it lets its passengers down. It hurts nobody.
class HoveringEvent : public DriveEvent {
public:
    void Init(GameObject& root) override;

protected:
    struct Hover {
        float bobHeight = 5;
        float bobSeconds = 0.8F;
        /// The shadow's scale is the base plus the body's height over the divisor.
        float shadowDivisor = 90;
        float shadowBase = 0.8F;
        int waitFrames = 100;
    };
    static constexpr Pace kAirshipPace{
        .arriveSeconds = 10, .leaveSeconds = 5, .leaveEase = Ease::InOutSine, .leavesWithMarker = false};

    HoveringEvent(const Pace& ownPace, const Hover& hover) : hover(hover) { pace = ownPace; }

    void OnStopped() override;
    virtual void ScaleShadow();

    Ref<GameObject> body;
    Ref<GameObject> shadow;

private:
    Hover hover;
};

/// The balloon: quicker than the airships, and gone with a gust.
class HoverEvent final : public HoveringEvent {
public:
    HoverEvent();
    void Init(GameObject& root) override;
};

/// The sprayer, which trails mist and shines a lamp on the ground while it hangs there.
class HoverEmitterEvent final : public HoveringEvent {
public:
    HoverEmitterEvent() : HoveringEvent(kAirshipPace, {}) {}
    void Init(GameObject& root) override;

private:
    void OnStopped() override;
    void OnLeaving() override { ShowLamp(false); }
    void ScaleShadow() override;
    void ShowLamp(bool shown);

    Ref<GameObject> lamp;
    Ref<GameObject> secondShadow;
};

/// Lowers something on arrival, and again whenever a passenger comes to stand beneath it.
class HoverDropEvent : public HoveringEvent {
public:
    HoverDropEvent();
    void Init(GameObject& root) override;

protected:
    explicit HoverDropEvent(const Hover& hover) : HoveringEvent(kAirshipPace, hover) {}

    Ref<SpriteAnimator> dropAnimator;

private:
    void OnStopped() override;
    void OnLeaving() override;
    void DropForWhoeverIsNear();

    Ref<GameObject> dropChild;
    Ref<GameObject> spawnChild;
};

/// The search ship, with a bar of two rows of lights that run and then flash in turn.
class HoverLightsEvent final : public HoverDropEvent {
public:
    HoverLightsEvent();
    void Init(GameObject& root) override;
    void Reset() override;

private:
    enum class Phase { RunFirst, RunSecond, Alternate, Dark };

    void SetOff() override;
    void ScaleShadow() override;
    void StepLights();
    /// Shows that group alone, and returns it.
    Ref<GameObject> ShowGroup(int index);

    std::array<Ref<GameObject>, 2> groups;
    Ref<GameObject> blinker;
    bool lightsOn = false;
    int step = 0;
    Phase phase = Phase::RunFirst;
};

/// Moves an object up and down again for as long as it lives, `seconds` each way.
void BobForEver(const Ref<GameObject>& object, float height, float seconds);
