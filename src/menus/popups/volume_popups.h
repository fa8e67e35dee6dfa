#pragma once

#include "menus/popups/popup_list.h"

/// A volume from 0 to 100, in tens. Cancelling one leaves the page that it is on.
class VolumePopup : public PopupList {
public:
    void Load() final;

protected:
    using PopupList::PopupList;

    void StartWithVolumes();
    virtual float StoredVolume() const = 0;

private:
    void OnCancelled() final;
};

/// Its arrows go round, as the switches' do.
class MusicVolumePopup final : public VolumePopup {
public:
    explicit MusicVolumePopup(const Ref<GameObject>& root) : VolumePopup(root, Arrows::Wrap) { StartWithVolumes(); }

    void ShowCurrent() override { ShowText(GetSelectedOption()); }

private:
    float StoredVolume() const override;
    void Apply() override;
};

class EffectsVolumePopup final : public VolumePopup {
public:
    explicit EffectsVolumePopup(const Ref<GameObject>& root) : VolumePopup(root, Arrows::Stop) { StartWithVolumes(); }

private:
    float StoredVolume() const override;
    void Apply() override;
};

class ThirdVolumePopup final : public VolumePopup {
public:
    explicit ThirdVolumePopup(const Ref<GameObject>& root) : VolumePopup(root, Arrows::Stop) { StartWithVolumes(); }

private:
    float StoredVolume() const override;
    void Apply() override;
};
