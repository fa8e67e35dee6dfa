#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// One stop of a menu that is laid out in the scene. It names its neighbours, and dims unless it is the current one.
class NavigationItem final : public Component {
public:
    void Declare(Settings& settings) override;

    Ref<NavigationItem> up;
    Ref<NavigationItem> down;
    Ref<NavigationItem> left;
    Ref<NavigationItem> right;

private:
    void Update() override;
};

/// Sits on the items' parent, and moves between them with the controller.
class ItemNavigator final : public Component {
public:
    void Declare(Settings& settings) override;

    /// A missing item keeps the current one.
    void Select(const Ref<NavigationItem>& item);
    const Ref<NavigationItem>& GetCurrent() const { return current; }

private:
    void Update() override;

    Ref<NavigationItem> current;
    /// Of the cross and the left stick, the one that changed last steers.
    bool stickSteers = false;
    Vec2 lastCross;
    Vec2 lastStick;
    Vec2 direction;
};

/// Glides to the current item of its parent's navigator.
class TransformFollower final : public Component {
private:
    void Update() override;
};
