/*
 * Shows the report's continue item and keeps its caption throbbing until it is pressed. PulseUp
 * and PulseDown each hand the other to PulseTo as the next step, so the loop started by OnShown
 * feeds itself. OnContinue ends it through the id that the tweens share.
 */
#include "menus/pages/level_result_page.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/level_result_screen.h"

namespace {

constexpr ItemStyle kStyle = ItemStyle::Steady(Inks(Ink::Mint, Ink::Indigo));
// The caption swings between 110 and 90 percent of its size. At 0.3 seconds each way, a full cycle
// takes 0.6.
constexpr float kLargeScale = 1.1F;
constexpr float kSmallScale = 0.9F;
constexpr float kPulseSeconds = 0.3F;
constexpr std::string_view kPulseId = "continue pulse";

}  // namespace

void LevelResultPage::BuildContinueItem() {
    SetDefaultItem(AddItem(menu_texts::kContinue, kStyle, {this, &LevelResultPage::OnContinue}));
}

void LevelResultPage::OnShown() {
    PulseUp();
    ShowAllItemObjects();
    Focus();
    HighlightFirstUsable();
}

void LevelResultPage::PulseUp() {
    PulseTo(kLargeScale, {this, &LevelResultPage::PulseDown});
}

void LevelResultPage::PulseDown() {
    PulseTo(kSmallScale, {this, &LevelResultPage::PulseUp});
}

void LevelResultPage::PulseTo(float scale, Callback next) {
    const auto pulse = [scale](const TextLabel& label) -> Tween& {
        return Tween::To(Tweened::LocalScale(label.GetGameObject()), Vec3(scale), kPulseSeconds)
            .With(Ease::Linear)
            .Id(kPulseId);
    };
    const LabelPair& labels = GetDefaultItem()->GetLabels();
    pulse(labels.text);
    // Both tweens last equally long, but only the shadow's carries the callback: with one on each,
    // every swing would start two successors.
    pulse(labels.shadow).OnComplete(std::move(next));
}

void LevelResultPage::OnContinue() {
    HideAnimated();
    MenuInputFocus::Instance().SetTarget(nullptr);
    const Ref<LevelResultScreen> screen = ScreenManager::Get<LevelResultScreen>();
    screen->StopQueue();
    Tween::KillById(kPulseId);
    // The first call fetches the stored action, the second runs it.
    screen->GetContinueAction()();
}
