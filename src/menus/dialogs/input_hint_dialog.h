#pragma once

#include "input/prompts/control_scheme_manager.h"
#include "ui/framework/menu_dialog.h"
#include "ui/widgets/sprite_widget.h"
#include "ui/widgets/text_label.h"

/// The legend of keys or buttons along the bottom of a screen. It takes no input. While it shows it follows the device
/// in use, and offers confirm only where confirm does something.
class InputHintDialog final : public MenuDialog {
public:
    struct Rows {
        bool back = false;
        bool confirm = false;
        bool extra = false;
    };

    explicit InputHintDialog(Rows shownRows);

    /// Builds it as a child of the screen's root, so that it goes when the screen does.
    void BuildUnder(const MenuScreen& owner);
    /// Follows the active control scheme.
    void RefreshIcons();
    void SetConfirmText(std::string_view text) { confirm.label.SetText(text); }
    void SetExtraText(std::string_view text) { extra.label.SetText(text); }

private:
    struct Row {
        SpriteWidget icon;
        TextLabel label;
    };

    void Configure() override;
    void OnBuilt() override;
    void OnShown() override {}
    void OnHidden() override {}

    Row BindRow(std::string_view name, std::string_view text, bool shown) const;
    void FollowDevice();

    Rows shownRows;
    Row confirm;
    Row back;
    Row extra;
    InputScheme scheme = InputScheme::Keyboard;
};
