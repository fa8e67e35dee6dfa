#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

struct AnalyticsParameter {
    std::string_view key;
    std::variant<int, std::string_view> value;
};

/// Takes named events. Sending never fails the caller.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Send(std::string_view event, std::initializer_list<AnalyticsParameter> parameters) = 0;
};

/// Writes one line an event into the data folder. A full log replaces the one before it, which bounds their size.
class LocalAnalyticsLog final : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.log";
    static constexpr std::string_view kOlderFileName = "analytics.old.log";
    static constexpr std::size_t kMaxFileBytes = 128 << 10;

    void Send(std::string_view event, std::initializer_list<AnalyticsParameter> parameters) override;

private:
    bool warned = false;
};
