/*
 * Moves an object according to rules that compare the usable screen size with thresholds. Layout
 * goes through the enabled rules by rising order and lets each matching one write x, y or both, so
 * the last match wins for each coordinate. When no rule matches, the object stays where it is.
 * Adding or removing a rule lays the object out again at once.
 */
#include "foundation/screen_size_layout.h"

#include <fmt/core.h>

#include "foundation/game_object_util.h"
#include "foundation/screen_metrics.h"
#include "platform/assets/settings.h"

namespace {

// Both tables are indexed by their preset enum and must keep its order. Custom is handled before a
// table is read.
constexpr float kPresetWidths[] = {0, 480, 800, 960, 1024, 1280, 1920};
constexpr float kPresetHeights[] = {0, 320, 480, 600, 640, 768, 800, 1536};
constexpr float kAboutTolerance = 5;

template <class Preset>
std::string DescribeThreshold(Preset preset, float custom) {
    return preset == Preset::Custom ? fmt::format("{}", custom) : NameOf(preset);
}

}  // namespace

void LayoutRule::Declare(Settings& settings) {
    settings.Add("worldSpace", worldSpace);
    settings.Add("enabled", enabled);
    settings.Add("setX", setX);
    settings.Add("setY", setY);
    settings.Add("x", x);
    settings.Add("y", y);
    settings.Add("axis", axis);
    settings.Add("comparison", comparison);
    settings.Add("widthPreset", widthPreset);
    settings.Add("heightPreset", heightPreset);
    settings.Add("customWidth", customWidth);
    settings.Add("customHeight", customHeight);
    settings.Add("order", order);
}

float LayoutRule::GetWidthThreshold() const {
    return widthPreset == WidthPreset::Custom ? customWidth : kPresetWidths[ToInt(widthPreset)];
}

float LayoutRule::GetHeightThreshold() const {
    return heightPreset == HeightPreset::Custom ? customHeight : kPresetHeights[ToInt(heightPreset)];
}

std::string LayoutRule::Describe() const {
    // The text names the threshold of the chosen axis and leaves the other one out.
    return fmt::format("{} {} {}", NameOf(axis), NameOf(comparison),
                       axis == SizeAxis::Width ? DescribeThreshold(widthPreset, customWidth)
                                               : DescribeThreshold(heightPreset, customHeight));
}

bool LayoutRule::Compare(float size, float threshold) const {
    if (comparison == SizeComparison::Below) return size < threshold;
    if (comparison == SizeComparison::Above) return size > threshold;
    // The tolerance is inclusive, so a threshold of 800 accepts sizes from 795 to 805.
    return std::abs(size - threshold) <= kAboutTolerance;
}

void ScreenSizeLayout::Declare(Settings& settings) {
    settings.Add("rules", rules);
}

void ScreenSizeLayout::Layout() {
    std::vector<LayoutRule> ordered = rules;
    // Sorting a copy leaves the indexes that RemoveRule takes unchanged. The sort is stable, so
    // among rules of equal order the one later in the list is applied later and wins.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    const Vec2 usable(ScreenMetrics::GetUsableWidth(), ScreenMetrics::GetUsableHeight());
    for (const LayoutRule& rule : ordered) {
        if (!rule.enabled || !(rule.MatchesWidth(usable.x) || rule.MatchesHeight(usable.y))) continue;
        const Space space = rule.worldSpace ? Space::World : Space::Local;
        // World coordinates count from the lower left corner of the usable area: with a left edge
        // of 80, an x of 20 ends up at 100. Local ones are used as they are.
        const Vec2 origin = rule.worldSpace ? Vec2(ScreenMetrics::GetLeft(), ScreenMetrics::GetBottom()) : Vec2();
        if (rule.setX) GameObjectUtil::SetX(Object(), space, origin.x + rule.x);
        if (rule.setY) GameObjectUtil::SetY(Object(), space, origin.y + rule.y);
    }
}

void ScreenSizeLayout::AddRuleFromPosition() {
    // Just x and y are filled in; the other members keep their defaults, which decide when the new
    // rule matches.
    rules.push_back({.x = Object().LocalPosition().x, .y = Object().LocalPosition().y});
    Layout();
}

void ScreenSizeLayout::RemoveRule(int index) {
    // An index out of range removes nothing, but the layout still runs. Removing a rule does not
    // undo the position it set; that stays until another matching rule writes it.
    if (index >= 0 && index < std::ssize(rules)) rules.erase(rules.begin() + index);
    Layout();
}
