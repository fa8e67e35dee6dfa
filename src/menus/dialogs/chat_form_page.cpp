/*
 * Lets keys and pad walk the chat form by giving each widget a menu item, and joins each text
 * input to its item in a Field. While the page is shown, two ticks run: ReadTab handles Tab and
 * ends typing that the highlight has left, and FollowDevice keeps the hints in step with the
 * device.
 */
#include "menus/dialogs/chat_form_page.h"

#include "foundation/localized_text.h"
#include "foundation/scheduler.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_input.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/widgets/text_label.h"

namespace {

/// The form's widgets in the order that keys walk them: the left column, then the right.
constexpr std::string_view kWidgets[] = {"ChatEnabled", "Name",       "Password", "Offline",
                                         "Announce",    "PanelAtTop", "Link"};
constexpr std::string_view kFocus = "Focus";
constexpr std::string_view kHint = "Label";
const TextKey kKeysHint{"chat.click_to_type"};
const TextKey kPadHint{"chat.type_on_keyboard"};

// Keys pressed while a field is edited are captured for it, so Shift is then looked up among the
// captured keys.
bool ShiftHeld(bool typing) {
    if (!typing) return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    const InputState& state = Service<InputState>();
    return state.CapturedKeyHeld(Key::LeftShift) || state.CapturedKeyHeld(Key::RightShift);
}

}  // namespace

std::vector<Ref<GameObject>> ChatFormPage::FindItemObjects() const {
    std::vector<Ref<GameObject>> found;
    // Walks the same list as BuildItems, so that an item and its frame share an index.
    for (const std::string_view name : kWidgets) found.push_back(Widget(name)->FindChild(kFocus));
    return found;
}

Ref<GameObject> ChatFormPage::Widget(std::string_view name) const {
    return Part(menu_names::kList)->FindChild(menu_names::kItems)->FindChild(name);
}

void ChatFormPage::BuildItems() {
    for (const std::string_view name : kWidgets) {
        const Ref<GameObject> widget = Widget(name);
        if (const Ref<TextInput> input = widget->GetComponent<TextInput>()) {
            fields.push_back({input, AddItem({this, [this, input] { ToggleTyping(input); }})});
        } else {
            AddItem({this, [button = widget->GetComponent<Button>()] { button->Click(); }});
        }
    }
}

void ChatFormPage::OnShown() {
    ShowAllItemObjects();
    FollowDevice();
    Scheduler::AddMenuTick({this, &ChatFormPage::ReadTab});
    Scheduler::AddMenuTick({this, &ChatFormPage::FollowDevice});
}

void ChatFormPage::OnHidden() {
    Scheduler::RemoveMenuTick({this, &ChatFormPage::ReadTab});
    Scheduler::RemoveMenuTick({this, &ChatFormPage::FollowDevice});
    UnhighlightAll();
    typing = nullptr;
}

void ChatFormPage::ToggleTyping(const Ref<TextInput>& input) {
    // The press that opened the field is not heard by it again in that frame, so this is a later one.
    if (input->IsEditing()) return input->SetEditing(false);
    input->SetEditing(true);
    typing = input;
}

void ChatFormPage::FollowDevice() {
    const InputScheme scheme = ControlSchemeManager::GetInstance().GetScheme();
    // hintsFor is empty at first, so the first call writes the hints; later ticks do so only when
    // the device changes.
    if (hintsFor == scheme) return;
    hintsFor = scheme;
    const std::string hint = LocalizedText::Get(scheme == InputScheme::Gamepad ? kPadHint : kKeysHint);
    for (const Field& field : fields) TextLabel(field.input->Object().FindChild(kHint)).SetText(hint);
}

void ChatFormPage::ReadTab() {
    const auto editing = std::ranges::find_if(fields, [](const Field& field) { return field.input->IsEditing(); });
    if (editing != fields.end() && Service<InputState>().CapturedKeyWentDown(Key::Tab)) {
        // On from the field being typed in, even where the pointer chose it.
        editing->input->SetEditing(false);
        Focus();
        // SelectNext and SelectPrevious start from the highlighted item, so the edited field's
        // item is highlighted first. From index 2, Tab leads on to 3 and Shift with Tab back to 1.
        HighlightItem(static_cast<int>(std::ranges::find(GetItems(), editing->item.Get()) - GetItems().begin()));
        ShiftHeld(true) ? SelectPrevious() : SelectNext();
    } else if (editing == fields.end() && Input::GetKeyDown(Key::Tab) && MenuInputFocus::Instance().HasTarget()) {
        ShiftHeld(false) ? MenuInputFocus::Instance().PagePrevious() : MenuInputFocus::Instance().PageNext();
    }
    // A pad that moves on from the field leaves it, as a click elsewhere would.
    for (const Field& field : fields) {
        // Comparing with typing spares a field that the pointer opened, whose item need not be
        // highlighted.
        if (field.input == typing && field.input->IsEditing() && !field.item->IsHighlighted())
            typing->SetEditing(false);
    }
    // Typing may also have ended elsewhere. Forgetting the field keeps this tick from closing it
    // when the pointer opens it later.
    if (typing && !typing->IsEditing()) typing = nullptr;
}
