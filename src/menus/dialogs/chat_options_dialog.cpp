#include "menus/dialogs/chat_options_dialog.h"

#include <fmt/core.h>

#include "foundation/game_settings.h"
#include "menus/dialogs/chat_settings_form.h"
#include "platform/assets/content_name.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/widgets/label_pair.h"
#include "ui/widgets/text_label.h"

namespace {

constexpr int kDepth = 50;
constexpr float kPagesDrop = 10;
const TextKey kTitle{"options.chat"};
const TextKey kSubtitle{"chat.subtitle"};
const TextKey kFooter{"chat.footer"};

/// From here on the staged value is whatever the widget says.
template <class Widget, class Setter>
Ref<Widget> Staging(const Ref<GameObject>& object, Setter stage) {
    const Ref<Widget> widget = object->GetComponent<Widget>();
    widget->onChanged.Add(stage);
    return widget;
}

}  // namespace

ChatOptionsDialog::ChatOptionsDialog() : MenuDialog(kDepth) {}

void ChatOptionsDialog::OnBuilt() {
    answers.Build(0);
    answers.SetParent(Part("Answers"));
    timing.Build(0);
    timing.SetParent(Part("Timing"));
    form.Build(0);
    form.SetParent(Part("Form"));
    form.LeadOnTo(timing);
    timing.LeadOnTo(answers);
    // The pages lie apart, so each has a holder of its own; both come down a little from where they are drawn.
    for (const std::string_view holderName : {"Answers", "Timing"}) {
        const Ref<GameObject> holder = Part(holderName);
        const Vec3 local = holder->LocalPosition();
        holder->SetLocalPosition({local.x, holder->Position().y - kPagesDrop, local.z});
    }
    SetTitles();
    SetFooter();
    BindForm();
}

void ChatOptionsDialog::SetTitles() {
    LabelPair(Part("Title")).SetCaption(kTitle);
}

void ChatOptionsDialog::SetFooter() {
    TextLabel(Part("Footer")).SetText(Caption(kFooter));
}

void ChatOptionsDialog::ShowSubtitle() {
    TextLabel(Part("Subtitle")).SetText(Caption(kSubtitle));
}

void ChatOptionsDialog::BindForm() {
    const auto widget = [this](std::string_view name) {
        return Part(fmt::format("Form/chat_form/List/Items/{}", name));
    };
    chatEnabled = Staging<Toggle>(widget("ChatEnabled"), &ChatSettingsForm::SetChatEnabled);
    offline = Staging<Toggle>(widget("Offline"), &ChatSettingsForm::SetOption2);
    announce = Staging<Toggle>(widget("Announce"), &ChatSettingsForm::SetOption3);
    panelAtTop = Staging<Toggle>(widget("PanelAtTop"), &ChatSettingsForm::SetOption4);
    password = Staging<TextInput>(widget("Password"), &ChatSettingsForm::SetText1);
    name = Staging<TextInput>(widget("Name"), &ChatSettingsForm::SetText2);
    widget("Link")->GetComponent<Button>()->onClick.Add(&ChatSettingsForm::OpenLink);
}

void ChatOptionsDialog::OnShown() {
    answers.ShowAnimated();
    timing.ShowAnimated();
    form.ShowAnimated();
    LoadValues();
    // Nothing is lit, so that confirm saves and cancel cancels, as the answers' prompts say; the first move of keys
    // or pad lights the top of the form.
    form.StartFromTop();
    form.Focus();
}

void ChatOptionsDialog::OnHidden() {
    answers.HideAnimated();
    timing.HideAnimated();
    form.HideAnimated();
    ScreenManager::Get<MainMenuScreen>()->GetOptionsHub().Focus();
}

void ChatOptionsDialog::LoadValues() {
    // A widget that already shows the value reports no change, and what is staged may be older than the widget.
    const auto loadFlag = [](Toggle& toggle, bool on) {
        toggle.SetOn(on);
        toggle.onChanged(on);
    };
    const auto loadText = [](TextInput& input, std::string_view text) {
        input.SetText(text);
        input.onChanged(text);
    };
    const GameSettings& settings = GameSettings::GetInstance();
    loadFlag(*chatEnabled, settings.GetChatEnabled());
    loadFlag(*offline, settings.GetChatOption2());
    loadText(*password, settings.GetChatText1());
    loadText(*name, settings.GetChatText2());
    loadFlag(*panelAtTop, settings.GetChatOption4());
    loadFlag(*announce, settings.GetChatOption3());
}
