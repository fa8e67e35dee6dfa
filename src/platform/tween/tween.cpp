#include "platform/tween/tween.h"

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"

/// Advances all tweens once a frame, in the order they were made.
class TweenRunner final : public Tracked {
public:
    TweenRunner() { Engine::Current().EveryFrame(Phase::Tweens, {this, &TweenRunner::Step}); }

    std::vector<std::unique_ptr<Tween>> tweens;

private:
    void Step() {
        // Those that a callback starts now get their first time next frame.
        const std::size_t old = tweens.size();
        const float delta = Time::DeltaTime();
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            Tween& tween = *tweens[i];
            if (!tween.Running()) continue;
            RunGuarded([&] { tween.Advance(i < old ? delta : 0); }, [] { return "tween"; });
        }
        std::erase_if(tweens, [](const auto& tween) { return !tween->Running(); });
    }
};

namespace {

/// Sixty frames must make a second, whatever the rounding of 1/60.
constexpr double kTimeSlack = 1e-5;

Tweened AsAngle(Tweened property) {
    property.isAngle = true;
    return property;
}

}  // namespace

Tweened Tweened::Position(const Ref<GameObject>& object) {
    return Of(object, &GameObject::Position, &GameObject::SetPosition);
}

Tweened Tweened::LocalPosition(const Ref<GameObject>& object) {
    return Of(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
}

Tweened Tweened::LocalScale(const Ref<GameObject>& object) {
    return Of(object, &GameObject::LocalScale, &GameObject::SetLocalScale);
}

Tweened Tweened::LocalRotation(const Ref<GameObject>& object) {
    return AsAngle(Of(object, &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles));
}

Tween::Tween(Tweened property, TweenValue value, float seconds)
    : property(std::move(property)), value(value.numbers), duration(std::max(seconds, 0.0F)) {}

Tween& Tween::Add(Tweened property, TweenValue value, float seconds) {
    return *Service<TweenRunner>().tweens.emplace_back(new Tween(std::move(property), value, seconds));
}

Tween& Tween::To(Tweened property, TweenValue end, float seconds) {
    return Add(std::move(property), end, seconds);
}

Tween& Tween::From(Tweened property, TweenValue start, float seconds) {
    Tween& tween = Add(std::move(property), start, seconds);
    tween.backwards = true;
    return tween;
}

Tween& Tween::Along(const Ref<GameObject>& object, TweenPath path, float seconds) {
    auto move = [traveller = &*object, path = std::move(path),
                 route = std::optional<MeasuredPath>()](glm::vec4 share) mutable {
        constexpr float kLookAhead = 0.001F;
        if (!route) route.emplace(path, traveller->Position());
        traveller->SetPosition(route->At(share.x));
        const Vec3 heading = route->At(share.x + kLookAhead) - route->At(share.x - kLookAhead);
        if (path.orientToPath) traveller->SetRotation(LookRotation(heading));
    };
    return Add({object->Life(), [] { return glm::vec4(0); }, std::move(move)}, 1.0F, seconds);
}

void Tween::Kill(const Tracked& target) {
    for (const auto& tween : Service<TweenRunner>().tweens) tween->finished |= tween->property.target == target.Life();
}

void Tween::KillById(std::string_view id) {
    for (const auto& tween : Service<TweenRunner>().tweens) tween->finished |= !id.empty() && tween->id == id;
}

Tween& Tween::Relative(bool on) {
    relative = on;
    return *this;
}

Tween& Tween::With(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    loops = count == 0 ? 1 : count;
    loopType = type;
    return *this;
}

Tween& Tween::Id(std::string_view text) {
    id = text;
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Capture() {
    captured = true;
    start = property.get();
    change = relative ? value : value - start;
    if (property.isAngle && !relative) {
        for (int axis = 0; axis < 3; ++axis) change[axis] = LerpAngle(0, change[axis], 1);
    }
    if (!backwards) return;
    start += change;
    change = -change;
    property.set(start);
}

void Tween::Advance(float seconds) {
    if (backwards && !captured) Capture();
    if (seconds == 0) return;
    elapsed += seconds;
    const double played = elapsed - delay + kTimeSlack;
    if (played < 0) return;
    if (!captured) Capture();

    const bool done = duration == 0 || (loops > 0 && played >= static_cast<double>(duration) * loops);
    const int loop = done ? std::max(loops - 1, 0) : static_cast<int>(played / duration);
    const float progress = done ? 1 : static_cast<float>(played / duration - loop);
    float share = Eased(ease, progress);
    if (loopType == LoopType::Incremental) share += static_cast<float>(loop);
    if (loop % 2 == 1 && loopType == LoopType::Yoyo) share = Eased(ease, 1 - progress);
    if (loop % 2 == 1 && loopType == LoopType::YoyoInverse) share = 1 - share;
    const bool atGivenEnd = share == 1 && !relative && !backwards;
    property.set(atGivenEnd ? value : start + change * share);

    onUpdate();
    if (!done || !Running()) return;
    finished = true;
    onComplete();
}

TweenSequence& TweenSequence::Insert(float atSeconds, Tween& tween) {
    tween.delay += atSeconds;
    length = std::max(length, tween.delay + tween.duration * static_cast<float>(std::max(tween.loops, 1)));
    lastTarget = tween.property.target;
    return *this;
}

void TweenSequence::OnComplete(Callback callback) {
    Tween::Add({lastTarget, {}, {}}, 0.0F, 0).Delay(length).OnComplete(std::move(callback));
}
