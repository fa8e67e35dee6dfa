/*
 * Adds the banner, caption and pause menu components; HUD types go through RegisterHud.
 */
#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"
#include "ui/screens/letter_banner.h"
#include "ui/screens/pause_menu.h"
#include "ui/widgets/localized_caption.h"

void RegisterUi(ComponentRegistry& components) {
    components.Add<LetterBanner, LocalizedCaption, PauseMenu>();
}
