#pragma once

#include "platform/core/ref.h"
#include "ui/framework/menu_input_focus.h"

class GameObject;

/// A screen that reads its own keys and pad, outside the menu focus, tells what they would do, so that its prompts
/// and its reach can be judged as a focused page's are. It registers with MenuInputFocus::SetKeyReader while it
/// reads them, and leaves with ClearKeyReader.
class KeyReader {
public:
    /// The object that the input would press now: the button that it clicks, or the row that it opens; empty when
    /// the input does nothing.
    virtual Ref<GameObject> WouldPress(MenuPress press) const = 0;
    /// Whether the keys, or a pad, can move to the object and press it, or work it through something they reach.
    virtual bool Reaches(const GameObject& object) const = 0;

protected:
    KeyReader() = default;
    KeyReader(const KeyReader&) = default;
    KeyReader& operator=(const KeyReader&) = default;
    ~KeyReader() = default;
};
