/*
 * Builds the touch edition's recording options, two cycling rows and a row to leave by. The
 * microphone row follows the record button's preference, read anew on each showing.
 */
#include "menus/pages/options/mobile_game_options_page.h"

#include "foundation/game_settings.h"
#include "menus/popups/switch_popups.h"
#include "ui/framework/menu_names.h"

namespace {

const TextKey kTitle{"options.game"};
const TextKey kRecordButton{"options.record_button"};
const TextKey kMicrophone{"options.microphone"};

}  // namespace

void MobileGameOptionsPage::BuildItems() {
    const ItemStyle& style = item_styles::kTouch;
    SetCaption(kTitle);
    AddCyclingOption<TouchItemPopup>(kRecordButton, style);
    AddCyclingOption<RecordingOptionPopup>(kMicrophone, style);
    // Has to come right after the microphone row is added, while that is still the last item.
    microphoneItem = GetItems().back();
    AddPulsingItem(menu_texts::kBack, style, {this, &MobileGameOptionsPage::CloseAndGoBack});
}

void MobileGameOptionsPage::OnShown() {
    Focus();
    ShowAllItemObjects();
    CloseAllPopups();
    // Comes after ShowAllItemObjects, so that a microphone row meant to be hidden is not shown
    // again.
    SetRecordingItemVisible(OptionPrefs::GetTouchItemVisible());
}

void MobileGameOptionsPage::SetRecordingItemVisible(bool visible) {
    microphoneItem->SetVisible(visible);
    microphoneItem->SetShown(visible);
}
