#pragma once

#include <string>
#include <vector>

#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

NAMED_ENUM(SizeAxis, Width, Height);
NAMED_ENUM(SizeComparison, Below, Above, About);
NAMED_ENUM(WidthPreset, Custom, W480, W800, W960, W1024, W1280, W1920);
NAMED_ENUM(HeightPreset, Custom, H320, H480, H600, H640, H768, H800, H1536);

/// "When the usable width is below 1280, set x to 40."
struct LayoutRule {
    void Declare(Settings& settings);

    bool MatchesWidth(float width) const { return axis == SizeAxis::Width && Compare(width, GetWidthThreshold()); }
    bool MatchesHeight(float height) const { return axis == SizeAxis::Height && Compare(height, GetHeightThreshold()); }
    float GetWidthThreshold() const;
    float GetHeightThreshold() const;
    std::string Describe() const;

    /// x and y count from the screen's lower left edge, and not from the object's parent.
    bool worldSpace = false;
    bool enabled = true;
    bool setX = false;
    bool setY = false;
    float x = 0;
    float y = 0;
    SizeAxis axis = SizeAxis::Width;
    SizeComparison comparison = SizeComparison::About;
    WidthPreset widthPreset = WidthPreset::Custom;
    HeightPreset heightPreset = HeightPreset::Custom;
    float customWidth = 0;
    float customHeight = 0;
    /// Higher orders are applied later, and so win.
    int order = 0;

private:
    bool Compare(float size, float threshold) const;
};

/// Places its object by the rules that match the screen's size, at start and whenever the rules change.
class ScreenSizeLayout final : public Component {
public:
    void Declare(Settings& settings) override;

    void Layout();
    void AddRuleFromPosition();
    void RemoveRule(int index);
    std::vector<LayoutRule>& GetRules() { return rules; }

private:
    void Start() override { Layout(); }

    std::vector<LayoutRule> rules;
};
