#pragma once

#include "menus/screens/question_over_level.h"
#include "ui/framework/screen_type.h"

/// Offers the profile that was found in the cloud.
class CloudProfileScreen final : public QuestionOverLevel {
public:
    static constexpr ScreenType kType = ScreenType::CloudProfile;

    CloudProfileScreen() : QuestionOverLevel("cloud_profile") {}

private:
    void BuildItems() override;

    /// Gives the level up, and starts the menus again with the adopted profile.
    void OnAccept();
    void OnDecline() { HideAnimated(); }
};
