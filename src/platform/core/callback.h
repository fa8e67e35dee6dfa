#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"

template <class Signature>
class Delegate;

/// Something to call later, which can be compared and never outlives its owner.
///
///     {this, &Door::Tick}          equals any other with that owner and operation; allocates nothing
///     {&Door::TickAll}             a free or static function; equals any other of that function
///     {this, [this, n] { ... }}    a closure, dropped with its owner; equals only its own copies
///     [keep = shared] { ... }      a closure with no owner: never capture a bare `this` in one
///
/// The owner is a pointer or Ref to a Tracked object. Calling an empty or dropped delegate does nothing and gives a
/// default result. A delegate may be replaced or destroyed from inside its own call, and an owner that derives from
/// enable_shared_from_this stays alive until the call returns.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            std::memcpy(operation.data(), &function, sizeof function);
            call = [](const Delegate& self, Args... args) {
                return static_cast<Result>(self.Operation<Function>()(std::forward<Args>(args)...));
            };
        } else {
            closure = std::make_shared<Function>(std::move(function));
            call = [](const Delegate& self, Args... args) {
                const std::shared_ptr<void> running = self.closure;
                return static_cast<Result>((*static_cast<Function*>(running.get()))(std::forward<Args>(args)...));
            };
        }
    }

    template <class Owner, class Function>
    Delegate(Owner* owner, Function function) : target(const_cast<std::remove_const_t<Owner>*>(owner)) {
        static_assert(std::is_base_of_v<Tracked, Owner>, "the owner of a callback derives from Tracked");
        life = owner->Life();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof operation);
            std::memcpy(operation.data(), &function, sizeof function);
            call = [](const Delegate& self, Args... args) {
                auto* object = static_cast<Owner*>(self.target);
                [[maybe_unused]] const auto held = Hold(object);
                return static_cast<Result>((object->*self.Operation<Function>())(std::forward<Args>(args)...));
            };
        } else {
            closure = std::make_shared<Function>(std::move(function));
            call = [](const Delegate& self, Args... args) {
                [[maybe_unused]] const auto held = Hold(static_cast<Owner*>(self.target));
                const std::shared_ptr<void> running = self.closure;
                return static_cast<Result>((*static_cast<Function*>(running.get()))(std::forward<Args>(args)...));
            };
        }
    }

    template <class Owner, class Function>
    Delegate(const Ref<Owner>& owner, Function function) : Delegate(&*owner, std::move(function)) {}

    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return call && !life.Cut(); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        return call(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return life == other.life && closure == other.closure && operation == other.operation;
    }

private:
    template <class Function>
    Function Operation() const {
        Function function;
        std::memcpy(&function, operation.data(), sizeof function);
        return function;
    }

    template <class Owner>
    static auto Hold([[maybe_unused]] Owner* owner) {
        if constexpr (requires { owner->weak_from_this(); }) {
            return owner->weak_from_this().lock();
        } else {
            return nullptr;
        }
    }

    Result (*call)(const Delegate&, Args...) = nullptr;
    void* target = nullptr;
    Lifeline life;
    std::array<std::size_t, 2> operation{};
    std::shared_ptr<void> closure;
};

using Callback = Delegate<void()>;
using Condition = Delegate<bool()>;

/// A list of listeners. Raising it calls those that were listening when it began, in the order they were added,
/// whatever they do to the list meanwhile. Each listener is a message of its own: a failure is logged and the next
/// listener is still called.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener added twice is called twice.
    void Add(Listener listener) { Edit().push_back(std::move(listener)); }
    void Remove(const Listener& listener) {
        if (Contains(listener)) std::erase(Edit(), listener);
    }
    void Clear() { listeners.reset(); }

    bool Contains(const Listener& listener) const {
        return listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
    }
    bool Empty() const {
        return !listeners || std::none_of(listeners->begin(), listeners->end(),
                                          [](const Listener& listener) { return static_cast<bool>(listener); });
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            RunGuarded([&] { listener(args...); }, [] { return "listener"; });
        }
    }

private:
    using List = std::vector<Listener>;

    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List{});
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};
