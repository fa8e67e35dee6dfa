#pragma once

#include "ui/framework/menu_dialog.h"
#include "ui/framework/screen_type.h"

/// Offers the profile that was found in the cloud.
// TODO: its prefab and behaviour. Until it calls Setup it stays unbuilt, and showing it does nothing.
class CloudProfileScreen final : public MenuDialog {
public:
    static constexpr ScreenType kType = ScreenType::CloudProfile;
};
