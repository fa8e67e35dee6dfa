#pragma once

#include <deque>
#include <string>

#include "foundation/fade_group.h"
#include "platform/scene/component.h"

/// Fades in when an achievement completes, just under the HUD's top row in play and along the top edge over the
/// menus, and shows them in turn. It lasts across
/// scenes and counts frames, because many are earned just before a scene change or a pause.
class AchievementBanner final : public Component {
public:
    /// Makes the one banner and has it listen to the achievement service.
    static void SwitchOn();

private:
    void Announce(std::string_view identifier) { waiting.emplace_back(identifier); }
    void Update() override;

    std::deque<std::string> waiting;
    int frame = 0;
    FadeGroupPtr fade;
};
