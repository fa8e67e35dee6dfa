#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/pointer_target.h"

class Text;

/// One line of editable text. A click starts the editing; return, escape or a click elsewhere ends it. Meanwhile the
/// field has the keyboard to itself, so typing never plays the game.
///
///     TextInput: {label: Value, placeholder: Hint, frame: Lit, columns: 24, masked: true}
class TextInput final : public PointerTarget {
public:
    const std::string& GetText() const { return text; }
    /// Raises onChanged when that is a change.
    void SetText(std::string_view value);

    void SetEditing(bool edit);
    bool IsEditing() const { return editing; }

    void Declare(Settings& settings) override;

    Event<std::string_view> onChanged;
    /// Return was pressed.
    Event<> onSubmit;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { SetEditing(false); }
    void Update() override;
    void OnPointerClick(const Pointer& /*pointer*/) override { SetEditing(true); }
    void OnPointerEnter(const Pointer& /*pointer*/) override { underPointer = true; }
    void OnPointerExit(const Pointer& /*pointer*/) override { underPointer = false; }

    void Type(std::string_view typed);
    void Show();

    Ref<Text> label;
    /// Shown while the field is empty and idle.
    Ref<GameObject> placeholder;
    /// Shown while editing.
    Ref<GameObject> frame;
    /// How many characters fit; of a longer text the end shows.
    int columns = 24;
    int maxLength = 200;
    bool masked = false;

    std::string text;
    bool editing = false;
    int startFrame = 0;
    bool underPointer = false;
};
