/*
 * Holds the percentages in a map that Authenticate fills from a text file. Reports made before
 * that are dropped. Later ones only raise a value and mark the map unsaved, and WriteFile clears
 * the mark when a scene unloads, the engine quits or an achievement completes.
 */
#include "platform/services/achievement_service.h"

#include <charconv>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/services/files.h"

namespace {

constexpr double kComplete = 100;
// Three thirds add up to a hair less than the whole.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

void LocalAchievementService::Authenticate(Delegate<void(bool)> onDone) {
    if (!authenticated) {
        try {
            ReadFile();
            // Reached once, after a good read, so the handlers are not added twice. After a
            // failure the next call tries the file again.
            authenticated = true;
            Scene::Unloading().Add({this, &LocalAchievementService::WriteFile});
            Engine::Current().quitting.Add({this, &LocalAchievementService::WriteFile});
        } catch (const FileError& error) {
            Log::Warning("Achievements are off: {}", error.what());
        }
    }
    onDone(authenticated);
}

void LocalAchievementService::LoadAchievements(Delegate<void(const List&)> onLoaded) {
    List list;
    for (const auto& [identifier, percent] : percents) list.push_back({identifier, percent, percent >= kComplete});
    onLoaded(list);
}

void LocalAchievementService::ReportProgress(std::string_view identifier, double percent) {
    if (!authenticated) return;
    double& stored = percents[std::string(identifier)];
    // Comes before the comparison because it also cuts 150 down to 100. A finished achievement
    // then stops at the next line, and `completed` is not raised again.
    if (percent >= kComplete - kRoundingSlack) percent = kComplete;
    if (percent <= stored) return;

    stored = percent;
    unsaved = true;
    if (percent < kComplete) return;
    WriteFile();
    completed(identifier);
}

void LocalAchievementService::ReadFile() {
    std::istringstream lines(Service<Files>().Read(kFileName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        double percent = -1;
        // "win 40" splits at 3 and gives 40. On "win x" from_chars leaves the -1, which marks the
        // line as damaged. Identifiers must not contain a space.
        if (space != std::string::npos) std::from_chars(line.data() + space + 1, line.data() + line.size(), percent);
        if (percent >= 0 && percent <= kComplete) {
            percents[line.substr(0, space)] = percent;
        } else {
            Log::Warning("Skipping a damaged line of {}", kFileName);
        }
    }
}

void LocalAchievementService::WriteFile() {
    if (!unsaved) return;
    std::string text;
    for (const auto& [identifier, percent] : percents) text += fmt::format("{} {}\n", identifier, percent);
    try {
        Service<Files>().Replace(kFileName, text);
        // Skipped when Replace throws, so the next call writes again.
        unsaved = false;
    } catch (const FileError& error) {
        Log::Warning("Achievements were not saved: {}", error.what());
    }
}
