#include "menus/screens/cloud_profile_screen.h"

#include "platform/assets/content_name.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"

namespace {

const TextKey kAccept{"cloud.accept"};
const TextKey kDecline{"cloud.decline"};
const TextKey kQuestion{"cloud.question"};

}  // namespace

void CloudProfileScreen::BuildItems() {
    AddItem(kAccept, item_styles::kPrompt, {this, &CloudProfileScreen::OnAccept});
    LabelPair message(GetRoot());
    message.SetColors(ColorOf(Ink::Steel), ColorOf(Ink::Navy));
    message.SetText(Caption(kQuestion) + "?");
    AddItem(kDecline, item_styles::kPrompt, {this, &CloudProfileScreen::OnDecline});
}

void CloudProfileScreen::OnAccept() {
    SaveManager::Instance().AdoptCloudProfile();
    SaveManager::Instance().Save(SaveMode::Upload);
    HideAnimated();
    LevelSession::Instance().LeaveToMenu();
}
