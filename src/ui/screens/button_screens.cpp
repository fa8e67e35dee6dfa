/*
 * Builds a message box and a six-button panel from prefabs and ties their buttons to
 * MenuButtonRegistry. The message box registers its button once, when it is built, and gives it up
 * in Dispose. The panel registers its buttons at each showing and gives them up at each hiding.
 * Both destructors repeat that clean-up, so the methods behind it empty their fields as they go.
 */
#include "ui/screens/button_screens.h"

#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "integrations/developer/debug_log.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/widgets/menu_button_registry.h"

namespace {

constexpr int kPanelDepth = 560;

const TextKey kOk{"buttons.ok"};
const TextKey kPrevious{"buttons.previous"};
const TextKey kNext{"buttons.next"};

}  // namespace

void MessageBoxScreen::Configure() {
    Setup(PrefabKind::Dialog, "message_box");
}

void MessageBoxScreen::Init(int depth) {
    Build(0);
    SetParent(ScreenManager::GetRoot());
    SetDepth(depth);
}

void MessageBoxScreen::OnBuilt() {
    backdrop = Part("Backdrop");
    frame = Part("Frame");
    buttonObject = Part("Frame/Button");
    messageObject = Part("Message");
    message = TextLabel(Part("Message/Text"));
    button = MenuButtonRegistry::Create(buttonObject, {this, &MessageBoxScreen::OnButton});
    button->SetLabel(LocalizedText::GetUpper(kOk));
}

void MessageBoxScreen::Dispose() {
    // The exchange nulls the field first, so the destructor cannot unregister the same button
    // again after an explicit Dispose.
    MenuButtonRegistry::Unregister(std::exchange(button, nullptr));
    message.Release();
}

void MessageBoxScreen::SetMessageParts(MessageParts shown) {
    GameObjectUtil::SetActive(messageObject, shown.object);
    message.SetActive(shown.label);
}

void MessageBoxScreen::SetButtonParts(ButtonParts shown) {
    GameObjectUtil::SetActive(frame, shown.frame);
    GameObjectUtil::SetActive(buttonObject, shown.button);
}

void MessageBoxScreen::ShowWithBackdrop(bool backdropShown) {
    // Has to name the base class: the override below calls this method, and a plain call would go
    // round without end.
    MenuScreen::ShowAnimated();
    GameObjectUtil::SetActive(backdrop, backdropShown);
}

void MessageBoxScreen::ShowAnimated() {
    ShowWithBackdrop(true);
}

// The callback with an argument wins over the plain one and stays set for later presses. The plain
// one is used up by its first press, after which the button goes back a screen unless a new one
// has been set.
void MessageBoxScreen::OnButton(const std::any& argument) {
    if (onCloseWithArgument) {
        onCloseWithArgument(argument);
    } else if (onClose) {
        // The field is emptied before the call, so a callback that sets its own successor does not
        // have it wiped afterwards.
        std::exchange(onClose, nullptr)();
    } else {
        ScreenManager::Back(Transition::Animated);
    }
}

ButtonPanelDialog::ButtonPanelDialog() : MenuDialog(kPanelDepth) {}

void ButtonPanelDialog::Configure() {
    Setup(PrefabKind::Dialog, "button_panel");
}

void ButtonPanelDialog::OnBuilt() {
    title = TextLabel(Part(menu_names::kTitle));
    pageNumber = TextLabel(Part("PageNumber"));
    status = TextLabel(Part("Status"));
}

void ButtonPanelDialog::Show() {
    // Names the base class because this class's OnShown leads straight back here.
    MenuDialog::OnShown();
    // Returns a copy of the Ref and not a reference into the vector, which may move its elements
    // as it grows.
    const auto add = [this](std::string_view name) {
        return buttons.emplace_back(MenuButtonRegistry::Create(Part(name), nullptr));
    };
    add("Previous")->SetLabel(LocalizedText::GetUpper(kPrevious));
    add("Confirm")->SetLabel(LocalizedText::GetUpper(kOk));
    add("Next")->SetLabel(LocalizedText::GetUpper(kNext));
    add("Close");
    add("Up")->SetVisible(false);
    add("Down")->SetVisible(false);
    status.SetText({});
    OnShownExtra();
}

void ButtonPanelDialog::Hide() {
    MenuDialog::OnHidden();
    RemoveButtons();
    // Rows put into the list do not outlive a hiding, so whoever fills it has to do so again after
    // the next Show.
    GameObjectUtil::DestroyChildren(Part(menu_names::kList));
}

void ButtonPanelDialog::RemoveButtons() {
    // The vector is emptied before the loop starts, so the destructor finds nothing left to
    // unregister after a Hide.
    for (const Ref<MenuButton>& button : std::exchange(buttons, {})) MenuButtonRegistry::Unregister(button);
}

void ButtonPanelDialog::LogFixedText() {
    DebugLog::Log("Button panel");
}
