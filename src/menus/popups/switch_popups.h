#pragma once

#include "menus/popups/popup_list.h"
#include "platform/assets/content_name.h"

/// A choice between on and off. Its arrows go round.
class SwitchPopup : public PopupList {
public:
    void Load() override;

protected:
    explicit SwitchPopup(const Ref<GameObject>& root) : PopupList(root, Arrows::Wrap) {}

    /// Reads and shows the value at once.
    void StartWithOnAndOff();
    /// Only the two options, `on` first and `off` second: the switch reads and shows its value when its page asks.
    void FillWith(const TextKey& on, const TextKey& off);
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;

private:
    void Apply() final;

    TextKey onText;
    TextKey offText;
};

/// Says yes or no, so that it never reads like the screen effect's switch beside it. Shows what it reads.
class AlternateMusicPopup final : public SwitchPopup {
public:
    explicit AlternateMusicPopup(const Ref<GameObject>& root);

    void Load() override;

private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

/// The screen effect of the touch edition's SettingsStore. Shows what it reads.
class ShaderOptionPopup final : public SwitchPopup {
public:
    explicit ShaderOptionPopup(const Ref<GameObject>& root);

    void Load() override;

private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

/// Whether the touch HUD has a record button.
class TouchItemPopup final : public SwitchPopup {
public:
    explicit TouchItemPopup(const Ref<GameObject>& root) : SwitchPopup(root) { StartWithOnAndOff(); }

    void ShowCurrent() override { ShowText(GetSelectedOption()); }

private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

/// Whether recordings take the microphone.
class RecordingOptionPopup final : public SwitchPopup {
public:
    explicit RecordingOptionPopup(const Ref<GameObject>& root) : SwitchPopup(root) { StartWithOnAndOff(); }

    void ShowCurrent() override { ShowText(GetSelectedOption()); }

private:
    bool IsOn() const override;
    void SetOn(bool on) override;
};
