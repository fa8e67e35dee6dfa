#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// A counted flag that outlives a Tracked object and tells whether it is still there. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state && --state->holders == 0) Free(state);
    }

    bool Alive() const { return state && state->alive; }
    /// True once the object is gone; a lifeline that never had an object is neither alive nor cut.
    bool Cut() const { return state && !state->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    static void Free(State* state);

    State* state = nullptr;
};

/// Base of whatever a Ref may point at or a Callback may be bound to: scene objects, components, and any plain
/// class that wants its callbacks dropped when it goes. A copy is a new object with its own identity.
class Tracked {
public:
    const Lifeline& Life() const { return life; }

protected:
    Tracked();
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    ~Tracked() { Expire(); }

    /// Empties every Ref and Callback to this object ahead of its destructor.
    void Expire() { life.state->alive = false; }

private:
    Lifeline life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A non-owning handle that is empty once its target is destroyed. Using an empty one throws.
/// T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object), life(object ? object->Life() : Lifeline{}) {}
    template <class U>
    requires std::derived_from<U, T> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    explicit operator bool() const { return life.Alive(); }
    T* operator->() const {
        if (!life.Alive()) ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a derived type; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    Lifeline life;
};
