#pragma once

#include <coroutine>
#include <list>
#include <utility>

#include "platform/core/ref.h"

class Component;

/// What a coroutine can `co_await`.
struct Wait {
    enum class Point { AfterUpdate, AfterFixedUpdate, EndOfFrame };

    static Wait NextFrame() { return Seconds(0); }
    /// Scaled seconds, and at least until the next frame.
    static Wait Seconds(float seconds);
    static Wait FixedStep() { return {Point::AfterFixedUpdate}; }
    static Wait EndOfFrame() { return {Point::EndOfFrame}; }

    Point point = Point::AfterUpdate;
    int frame = 0;
    float time = 0;
};

/// The return type of a component's operation that waits between its steps. Take arguments by value, and hand the
/// result to Component::StartCoroutine.
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Coroutine() {
        if (handle) handle.destroy();
    }

private:
    friend class CoroutineRunner;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Coroutine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Resumes the coroutines of all components, in the order they were started.
class CoroutineRunner {
public:
    void Start(Component& owner, Coroutine routine);
    void StopAll(const Component& owner);
    void Resume(Wait::Point point);

private:
    struct Running {
        Ref<Component> owner;
        Coroutine routine;
    };

    static void Advance(Running& running);

    std::list<Running> routines;
};
