#pragma once

#include "platform/widgets/gui_panel.h"

class SteamStats;

/// Logs whether the workshop and statistics service is there, and if so finds the scene's statistics.
class SteamProbe final : public Component {
public:
    const Ref<SteamStats>& GetStats() const { return stats; }

private:
    void Start() override;

    Ref<SteamStats> stats;
};

/// Says on screen when the scene's statistics have no service to go to.
class StatsNoticePanel final : public GuiPanel {
    void Awake() override;
    void OnGui() override;

    Ref<SteamStats> target;
};
