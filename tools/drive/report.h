#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Frame times in milliseconds.
class Timings {
public:
    void Add(double ms) { samples.push_back(static_cast<float>(ms)); }
    bool Empty() const { return samples.empty(); }
    double Mean() const;
    /// The time that this many frames in a hundred stay within.
    double Percentile(std::size_t percent) const;
    /// {"mean", "p99", "max"}
    std::string ToJson() const;

private:
    std::vector<float> samples;
};

/// What recall-drive tells of the running game, by the names that scripts and the closing JSON line use.
class Report {
public:
    static std::vector<std::string_view> FieldNames();
    /// Nothing for a name that is not a field.
    static std::optional<std::string> Field(std::string_view name);
    /// The fields as the members of a JSON object, without its braces.
    static std::string ToJson();
};

/// The errors logged in this run. The driver keeps it up to date.
struct ErrorCount {
    int errors = 0;
};
