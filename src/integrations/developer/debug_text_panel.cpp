/*
 * Collects lines and per-key counts in one shared panel and rebuilds the whole text of the label
 * concerned on each change. The first AddLine or CountKey looks the labels up by name; Reset
 * undoes that binding, so the next write searches again.
 */
#include "integrations/developer/debug_text_panel.h"

#include <fmt/core.h>

#include "platform/core/service.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

namespace {

constexpr std::size_t kTrimAbove = 25;
constexpr std::ptrdiff_t kTrimTo = 20;

struct Panel {
    struct Count {
        std::string key;
        int repeats = 0;
    };

    Ref<Text> linesLabel;
    Ref<Text> valuesLabel;
    std::vector<std::string> lines;
    std::vector<Count> counts;
    bool bound = false;
};

Ref<Text> BindLabel(std::string_view name) {
    Ref<Text> label = GameObject::Find(name)->GetComponent<Text>();
    label->SetText("");
    return label;
}

Panel& BoundPanel() {
    auto& panel = Service<Panel>();
    // The exchange returns the old flag and sets it, so the lookup runs once until Reset.
    if (!std::exchange(panel.bound, true)) {
        panel.linesLabel = BindLabel(DebugTextPanel::kLinesLabel);
        panel.valuesLabel = BindLabel(DebugTextPanel::kValuesLabel);
    }
    return panel;
}

}  // namespace

void DebugTextPanel::AddLine(std::string_view line) {
    Panel& panel = BoundPanel();
    panel.lines.emplace_back(line);
    // Trims in batches: the 26th line erases the oldest six and leaves 20, so the next five
    // additions erase nothing.
    if (panel.lines.size() > kTrimAbove) panel.lines.erase(panel.lines.begin(), panel.lines.end() - kTrimTo);
    std::string text;
    for (const std::string& kept : panel.lines) text += kept + '\n';
    panel.linesLabel->SetText(text);
}

void DebugTextPanel::CountKey(std::string_view key) {
    Panel& panel = BoundPanel();
    if (const auto known = std::ranges::find(panel.counts, key, &Panel::Count::key); known != panel.counts.end()) {
        ++known->repeats;
    } else {
        // A new key starts at 0, so a key reported three times shows 2.
        panel.counts.push_back({std::string(key)});
    }
    std::string text;
    for (const Panel::Count& count : panel.counts) text += fmt::format("{}: {}\n", count.key, count.repeats);
    panel.valuesLabel->SetText(text);
}

void DebugTextPanel::Clear() {
    auto& panel = Service<Panel>();
    panel.lines.clear();
    panel.counts.clear();
    for (const Ref<Text>& label : {panel.linesLabel, panel.valuesLabel}) {
        // Clear does not bind the labels, so they may still be empty here.
        if (label) label->SetText("");
    }
}

void DebugTextPanel::Reset() {
    Clear();
    // This also resets the bound flag. Clear comes first, while the labels can still be reached to
    // blank them.
    Service<Panel>() = {};
}
