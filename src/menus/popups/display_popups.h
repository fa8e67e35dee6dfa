/*
 * Declares the desktop's two display lists over a base that gives both the same behaviour, with
 * arrows that stop at the ends.
 */
#pragma once

#include "menus/popups/popup_list.h"

/// An option of the desktop's display page, which cancelling it leaves.
class DisplayPopup : public PopupList {
protected:
    explicit DisplayPopup(const Ref<GameObject>& root) : PopupList(root, Arrows::Stop) {}

private:
    // Final, so no list built on this base can cancel in a way of its own.
    void OnCancelled() final;
};

class ResolutionPopup final : public DisplayPopup {
public:
    explicit ResolutionPopup(const Ref<GameObject>& root);

    void Load() override;

private:
    void Apply() override;
};

class FullscreenPopup final : public DisplayPopup {
public:
    explicit FullscreenPopup(const Ref<GameObject>& root);

    void Load() override;

private:
    void Apply() override;
};
