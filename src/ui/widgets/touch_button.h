#pragma once

#include <memory>
#include <string>

#include "platform/core/callback.h"

class GameObject;
class PickingTarget;

/// A toggle or a radio button that a tap flips. Its object has a collider, a child Marker that shows while it is on,
/// and a child Text for the caption; without the marker it does nothing.
class TouchButton final : public Tracked {
public:
    /// A radio button. Its owner keeps the group in step, through SetGroupValue.
    TouchButton(const Ref<GameObject>& root, std::string text, int value);
    /// A toggle.
    TouchButton(const Ref<GameObject>& root, std::string text, bool on);
    ~TouchButton();

    void Toggle() { SetOn(!on); }
    /// A radio button reports its value whether it goes on or off.
    void SetOn(bool state);
    /// Runs no handler.
    void SetGroupValue(int selected);
    bool IsOn() const { return on; }
    void SetVisible(bool visible);

    void AddToggledHandler(Delegate<void(bool)> handler) { toggledHandlers.Add(std::move(handler)); }
    void AddValueHandler(Delegate<void(int)> handler) { valueHandlers.Add(std::move(handler)); }
    void Dispose();

private:
    void Init();
    void ShowState();

    Ref<GameObject> root;
    Ref<GameObject> marker;
    std::unique_ptr<PickingTarget> pickingTarget;
    std::string labelText;
    Event<bool> toggledHandlers;
    Event<int> valueHandlers;
    int value = 0;
    bool on = false;
    bool radio = false;
    bool initialised = false;
};

/// A base for something that is switched in and out, with a hook for each.
class HookPairBase {
public:
    virtual ~HookPairBase() = default;

    void Enter() { OnEnter(); }
    void Leave() { OnLeave(); }

private:
    virtual void OnEnter() {}
    virtual void OnLeave() {}
};
