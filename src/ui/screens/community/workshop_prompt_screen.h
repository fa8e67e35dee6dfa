#pragma once

#include "foundation/action_queue.h"
#include "integrations/workshop/workshop_item.h"
#include "ui/framework/menu_dialog.h"
#include "ui/screens/community/preview_picture.h"
#include "ui/widgets/ngui_text_label.h"

class WorkshopPromptPage;

/// A community level's title and picture above two buttons, on the prefab community/prompt. Cancel presses the first
/// of them, and confirm the second.
class WorkshopPromptScreen : public MenuDialog {
public:
    /// Shows the screen for the current community level.
    virtual void Open() = 0;
    void Open(const std::any& /*argument*/) final { Open(); }
    /// Empties and hides it.
    void Clear();

protected:
    /// Whether a button shows its keyboard prompt while no pad is in use; its pad prompt shows with a pad either way.
    enum class KeyPrompts { Shown, Hidden };

    explicit WorkshopPromptScreen(KeyPrompts keyPrompts) : keyPrompts(keyPrompts) {}

    void Bind(WorkshopPromptPage& promptPage, const Callback& first, const Callback& second);
    /// Without an item there are only the buttons.
    void Present(WorkshopItemPtr shown);
    /// Hides it, and keeps the item.
    void Dismiss();
    /// Takes the input from its page, then empties and hides it.
    void Close();

    ActionQueue queue;
    WorkshopItemPtr item;

private:
    void OnHidden() override { Clear(); }
    void UpdatePadPrompts();

    KeyPrompts keyPrompts;
    Ref<WorkshopPromptPage> page;
    NguiTextLabel title;
    PreviewPicture preview;
};
