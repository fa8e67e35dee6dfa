#pragma once

#include "menus/dialogs/chat_form_page.h"
#include "menus/dialogs/chat_options_confirm_page.h"
#include "menus/dialogs/chat_timing_page.h"

class TextInput;
class Toggle;

/// The form in which a streamer sets up audience voting. The pointer fills it in, or keys and pad do: they walk the
/// form, the two timers and the answers as one list.
class ChatOptionsDialog final : public MenuDialog {
public:
    ChatOptionsDialog();

    void Close() { HideAnimated(); }
    /// Writes the subtitle under the title again.
    void ShowSubtitle();

private:
    void Configure() override { Setup(PrefabKind::Dialog, "chat_options"); }
    void OnBuilt() override;
    void OnShown() override;
    void OnHidden() override;

    void SetTitles();
    void SetFooter();
    void BindForm();
    void LoadValues();

    ChatFormPage form;
    ChatOptionsConfirmPage answers;
    ChatTimingPage timing;
    Ref<Toggle> chatEnabled, offline, announce, panelAtTop;
    Ref<TextInput> password, name;
};
