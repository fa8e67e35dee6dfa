#pragma once

#include "platform/assets/content_name.h"
#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"
#include "ui/widgets/ngui_text_label.h"

namespace status_texts {

inline const TextKey kSubscribing{"workshop.subscribing"};
inline const TextKey kStarting{"levels.starting"};
inline const TextKey kUnsubscribing{"workshop.unsubscribing"};

}  // namespace status_texts

/// One line that says what the workshop is busy with.
class WorkshopStatusScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::WorkshopStatus;

    /// Both act on the menu scene's screen, and do nothing in another scene.
    static void SetMessage(std::string_view key);
    static void ClearMessage();

private:
    void Configure() override { Setup(PrefabKind::Screen, "workshop_status"); }
    void OnBuilt() override;

    NguiTextLabel label;
};
