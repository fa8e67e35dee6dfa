#pragma once

#include "ui/framework/menu_page.h"
#include "ui/framework/screen_type.h"

/// Offers the profile that was found in the cloud. It lies over the level, and only answers to touch.
class CloudProfileScreen final : public MenuPage {
public:
    static constexpr ScreenType kType = ScreenType::CloudProfile;

    CloudProfileScreen() : MenuPage("cloud_profile") {}

private:
    void BuildItems() override;

    /// Gives the level up, and starts the menus again with the adopted profile.
    void OnAccept();
    void OnDecline() { HideAnimated(); }
};
