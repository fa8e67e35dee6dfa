#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_path.h"

class GameObject;

NAMED_ENUM(LoopType, Restart = 0, Yoyo = 1, YoyoInverse = 2, Incremental = 3);

/// Any value that can be tweened, as four numbers.
struct TweenValue {
    TweenValue(float v) : numbers(v, 0, 0, 0) {}
    TweenValue(Vec3 v) : numbers(v, 0) {}
    TweenValue(float x, float y, float z) : numbers(x, y, z, 0) {}
    TweenValue(Color c) : numbers(c.r, c.g, c.b, c.a) {}
    TweenValue(Rect r) : numbers(r.x, r.y, r.width, r.height) {}
    explicit TweenValue(glm::vec4 v) : numbers(v) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Color> || std::is_same_v<T, Rect>) {
            return {numbers.x, numbers.y, numbers.z, numbers.w};
        } else if constexpr (std::is_same_v<T, float>) {
            return numbers.x;
        } else {
            return T(numbers);
        }
    }

    glm::vec4 numbers;
};

/// What a tween changes, and whose life it shares.
struct Tweened {
    static Tweened Position(const Ref<GameObject>& object);
    static Tweened LocalPosition(const Ref<GameObject>& object);
    static Tweened LocalScale(const Ref<GameObject>& object);
    /// Euler angles in degrees. An absolute turn takes the short way round.
    static Tweened LocalRotation(const Ref<GameObject>& object);

    /// Any float, Vec3, Color or Rect with a getter and a setter: `Tweened::Of(camera, &Camera::Zoom,
    /// &Camera::SetZoom)`.
    template <class Owner, class Getter, class Setter>
    static Tweened Of(const Ref<Owner>& owner, Getter getter, Setter setter) {
        Owner* target = &*owner;
        using Value = std::remove_cvref_t<decltype((target->*getter)())>;
        return {target->Life(), [=] { return TweenValue((target->*getter)()).numbers; },
                [=](glm::vec4 value) { (target->*setter)(TweenValue(value).As<Value>()); }};
    }

    Lifeline target;
    Delegate<glm::vec4()> get;
    Delegate<void(glm::vec4)> set;
    bool isAngle = false;
};

/// Changes one property over scaled seconds, and ends silently when its target is destroyed:
///
///     Tween::To(Tweened::LocalPosition(door), {-20, 0, 0}, 0.5F).Relative().With(Ease::Linear).OnComplete({this,
///     &Door::Opened});
///
/// Set a tween up in the statement that makes it, and do not keep the reference. It reads its start value when it
/// first moves, after its delay; a From tween jumps to its value before the frame is drawn.
class Tween {
public:
    static constexpr int kEndless = -1;

    static Tween& To(Tweened property, TweenValue end, float seconds);
    static Tween& From(Tweened property, TweenValue start, float seconds);
    /// Moves the object's world position along a path.
    static Tween& Along(const Ref<GameObject>& object, TweenPath path, float seconds);

    /// Tweens of a transform belong to the GameObject, the others to their component. No callback is called.
    static void Kill(const Tracked& target);
    static void KillById(std::string_view id);

    /// The value is an offset from where the property is.
    Tween& Relative(bool on = true);
    /// The default is OutQuad.
    Tween& With(Ease curve);
    Tween& Delay(float seconds);
    /// How often it plays in all; 0 counts as 1.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    Tween& Id(std::string_view text);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);

private:
    friend class TweenRunner;
    friend class TweenSequence;

    Tween(Tweened property, TweenValue value, float seconds);
    static Tween& Add(Tweened property, TweenValue value, float seconds);

    bool Running() const { return !finished && !property.target.Cut(); }
    void Capture();
    void Advance(float seconds);

    Tweened property;
    glm::vec4 value;
    glm::vec4 start{0};
    glm::vec4 change{0};
    float duration;
    float delay = 0;
    double elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool backwards = false;
    bool captured = false;
    bool finished = false;
    std::string id;
    Callback onUpdate;
    Callback onComplete;
};

/// Lays tweens out in time. Build it in one go, with OnComplete last; the builder itself need not be kept.
class TweenSequence {
public:
    /// After everything added so far.
    TweenSequence& Append(Tween& tween) { return Insert(length, tween); }
    TweenSequence& Insert(float atSeconds, Tween& tween);
    /// Called when all of it has played, unless the target of the last tween added is gone by then.
    void OnComplete(Callback callback);

private:
    float length = 0;
    Lifeline lastTarget;
};
