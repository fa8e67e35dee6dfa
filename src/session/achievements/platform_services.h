#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/action_queue.h"
#include "platform/core/ref.h"
#include "session/achievements/stat_event.h"
#include "session/play_mode.h"

struct AchievementProgress;

/// Connects achievements to the achievement service, and keeps the flags of the play modes that they unlock.
/// This base reports nothing.
class PlatformServices : public Tracked {
public:
    virtual ~PlatformServices() = default;

    static void SetPlayModeFlag(PlayMode mode);
    static bool IsPlayModeFlagSet(PlayMode mode);
    /// The play mode that an achievement unlocks, if any.
    static std::optional<PlayMode> GetUnlockedMode(AchievementId id);
    static double GetStepTotal(AchievementId id);
    /// As a percentage.
    static double GetStoredProgress(std::string_view identifier);
    static bool IsAchievementCompleted(std::string_view identifier);
    bool IsPlayModeAchievementCompleted(PlayMode mode) const;

    virtual void Start() { RestorePlayModes(); }
    virtual void ReportProgress(AchievementId /*id*/, double /*percent*/) {}
    virtual void ReportSteps(AchievementId /*id*/, int /*steps*/) {}

    /// Empty until the player is authenticated.
    std::string_view GetIdentifier(AchievementId id) const;
    std::string_view GetPlayModeIdentifier(PlayMode mode) const;

protected:
    virtual void OnAuthenticated() {}
    /// Sets the flag of each play mode whose achievement the service holds as completed.
    void RestorePlayModes();

    std::map<AchievementId, std::string_view> identifiers;

private:
    void RestorePlayMode(const AchievementProgress& entry) const;

    ActionQueue startQueue;
};

/// The services of a player who signs in to the achievement service.
class GameCenterServices final : public PlatformServices {
public:
    void Start() override;
    void ReportProgress(AchievementId id, double percent) override;
    void ReportSteps(AchievementId id, int steps) override;

private:
    void OnAuthenticated() override;

    bool authenticationStarted = false;
};
