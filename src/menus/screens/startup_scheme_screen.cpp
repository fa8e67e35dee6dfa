#include "menus/screens/startup_scheme_screen.h"

#include "input/touch/control_scheme_prefs.h"
#include "session/profile/cloud_save.h"

void StartupSchemeScreen::BuildItems() {
    AddItem(NameOf(ControlScheme::TapToMove), item_styles::kPrompt, {this, &StartupSchemeScreen::OnFirstScheme});
    AddItem(NameOf(ControlScheme::VirtualStick), item_styles::kPrompt, {this, &StartupSchemeScreen::OnSecondScheme});
}

void StartupSchemeScreen::Choose(ControlScheme scheme) {
    ControlSchemePrefs::SetSchemeByName(NameOf(scheme));
    CloudSave::Instance().Fetch();
    HideAnimated();
}
