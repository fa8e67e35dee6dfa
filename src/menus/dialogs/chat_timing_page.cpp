#include "menus/dialogs/chat_timing_page.h"

#include "foundation/game_settings.h"
#include "menus/popups/popup_list.h"
#include "platform/assets/content_name.h"

namespace {

const TextKey kVoteTime{"chat.vote_time"};
const TextKey kResultTime{"chat.result_time"};

template <auto format, auto parse>
class ChatTimePopup final : public PopupList {
public:
    explicit ChatTimePopup(const Ref<GameObject>& root) : PopupList(root, Arrows::Stop) {
        Start({"00:15", "00:30", "01:00", "02:00", "05:00"});
        ShowText(Stored());
    }

    void Load() override { Select(Stored()); }

private:
    static std::string Stored() { return (GameSettings::GetInstance().*format)(); }

    void Apply() override {
        (GameSettings::GetInstance().*parse)(GetSelectedOption());
        GameSettings::GetInstance().SaveFromMenu();
    }
};

using ChatTimePopupA = ChatTimePopup<&GameSettings::FormatPairA, &GameSettings::ParsePairA>;
using ChatTimePopupB = ChatTimePopup<&GameSettings::FormatPairB, &GameSettings::ParsePairB>;

}  // namespace

void ChatTimingPage::BuildItems() {
    AddOption<ChatTimePopupA>(kVoteTime, item_styles::kStandard);
    AddOption<ChatTimePopupB>(kResultTime, item_styles::kStandard);
}
