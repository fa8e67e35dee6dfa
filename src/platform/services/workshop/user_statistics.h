#pragma once

#include "platform/core/callback.h"
#include "platform/services/workshop/workshop_types.h"

/// The user's counters and achievements, in the workshop folder's statistics.xml. They can be read and set once they
/// have been received, and reach the file with Store. Every event comes in the frame after its call.
class UserStatistics final : public Tracked {
public:
    enum class Attribute { Name, Description };

    /// Without a folder every call fails.
    explicit UserStatistics(const std::filesystem::path& folder);
    static UserStatistics& GetInstance();

    /// False when the request could not be sent.
    bool RequestCurrent();
    /// 0 for one that was never set.
    int GetStat(const std::string& name) const;
    void SetStat(const std::string& name, int value) { current.stats[name] = value; }
    /// Nothing before the statistics have been received.
    std::optional<bool> GetAchieved(const std::string& key) const;
    void SetAchievement(const std::string& key) { current.achievements[key].achieved = true; }
    /// As written in the file; an achievement without a name there goes by its key.
    std::string GetDisplayAttribute(const std::string& key, Attribute attribute) const;
    /// Counters only rise: one that was set lower is put back, and `stored` then says InvalidParameter.
    bool Store();

    Event<AppId, ServiceResult> received;
    Event<AppId, ServiceResult> stored;
    /// With the key, and the current and the maximum progress; both are 0 for an unlock.
    Event<AppId, std::string_view, int, int> achievementStored;

private:
    struct Award {
        bool achieved = false;
        std::string name;
        std::string description;
    };
    struct Record {
        std::map<std::string, int> stats;
        std::map<std::string, Award> achievements;
    };

    ServiceResult Read();
    bool Write();
    void RaiseEvents();

    std::filesystem::path file;
    Record current;
    Record saved;
    bool loaded = false;
    bool writeFailed = false;
    std::vector<Callback> dueEvents;
};
