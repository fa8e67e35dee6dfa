#pragma once

#include "platform/core/callback.h"
#include "platform/core/math.h"

class GameObject;

struct GestureEvent {
    enum class Kind { Started = 1, Cancelled = 2, Completed = 3 };

    Kind kind = Kind::Completed;
    /// On the screen. A cancelled gesture has none.
    Vec2 position{};
    int touchCount = 0;
};

/// Recognises one gesture from the touches that TouchPicking hands it.
class PickingTarget : public Tracked {
public:
    using Handler = Delegate<void(const GestureEvent&)>;

    /// Without an object, the target reacts to touches anywhere.
    explicit PickingTarget(Ref<GameObject> targetObject = nullptr);
    virtual ~PickingTarget() = default;

    virtual void OnTouchBegan(int index, int count, const Ref<GameObject>& picked, Vec2 position);
    virtual void OnTouchMoved(int index, int count, const Ref<GameObject>& picked, Vec2 position);
    virtual void OnTouchEnded(int index, int count, const Ref<GameObject>& picked, Vec2 position);
    virtual void OnTouchStationary(int /*index*/, const Ref<GameObject>& /*picked*/, Vec2 /*position*/) {}
    virtual void ClearCallbacks();

    bool IsBound() const { return bound; }
    /// Kept for the order in which recognisers would be asked; every target is asked in turn.
    virtual int Priority() const { return 0; }

    Handler onStarted;
    Handler onCompleted;
    Handler onCancelled;

protected:
    void StartGesture();
    void Complete();
    void Cancel();

    bool InProgress() const { return inProgress; }
    bool Watches(const Ref<GameObject>& picked) const;

private:
    Ref<GameObject> targetObject;
    // Remembered, so that a target whose object is destroyed does not start to answer for the whole screen.
    bool bound;
    bool inProgress = false;
    int touchesDown = 0;
    int touchCount = 0;
    float startTime = 0;
    Vec2 startPosition{};
    Vec2 endPosition{};
};

/// Starts when a finger goes down on the object; completes when one comes up on it, and is cancelled elsewhere.
class TapTarget final : public PickingTarget {
public:
    using PickingTarget::PickingTarget;

    int Priority() const override { return 1; }
    void OnTouchBegan(int index, int count, const Ref<GameObject>& picked, Vec2 position) override;
    void OnTouchEnded(int index, int count, const Ref<GameObject>& picked, Vec2 position) override;
};
