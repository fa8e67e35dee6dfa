/*
 * Shows the running combo count and, when a new combo begins, the count that the last one reached.
 * ShowCombo stamps the frame, and a repeating check hides both panels once 200 frames have gone by
 * without another call. Init has to find the panels first, and HideCombo ends it all by destroying
 * them.
 */
#include "ui/hud/level_hud.h"

#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "platform/assets/content_name.h"
#include "platform/core/time.h"
#include "ui/hud/hud_names.h"
#include "ui/widgets/label_pair.h"

namespace {

const TextKey kComboTitle{"hud.combo"};
constexpr std::string_view kComboPanel = "Combo";
constexpr std::string_view kPreviousPanel = "Previous";
constexpr float kCheckSeconds = 1;
constexpr int kShownFrames = 200;

void ShowCount(const Ref<GameObject>& pair, int count) {
    LabelPair(pair).SetText(std::to_string(count) + "×");
}

}  // namespace

void LevelHud::Init(const Ref<GameObject>& hudRoot) {
    comboRoot = hudRoot->FindChild(kComboPanel);
    comboRoot->SetActive(false);
    previousPanel = comboRoot->FindChild(kPreviousPanel);
    GameObjectUtil::SetActive(previousPanel, false);
    LabelPair(comboRoot->FindChild(hud_names::kTitle)).SetText(Caption(kComboTitle) + "!");
}

void LevelHud::ShowCombo(int count) {
    if (!comboRoot) return;
    Scheduler::AddTick({this, &LevelHud::CheckHide}, kCheckSeconds);
    // A count that has not grown means a new combo. After 5, a call with 2 shows 5 as the previous
    // count and 1 as the current one.
    if (lastShown >= count) {
        // Must come before lastShown is overwritten, since it shows that value.
        ShowPrevious();
        count = 1;
    }
    lastShown = count;
    ShowCount(comboRoot->FindChild(hud_names::kValue), count);
    comboRoot->SetActive(true);
    shownAtFrame = Time::FrameCount();
}

void LevelHud::HidePanels() {
    if (!comboRoot || !previousPanel) return;
    comboRoot->SetActive(false);
    previousPanel->SetActive(false);
}

void LevelHud::HideCombo() {
    GameObjectUtil::Destroy(std::exchange(comboRoot, nullptr));
    Scheduler::RemoveTick({this, &LevelHud::CheckHide});
}

void LevelHud::ShowPrevious() {
    previousPanel->SetActive(true);
    ShowCount(previousPanel, lastShown);
}

void LevelHud::CheckHide() {
    // Looked at once a second, so the panels can stay a little longer than 200 frames.
    if (Time::FrameCount() - shownAtFrame < kShownFrames) return;
    shownAtFrame = Time::FrameCount();
    HidePanels();
}
