#pragma once

#include <vector>

#include "ui/framework/menu_page.h"

class TextInput;

/// The check boxes, fields and link of the chat options, for keys and pad: each is lit by the frame of its Focus child,
/// and confirm does to it what a click does. The pointer works the widgets themselves.
class ChatFormPage final : public MenuPage {
public:
    ChatFormPage() : MenuPage("chat_form") {}

private:
    std::vector<Ref<GameObject>> FindItemObjects() const override;
    void BuildItems() override;
    void OnShown() override;
    void OnHidden() override;

    Ref<GameObject> Widget(std::string_view name) const;
    void StartTyping(const Ref<TextInput>& input);
    /// Tab walks the list too, and takes a field's typing along.
    void ReadTab();

    struct Field {
        Ref<TextInput> input;
        Ref<MenuItem> item;
    };
    std::vector<Field> fields;
    /// The field that keys or pad set typing, which stops once the keys light something else.
    Ref<TextInput> typing;
};
