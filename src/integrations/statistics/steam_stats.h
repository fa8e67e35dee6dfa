#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/workshop/workshop_types.h"
#include "session/achievements/stat_event.h"

struct SteamAchievement {
    int id = 0;
    std::string name;
    std::string description;
    bool achieved = false;
};

/// Counts the game's events over all runs for the statistics service, and unlocks that service's achievements.
/// It does nothing where the service is absent.
class SteamStats final : public Component {
public:
    static constexpr int kAchievementCount = 26;

    SteamStats();

    /// Passes the event to the one that is running, if any.
    static void Report(StatEvent event);
    /// The notice to show while the service is absent.
    static std::optional<std::string_view> WarnIfNotReady();
    static void RestorePlayMode(const SteamAchievement& achievement);

    void OnStatEvent(StatEvent event);
    void UnlockAchievement(SteamAchievement& achievement);
    void OnUserStatsReceived(AppId game, ServiceResult result);
    void OnUserStatsStored(AppId game, ServiceResult result);
    void OnAchievementStored(AppId game, std::string_view key, int progress, int maximum);

    const SteamAchievement& GetAchievement(int id) const { return achievements.at(id); }

private:
    void Awake() override;
    void Update() override;

    std::array<SteamAchievement, kAchievementCount> achievements;
    std::map<StatEvent, int> counters;
    bool statsRequested = false;
    bool statsValid = false;
    bool storeStats = false;
};
