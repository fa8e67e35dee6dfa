#include "platform/widgets/text_input.h"

#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/core/unicode.h"
#include "platform/input/input_state.h"
#include "platform/render/text.h"

namespace {

constexpr int kBlinkFrames = 30;

}  // namespace

void TextInput::Declare(Settings& settings) {
    settings.Require("label", label);
    settings.Add("placeholder", placeholder);
    settings.Add("frame", frame);
    settings.Add("columns", columns);
    settings.Add("maxLength", maxLength);
    settings.Add("masked", masked);
}

void TextInput::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Show();
    onChanged(text);
}

void TextInput::SetEditing(bool edit) {
    if (std::exchange(editing, edit) == edit) return;
    startFrame = Time::FrameCount();
    Service<InputState>().AddKeyboardCaptors(editing ? 1 : -1);
    Show();
}

void TextInput::Update() {
    if (!editing) return;
    // What was typed in the frame that opened the field is not its own: the return that opened it, say.
    if (Time::FrameCount() != startFrame) Type(Input::TypedText());
    // A pad's way back leaves the field as escape does.
    const Gamepad& pad = Input::ActivePad();
    if (Service<InputState>().CapturedKeyWentDown(Key::Escape) || pad.WasPressed(PadControl::Action2) ||
        pad.CommandWasPressed() || (Input::GetMouseButtonDown() && !underPointer)) {
        SetEditing(false);
    }
    Show();
}

void TextInput::Type(std::string_view typed) {
    if (typed.empty()) return;
    std::u32string edited = unicode::Decode(text);
    const std::size_t lineEnd = typed.find('\n');
    for (const char32_t character : unicode::Decode(typed.substr(0, lineEnd))) {
        if (character == U'\b' && !edited.empty()) edited.pop_back();
        if (character >= U' ' && std::ssize(edited) < maxLength) edited += character;
    }
    SetText(unicode::Encode(edited));
    if (lineEnd == std::string_view::npos) return;
    SetEditing(false);
    onSubmit();
}

void TextInput::Show() {
    // The label may be gone already when a scene that is being unloaded ends the editing.
    if (!label) return;
    std::u32string shown = masked ? std::u32string(unicode::Length(text), U'*') : unicode::Decode(text);
    if (editing) shown += Time::FrameCount() / kBlinkFrames % 2 == 0 ? U'_' : U' ';
    if (std::ssize(shown) > columns) shown.erase(0, shown.size() - columns);
    label->SetText(unicode::Encode(shown));
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (frame) frame->SetActive(editing);
}
