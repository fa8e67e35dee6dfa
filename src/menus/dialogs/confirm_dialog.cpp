#include "menus/dialogs/confirm_dialog.h"

#include "platform/scene/game_object.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"

namespace {

constexpr float kAnswersDrop = 10;

}  // namespace

void ConfirmPage::BuildItems() {
    SetBackItem(AddItem(menu_texts::kCancel, item_styles::kPrompt, {this, &ConfirmPage::AnswerNo}));
    SetDefaultItem(AddItem(yesKey, item_styles::kPrompt, {this, &ConfirmPage::AnswerYes}));
    promptsPending = true;
}

void ConfirmPage::OnShown() {
    if (std::exchange(promptsPending, false)) RefreshPromptIcons();
    SetFooterIcons();
    ResetSelection();
    Focus();
}

void ConfirmPage::OnHidden() {
    MenuInputFocus::Instance().SetTarget(nullptr);
}

void ConfirmDialog::OnBuilt() {
    const Ref<GameObject> anchor = Part("Answers");
    Answers().Build(0);
    Answers().SetParent(anchor);
    if (design.lowerAnswers) {
        const Vec3 local = anchor->LocalPosition();
        anchor->SetLocalPosition({local.x, anchor->Position().y - kAnswersDrop, local.z});
    }
    LabelPair(Part("Panel/Title")).SetCaption(design.titleKey);
    LabelPair(Part("Panel/Body")).text.SetText(Caption(design.bodyKey));
}

void ConfirmDialog::OnShown() {
    Answers().ShowAnimated();
}
