#pragma once

#include <vector>

#include "ui/framework/menu_dialog.h"
#include "ui/widgets/menu_button.h"

/// A message with one MenuButton, which answers while MenuButtonRegistry's tick runs.
class MessageBoxScreen final : public MenuScreen {
public:
    struct MessageParts {
        bool object = true;
        bool label = true;
    };
    struct ButtonParts {
        bool frame = true;
        bool button = true;
    };

    ~MessageBoxScreen() override { Dispose(); }

    void Init(int depth);
    void Dispose();

    void SetText(std::string_view text) { message.SetText(text); }
    void SetMessageParts(MessageParts shown);
    void SetButtonParts(ButtonParts shown);
    void ShowWithBackdrop(bool backdropShown);
    void ShowAnimated() override;

    /// Runs once. Without either of these two, the button goes back to the previous screen.
    void SetOnClose(Callback action) { onClose = std::move(action); }
    void SetOnCloseWithArgument(ObjectCallback action) { onCloseWithArgument = std::move(action); }
    void OnButton(const std::any& argument);

private:
    void Configure() override;
    void OnBuilt() override;

    Ref<GameObject> backdrop;
    Ref<GameObject> frame;
    Ref<GameObject> buttonObject;
    Ref<GameObject> messageObject;
    Ref<MenuButton> button;
    TextLabel message;
    Callback onClose;
    ObjectCallback onCloseWithArgument;
};

/// A board with a list and six MenuButtons that have no jobs of their own: a starting point for a paged chooser.
class ButtonPanelDialog final : public MenuDialog {
public:
    ButtonPanelDialog();
    ~ButtonPanelDialog() override { RemoveButtons(); }

    void Init() { Build(0); }
    static void LogFixedText();

private:
    void Configure() override;
    void OnBuilt() override;
    void OnShown() override { Show(); }
    void OnHidden() override { Hide(); }
    void Show();
    void Hide();
    void RemoveButtons();

    TextLabel title;
    TextLabel pageNumber;
    TextLabel status;
    std::vector<Ref<MenuButton>> buttons;
};
