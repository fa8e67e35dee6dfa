#include "menus/dialogs/input_hint_dialog.h"

#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/widgets/label_pair.h"

namespace {

constexpr int kDepth = 50;
const TextKey kConfirmText{"menu.select"};
const TextKey kExtraText{"menu.move"};

}  // namespace

InputHintDialog::InputHintDialog(Rows shownRows) : MenuDialog(kDepth), shownRows(shownRows) {}

void InputHintDialog::Configure() {
    Setup(PrefabKind::Dialog, "input_hints");
}

void InputHintDialog::BuildUnder(const MenuScreen& owner) {
    Build(0);
    SetParent(owner.GetRoot());
}

void InputHintDialog::OnBuilt() {
    confirm = BindRow("Confirm", Caption(kConfirmText), shownRows.confirm);
    back = BindRow("Back", Caption(menu_texts::kBack), shownRows.back);
    extra = BindRow("Extra", LocalizedText::Get(kExtraText), shownRows.extra);
    RefreshIcons();
    // The screen that owns it refreshes it as it comes in, but a pad taken up later, or put down, would leave it
    // naming the other device.
    Scheduler::AddMenuTick({this, &InputHintDialog::FollowDevice});
}

InputHintDialog::Row InputHintDialog::BindRow(std::string_view name, std::string_view text, bool shown) const {
    const Ref<GameObject> object = Part(name);
    Row row{SpriteWidget(object->FindChild(menu_names::kIcon)), TextLabel(object->FindChild(names::kText))};
    row.icon.SetVisible(shown);
    row.label.SetText(text);
    row.label.SetActive(shown);
    return row;
}

void InputHintDialog::RefreshIcons() {
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    confirm.icon.SetSprite(prompts.GetText0());
    back.icon.SetSprite(prompts.GetText1());
    extra.icon.SetSprite(prompts.GetText3());
    scheme = prompts.GetScheme();
}

void InputHintDialog::FollowDevice() {
    if (!IsVisible()) return;
    bool stale = ControlSchemeManager::GetInstance().GetScheme() != scheme;
    if (shownRows.confirm) {
        const bool offered = !MenuInputFocus::Instance().ConfirmIsIdle();
        confirm.icon.SetVisible(offered);
        confirm.label.SetActive(offered);
    }
    if (stale) RefreshIcons();
}
