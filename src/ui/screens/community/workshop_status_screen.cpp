/*
 * Shows one status line, looked up by its text key, and hides it again. A new message replaces the
 * last one, so a flow needs to clear only once, at its end.
 */
#include "ui/screens/community/workshop_status_screen.h"

#include "ui/framework/screen_manager.h"
#include "ui/widgets/label_pair.h"

void WorkshopStatusScreen::OnBuilt() {
    label = NguiTextLabel(Part("Panel/Status"));
}

void WorkshopStatusScreen::SetMessage(std::string_view key) {
    const Ref<WorkshopStatusScreen> screen = ScreenManager::Get<WorkshopStatusScreen>();
    if (!screen) return;
    screen->label.SetText(Caption(key));
    screen->ShowAnimated();
}

void WorkshopStatusScreen::ClearMessage() {
    const Ref<WorkshopStatusScreen> screen = ScreenManager::Get<WorkshopStatusScreen>();
    if (!screen) return;
    screen->label.SetText({});
    screen->HideAnimated();
}
