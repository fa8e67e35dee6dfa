#pragma once

#include <optional>

#include "ui/widgets/text_label.h"

/// The label of the widget-built community screens. It has no character budget, and takes a colour with its text.
class NguiTextLabel {
public:
    NguiTextLabel() = default;
    explicit NguiTextLabel(const Ref<GameObject>& object, Snap snap = Snap::No) : label(object, snap) {}

    /// Without a colour it keeps the one it has.
    void SetText(std::string_view text, std::optional<Color> color = std::nullopt);
    std::string GetText() const { return label.GetText(); }
    void SetActive(bool active) { label.SetActive(active); }
    void Reposition() { label.Reposition(); }

    bool IsMissing() const { return !label.IsBound(); }
    const Ref<Text>& GetLabel() const { return label.GetTextMesh(); }
    const Ref<GameObject>& GetGameObject() const { return label.GetGameObject(); }
    void Release() { label.Release(); }

private:
    TextLabel label;
};
