/*
 * Lets community screens block a button's clicks through its collider, ask whether it is blocked,
 * and record a level as chosen.
 */
#include "ui/screens/community/community_shared.h"

#include "integrations/workshop/workshop_item.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/button.h"
#include "session/profile/save_manager.h"

void SetClickable(const Ref<Button>& button, bool clickable) {
    if (button) button->Object().GetComponent<Collider>()->SetEnabled(clickable);
}

bool IsClickable(const Button& button) {
    return button.Object().GetComponent<Collider>()->Enabled();
}

// The profile is changed before the save, so that what gets written already names the new level.
void StoreAsChosenLevel(const WorkshopItem& item) {
    SaveManager::Instance().GetProfile().SetLevel(item.GetLevelId());
    SaveManager::Instance().Save(SaveMode::Upload);
}
