#include "menus/pages/community/level_browser_page.h"

#include "foundation/scheduler.h"
#include "input/prompts/control_scheme_manager.h"
#include "menus/pages/level_select_page.h"
#include "menus/pages/play_mode_page.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "platform/widgets/row_grid.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/toggle.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/community/community_shared.h"
#include "ui/screens/community/workshop_screen.h"
#include "ui/screens/level_select_screen.h"
#include "ui/widgets/sprite_widget.h"

namespace {

constexpr int kPreviewSortingOrder = 10;
constexpr float kOpenX = 0;
constexpr float kClosedX = 650;
constexpr float kSlideSeconds = 0.25F;

LevelSelectScreen& Screen() {
    return *ScreenManager::Get<LevelSelectScreen>();
}

bool Pressed(std::initializer_list<Key> keys, PadControl control) {
    return std::ranges::any_of(keys, &Input::GetKeyDown) || Input::ActivePad().WasPressed(control);
}

/// The pad counts when it lets go, so that a held stick moves by one entry.
bool Nudged(Key arrow, PadControl dPad, PadControl stick) {
    return Input::GetKeyDown(arrow) || Input::ActivePad().WasReleased(dPad) || Input::ActivePad().WasReleased(stick);
}

/// The action key and button are those that press a page's action item elsewhere in the menus.
bool Asked(MenuPress press) {
    switch (press) {
        case MenuPress::Confirm: return Pressed({Key::Return}, PadControl::Action1);
        case MenuPress::Cancel: return Pressed({Key::Escape, Key::Backslash}, PadControl::Action2);
        case MenuPress::Action: return Pressed({Key::Q}, PadControl::Action4);
    }
    return false;
}

}  // namespace

void LevelBrowserPage::OnBuilt() {
    slider = Part("Slider");
    Bind(Part("Slider/Panel"), kPreviewSortingOrder);
    storeButton = Wire("Store", &OnSteamButton);
    toggleButton = Wire("Close", {this, &LevelBrowserPage::OnToggleButton});
    startButton = Wire("Start", &StartChosenLevel);
    HideStartButton();
    ResetListPanel();
}

void LevelBrowserPage::OnShowHook() {
    StartInputTick();
    ShowStoreButton();
    ShowHints();
    DisableTabs();
}

void LevelBrowserPage::ShowStoreButton() {
    // Without the workshop its page cannot be opened, and a button that could not open it is not offered as one.
    const bool available = WorkshopClient::IsAvailable();
    SetClickable(storeButton, available);
    storeButton->SetState(available ? ButtonLook::Normal : ButtonLook::Disabled);
}

void LevelBrowserPage::ShowHints() {
    // The tabs and the workshop's page are reached by keys and pad too, and nothing else would say how.
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    const Ref<GameObject> hints = panel->FindChild("Hints");
    hints->SetActive(prompts.ShowsGlyphs());
    SpriteWidget(hints->FindPath("Confirm/Icon")).SetSprite(prompts.GetText0());
    SpriteWidget(hints->FindPath("Back/Icon")).SetSprite(prompts.GetText1());
    SpriteWidget(hints->FindPath("Tabs/Icon")).SetSprite(prompts.GetTabsText());
    SpriteWidget(hints->FindPath("Store/Icon")).SetSprite(prompts.GetText2());
    hints->FindChild("Store")->SetActive(IsClickable(*storeButton));
    hintScheme = prompts.GetScheme();
}

void LevelBrowserPage::FollowDevice() {
    if (ControlSchemeManager::GetInstance().GetScheme() != hintScheme) ShowHints();
}

void LevelBrowserPage::OnHideHook() {
    HideStartButton();
    Close();
}

void LevelBrowserPage::Close() {
    if (!IsBuilt()) return;
    GetQueue().StopAndClear();
    StopInputTick();
    ResetListPanel();
}

void LevelBrowserPage::ResetListPanel() {
    listOpen = false;
    ClearEntries();
    toggleButton->Object().SetActive(false);
    Tween::Kill(*slider);
    slider->SetLocalPosition({kClosedX, 0, slider->LocalPosition().z});
}

