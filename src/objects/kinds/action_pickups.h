#pragma once

#include "objects/base/usable_object.h"
#include "platform/tween/ease.h"

/// Gives the player the action that it was spawned with, in exchange for the one held, which falls to the floor as
/// another pickup. The profile records the find, and its icon flies to the action bar.
class ActionPickup : public UsableObject {
public:
    void Init(GameObject& object) override;
    void Use() override;

protected:
    virtual void FlyIcon();
    /// Each layer after the first lies a step behind and below, like a shadow. On landing it is hidden, and only the
    /// touch edition's own pickups refresh its actions button.
    void LaunchIcon(int layers, Ease ease, bool refreshesActions);

private:
    void DropHeldActions();

    ActionQueue dropQueue;
};

/// Gives one of six actions.
class RandomActionPickup final : public ActionPickup {
public:
    void Init(GameObject& object) override;

private:
    void ChooseAction();
    void FlyIcon() override;
};
