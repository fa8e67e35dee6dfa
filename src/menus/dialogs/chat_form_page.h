#pragma once

#include <optional>
#include <vector>

#include "input/prompts/control_scheme_manager.h"
#include "ui/framework/menu_page.h"

class TextInput;

/// The check boxes, fields and link of the chat options, for keys and pad: each is lit by the frame of its Focus child,
/// and confirm does to it what a click does; on a field being typed in, it ends the typing, as return does. The
/// pointer works the widgets themselves. A pad cannot type: an empty field says that a keyboard is wanted.
class ChatFormPage final : public MenuPage {
public:
    ChatFormPage() : MenuPage("chat_form") {}

private:
    std::vector<Ref<GameObject>> FindItemObjects() const override;
    void BuildItems() override;
    void OnShown() override;
    void OnHidden() override;

    Ref<GameObject> Widget(std::string_view name) const;
    void ToggleTyping(const Ref<TextInput>& input);
    /// The hint of an empty field names what types in it with the device in use.
    void FollowDevice();
    /// Tab walks the list too, and takes a field's typing along.
    void ReadTab();

    struct Field {
        Ref<TextInput> input;
        Ref<MenuItem> item;
    };
    std::vector<Field> fields;
    /// The field that keys or pad set typing, which stops once the keys light something else.
    Ref<TextInput> typing;
    std::optional<InputScheme> hintsFor;
};
