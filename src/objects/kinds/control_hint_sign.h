#pragma once

#include "objects/base/usable_object.h"
#include "ui/widgets/text_label.h"

/// Explains the strike, in the words of the control scheme in use, while the player stands at it.
class ControlHintSign final : public UsableObject {
public:
    void Init(GameObject& object) override;

private:
    void ShowHint();
    void HideHint();
    void Write();
    /// The glyph of the strike on the device in use.
    void PlayIcon();

    Ref<GameObject> iconHolder;
    TextLabel label;
};