void LevelBrowserPage::SlideTo(float x) {
    Tween::Kill(*slider);
    Tween::To(Tweened::LocalPosition(slider), {x, 0, slider->LocalPosition().z}, kSlideSeconds);
}

void LevelBrowserPage::ToggleList() {
    if (listOpen) {
        Screen().HideModePage();
        GetQueue().StopAndClear();
    }
    ClearEntries();
    listOpen = !listOpen;
    toggleButton->Object().SetActive(listOpen);
    SlideTo(listOpen ? kOpenX : kClosedX);
    StartInputTick();
    if (!listOpen) return Screen().GetLevelListPage().Focus();
    // The list covers the map and reads its own keys, also while it is loading or has nothing to show.
    MenuInputFocus::Instance().SetTarget(nullptr);
    ShowChooseHint(false);
    QueueOpenTab(WorkshopTab::Recent);
}

void LevelBrowserPage::StartInputTick() {
    tickStartFrame = Time::FrameCount();
    Scheduler::AddSecondaryTick({this, &LevelBrowserPage::HandleInput});
    ticking = true;
    FollowKeyReading();
}

void LevelBrowserPage::StopInputTick() {
    Scheduler::RemoveSecondaryTick({this, &LevelBrowserPage::HandleInput});
    ticking = false;
    FollowKeyReading();
}

void LevelBrowserPage::FollowKeyReading() {
    MenuInputFocus& focus = MenuInputFocus::Instance();
    ticking&& listOpen ? focus.SetKeyReader(*this) : focus.ClearKeyReader(*this);
}

bool LevelBrowserPage::IsCovered() const {
    // The play modes of a level chosen on the map lie over the list as well.
    return ScreenManager::IsOverlayVisible() || ScreenManager::Get<WorkshopScreen>()->IsVisible() ||
           Screen().GetPlayModePage().IsVisible();
}

bool LevelBrowserPage::ReadsKeys() const {
    return ticking && listOpen && !IsCovered();
}

Ref<GameObject> LevelBrowserPage::WouldPress(MenuPress press) const {
    if (!ReadsKeys()) return nullptr;
    switch (press) {
        case MenuPress::Confirm:
            if (GetSelectedEntry()) return GetSelectedEntry()->selection->Object();
            break;
        case MenuPress::Cancel: return toggleButton->Object();
        case MenuPress::Action:
            if (IsClickable(*storeButton)) return storeButton->Object();
            break;
    }
    return nullptr;
}

bool LevelBrowserPage::Reaches(const GameObject& object) const {
    return ReadsKeys() && (IsTabOrScrollStep(object) || std::ranges::any_of(GetEntries(), [&](const EntryPtr& entry) {
                               return &entry->selection->Object() == &object;
                           }));
}

void LevelBrowserPage::HandleInput() {
    FollowDevice();
    if (IsCovered() || Time::FrameCount() == tickStartFrame) return;
    if (Pressed({Key::W, Key::LeftShift, Key::RightShift}, PadControl::Action3)) ToggleList();
    if (!listOpen) return;

    if (Nudged(Key::Down, PadControl::DPadDown, PadControl::LeftStickDown)) return SelectNextEntry();
    if (Nudged(Key::Up, PadControl::DPadUp, PadControl::LeftStickUp)) return SelectPreviousEntry();
    // The tabs lie in a row, and the pad turns them with its shoulders as well.
    if (Nudged(Key::Right, PadControl::DPadRight, PadControl::LeftStickRight) || Pressed({}, PadControl::RightBumper))
        return PressNextTab(1);
    if (Nudged(Key::Left, PadControl::DPadLeft, PadControl::LeftStickLeft) || Pressed({}, PadControl::LeftBumper))
        return PressNextTab(-1);
    for (const MenuPress press : {MenuPress::Action, MenuPress::Cancel, MenuPress::Confirm}) {
        // What the prompts and the menu focus are told is what the press does.
        if (!Asked(press)) continue;
        if (const Ref<GameObject> hit = WouldPress(press)) return Press(press, hit);
    }
}

