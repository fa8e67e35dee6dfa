#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "ui/widgets/text_label.h"

class SpriteAnimator;

/// One on-screen input prompt: an animated icon and a label. It does nothing until Init has found both.
class PromptWidget final : public Component {
public:
    static constexpr std::string_view kIconChild = "Icon";
    static constexpr std::string_view kLabelChild = "Label";

    void Init(const Ref<GameObject>& root);
    void SetText(std::string_view text);
    /// An icon without a clip leaves the present one showing.
    void PlayIcon(std::string_view clip);

private:
    Ref<SpriteAnimator> iconAnimator;
    TextLabel label;
    bool initialized = false;
};
