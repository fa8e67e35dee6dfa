#pragma once

#include "platform/widgets/button.h"

/// A button that is on or off, and shows its `mark` object while it is on. A click flips it, then raises onClick.
class Toggle : public Button {
public:
    bool IsOn() const { return on; }
    /// Raises onChanged when that is a change.
    void SetOn(bool value);

    void Click() override;
    void Declare(Settings& settings) override;

    Event<bool> onChanged;

protected:
    void Awake() override { ShowMark(); }

private:
    void ShowMark();

    Ref<GameObject> mark;
    bool on = false;
};
