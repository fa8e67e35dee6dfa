#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"

struct AchievementProgress {
    std::string identifier;
    double percent = 0;
    bool completed = false;
};

/// Where a player's achievements are kept.
class AchievementService {
public:
    using List = std::vector<AchievementProgress>;

    virtual ~AchievementService() = default;

    virtual bool IsReachable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Delegate<void(bool success)> onDone) = 0;
    virtual void LoadAchievements(Delegate<void(const List&)> onLoaded) = 0;
    /// Progress never goes back.
    virtual void ReportProgress(std::string_view identifier, double percent) = 0;

    /// Raised once for each achievement, when it reaches 100 percent.
    Event<std::string_view> completed;
};

/// Keeps achievements in a file of the data folder, and answers before each call returns. A completion is written at
/// once; mere progress, which comes with every strike, waits for the end of the scene.
class LocalAchievementService final : public AchievementService, public Tracked {
public:
    static constexpr std::string_view kFileName = "achievements.txt";

    bool IsReachable() const override { return true; }
    bool IsAuthenticated() const override { return authenticated; }
    /// Fails when the file is there but cannot be read, so that it is not replaced by an empty one.
    void Authenticate(Delegate<void(bool success)> onDone) override;
    void LoadAchievements(Delegate<void(const List&)> onLoaded) override;
    void ReportProgress(std::string_view identifier, double percent) override;

private:
    void ReadFile();
    void WriteFile();

    std::map<std::string, double, std::less<>> percents;
    bool authenticated = false;
    bool unsaved = false;
};
