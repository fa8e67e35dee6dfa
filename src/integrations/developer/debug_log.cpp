/*
 * Keeps the newest lines in one record that all callers share, and rewrites the whole Text from it
 * after each change. Bind has to run before an enabled log is written to, because Show uses the
 * label without a check.
 */
#include "integrations/developer/debug_log.h"

#include <deque>

#include "platform/core/service.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

namespace {

constexpr std::size_t kMostLines = 30;
const Vec2 kPlace{0, 300};

struct SharedLog {
    void Show() const {
        std::string all;
        for (const std::string& line : lines) all += line + '\n';
        text->SetText(all);
    }

    std::deque<std::string> lines;
    Ref<Text> text;
    bool enabled = false;
};

}  // namespace

void DebugLog::Bind() {
    Service<SharedLog>().text = Object().GetComponent<Text>();
    Service<SharedLog>().text->SetText("");
    // Only x and y move; the object keeps its own depth.
    Object().SetPosition({kPlace, Object().Position().z});
}

void DebugLog::Enable() {
    Service<SharedLog>().enabled = true;
}
void DebugLog::Disable() {
    Service<SharedLog>().enabled = false;
}

void DebugLog::Log(std::string_view line) {
    auto& log = Service<SharedLog>();
    if (!log.enabled) return;
    log.lines.emplace_back(line);
    // The 31st line pushes out the oldest, so 30 remain.
    if (log.lines.size() > kMostLines) log.lines.pop_front();
    log.Show();
}

void DebugLog::Clear() {
    auto& log = Service<SharedLog>();
    if (!log.enabled) return;
    log.lines.clear();
    log.Show();
}