void LevelBrowserPage::Press(MenuPress press, const Ref<GameObject>& hit) {
    switch (press) {
        case MenuPress::Action: return hit->GetComponent<Button>()->Click();
        case MenuPress::Cancel: return GoBack();
        case MenuPress::Confirm:
            for (const EntryPtr& entry : GetEntries()) {
                if (&entry->selection->Object() == hit.Get()) return Choose(entry);
            }
    }
}

void LevelBrowserPage::GoBack() {
    MenuInputFocus::Instance().SkipNextFrame();
    Screen().GetLevelListPage().HighlightLastUsable();
    ToggleList();
}

void LevelBrowserPage::Choose(const EntryPtr& entry) {
    MenuInputFocus::Instance().SkipNextFrame();
    Screen().ShowModePage();
    StoreAsChosenLevel(*entry->item);
    StopInputTick();
}

void LevelBrowserPage::ShowModes() {
    if (!GetSelectedEntry()) return;
    Screen().ShowModePage();
    StopInputTick();
}

void LevelBrowserPage::Step(Scroll direction) {
    if (const int count = static_cast<int>(GetEntries().size()); entryIndex < count) {
        const int next = entryIndex + ToInt(direction);
        entryIndex = (next + count) % count;
        SelectEntry(GetEntries()[entryIndex]);
        if (next != entryIndex) scrollBar->SetValue(direction == Scroll::Down ? 0 : 1);
    }
    ScrollStep(direction);
}

float LevelBrowserPage::ScrollStepSize() const {
    // The header is one of the rows, and there is one step fewer than there are entries.
    return 1.0F / static_cast<float>(std::max(grid->RowCount() - 2, 1));
}

void LevelBrowserPage::ShowChooseHint(bool shown) {
    panel->FindPath("Hints/Confirm")->SetActive(shown);
}

void LevelBrowserPage::OnTabBuilt() {
    // Confirm chooses the selected level: with none listed it does nothing, and the pad's hint must not offer it.
    ShowChooseHint(!GetEntries().empty());
    if (GetEntries().empty()) return;
    SelectEntry(GetEntries().front());
    entryIndex = 0;
    Screen().GetLevelListPage().UnhighlightAll();
    Screen().GetPlayModePage().UnhighlightAll();
    MenuInputFocus::Instance().SetTarget(nullptr);
}

void LevelBrowserPage::OnEntryClicked(const EntryPtr& entry) {
    Screen().GetLevelListPage().UnhighlightAll();
    ClearSelection();
    DeselectOtherEntries(*entry);
    entryIndex = static_cast<int>(std::ranges::find(GetEntries(), entry) - GetEntries().begin());
    if (entry->selection->IsOn()) {
        ShowEntryDetails(entry);
        // Also for a level without a description, which a click could not start otherwise.
        GetQueue().Enqueue({this, &LevelBrowserPage::ShowModes});
    } else {
        Screen().HideModePage();
    }
    StoreAsChosenLevel(*entry->item);
    if (const LevelRecord* record = SaveManager::Instance().GetProfile().FindRecord(entry->item->GetLevelId())) {
        Screen().ShowLevelStats(record->GetBestScore(), record->GetBestTime());
    }
}

void LevelBrowserPage::SetChoosingMode(bool choosing) {
    if (!IsBuilt()) return;
    startButton->Object().SetActive(choosing);
    panel->FindPath("Preview/Holder")->SetActive(!choosing);
}

void LevelBrowserPage::StartChosenLevel() {
    Screen().GetPlayModePage().Play();
}

void LevelBrowserPage::OnSteamButton() {
    // Without the service the page cannot be asked for, and the press comes to nothing.
    if (!WorkshopClient::IsAvailable()) {
        Log::Error("The workshop is not available, so its page cannot be opened");
        return;
    }
    WorkshopClient::OpenWorkshopPage();
}
