#pragma once

#include <memory>
#include <string>

#include "platform/core/callback.h"
#include "platform/core/ref.h"

class Component;
class Coroutine;
class GameObject;
class Node;
class Settings;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// A piece of data or behaviour on a GameObject. Override the messages you need; a failure in one is logged with the
/// object's name and the frame goes on.
///
/// Constructors only set defaults: they also run for a prefab's inert original, which gets no message at all.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries this component.
    GameObject& Object() const { return *object; }
    /// "Root/Child (Type)", for messages.
    std::string Describe() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsLive() const { return live; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// Runs `routine` (coroutine.h) up to its first wait. It ends when the object is deactivated or destroyed.
    void StartCoroutine(Coroutine routine);
    void StopAllCoroutines();
    /// Calls back after scaled seconds, unless the object is deactivated or destroyed first.
    void Invoke(float seconds, Callback callback);

    /// Names the fields that content may set and that a clone inherits (settings.h). Every component has `enabled`.
    virtual void Declare(Settings& /*settings*/) {}
    /// Called on the original once its settings are read, to `Fail` on those that do not go together.
    virtual void Validate(const Node& /*where*/) {}

protected:
    /// Once, when the object is first active, even if the component is disabled. The settings are in place.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after Awake. Refs to what is being destroyed still work.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Lower goes first; equals go in the order they started.
    virtual int UpdateOrder() const { return 0; }

    /// Asks for OnMoved whenever the object's world transform changes after it was last read.
    void WatchTransform();
    virtual void OnMoved() {}

private:
    friend class GameObject;
    friend class PrefabBuilder;
    friend class World;

    // These defaults take the component off the message's list, which is why an override must not call them.
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    /// A call by name, from GameObject::SendMessage.
    virtual void OnMessage(std::string_view /*message*/) { wantsMessages = false; }

    Settings AllSettings();
    void Send(void (Component::*message)());
    /// Sends whichever of Awake, OnEnable and OnDisable is due.
    void Refresh();
    void SendFarewell();

    GameObject* object = nullptr;
    ComponentFactory factory = nullptr;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool dying = false;
    bool hasCoroutines = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool wantsMessages = true;
};
