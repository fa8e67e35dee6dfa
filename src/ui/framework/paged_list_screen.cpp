/*
 * Builds the row overlay in two steps once its prefab has loaded: LayOutRow spaces the seven
 * entries, then OnBuilt wires the first four as buttons. The back button closes the overlay, while
 * the other three only log their key.
 */
#include "ui/framework/paged_list_screen.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_names.h"

namespace {

constexpr int kEntryCount = 7;
constexpr std::string_view kRow = "Row";
const TextKey kPrevious{"menu.previous"};
const TextKey kNext{"menu.next"};

std::string EntryPath(int index) {
    return fmt::format("{}/{}{}", kRow, menu_names::kItemPrefix, index);
}

void SetLocalX(GameObject& object, int x) {
    object.SetLocalPosition({static_cast<float>(x), object.LocalPosition().y, object.LocalPosition().z});
}

}  // namespace

void PagedListScreen::Configure() {
    Log::Info("Paged list: configure");
    Setup(PrefabKind::Overlay, "paged_list");
}

void PagedListScreen::OnBuilt() {
    Log::Info("Paged list: build");
    // The hook also runs without a root, where Part would throw.
    if (!IsBuilt()) return;
    LayOutRow();
    const std::array<std::string_view, 4> keys{kPrevious, kNext, menu_texts::kContinue, menu_texts::kBack};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The key is captured by value, since the keys array is gone by the time a button is
        // pressed.
        const Callback logPress = [key = keys[i]] { Log::Info("Paged list: {}", key); };
        const bool closes = keys[i] == menu_texts::kBack;
        buttons[i].Init(Part(EntryPath(static_cast<int>(i))),
                        closes ? Callback{this, &PagedListScreen::Close} : logPress);
        buttons[i].SetCaption(Caption(keys[i]));
        buttons[i].SetStyle(item_styles::kStandard);
    }
}

void PagedListScreen::LayOutRow() {
    // The gap between the first two entries sets the spacing for all. A gap of 99.2 rounds up to
    // 100, which puts the entries at 0 to 600 and the row itself at -350, half of 7 * 100.
    const int spacing = CeilToInt(std::abs(Part(EntryPath(1))->Position().x - Part(EntryPath(0))->Position().x));
    for (int index = 0; index < kEntryCount; ++index) SetLocalX(*Part(EntryPath(index)), spacing * index);
    SetLocalX(*Part(kRow), -CeilToInt(static_cast<float>(kEntryCount * spacing) / 2));
}

void PagedListScreen::Close() {
    Log::Info("Paged list: close");
    HideAnimated();
}
