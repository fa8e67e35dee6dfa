#pragma once

#include "ui/widgets/text_label.h"

/// The current language's text of the key, in capitals.
std::string Caption(std::string_view key);

/// A text and its shadow: the two children that the prefab ui/pair gives an object.
struct LabelPair {
    LabelPair() = default;
    explicit LabelPair(const Ref<GameObject>& holder);

    void SetText(std::string_view value);
    void SetCaption(std::string_view key) { SetText(Caption(key)); }
    void SetColors(Color textColor, Color shadowColor);

    TextLabel text;
    TextLabel shadow;
};
