#pragma once

#include "objects/base/usable_object.h"

/// A door that is open while anybody alive is near, unless it is held shut. Its collider blocks sight while it is
/// shut, and the way as well while it is held.
class PresenceDoor : public UsableObject {
public:
    void Init(GameObject& object) override;
    void SetHeld(bool hold);

protected:
    virtual void Open() = 0;
    virtual void Close() = 0;
    void ShowState();

    bool isOpen = false;

private:
    void RequestOpen();
    void RequestClose();
    void PlayIfPlayerWithin(const SoundDefinition& sound, float distance) const;

    bool held = false;
    Ref<GameObject> heldSign;
};

/// Its idle child is a panel, which drops off its catch and slides to the left.
class SlidingDoor final : public PresenceDoor {
    void Open() override;
    void StartOpening();
    void SlideAside();
    void FinishOpening();
    void Close() override;
    void StartClosing();
    void SlideBack();
    void FinishClosing();
    void MovePanel(Vec2 to, float seconds, void (SlidingDoor::*next)());

    bool opening = false;
    bool closing = false;
};

/// Shows its used child while open, and its idle child while shut.
class AutomaticDoor final : public PresenceDoor {
public:
    void Init(GameObject& object) override;

private:
    void Open() override;
    void Close() override;
};
