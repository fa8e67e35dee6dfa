#pragma once

#include "platform/scene/component.h"

class Text;

/// For a line of a notice that stands in the level. A close view that would cut it, or a notice moved to the HUD that
/// would cover part of it, leaves it out until the view takes it in whole, so that nobody is left reading half a line.
///
///     ShownWholeInView: {}
class ShownWholeInView final : public Component {
private:
    void Start() override;
    /// Once the camera has moved for the frame.
    void LateUpdate() override;

    Ref<Text> text;
};
