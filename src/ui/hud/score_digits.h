#pragma once

#include <array>
#include <string_view>

#include "platform/scene/component.h"

class Sprite;

/// Shows the score and the count of targets, each as sprite digits and as text; a prefab may leave out any of these.
/// The count and the labels are class-wide, and go to the last instance set up that has them.
class ScoreDigits final : public Component {
public:
    static constexpr int kCellCount = 5;

    void Declare(Settings& settings) override;
    void Setup();
    /// Does nothing before Setup.
    void Refresh();

    static void AddToTargetTotal(int delta);
    static int GetTargetTotal();
    static void ResetCounters();
    static void SetShownCount(int count);
    /// A negative `current` and a `total` below 1 leave their figure as it is.
    static void ShowTargetCounts(int current, int total);
    static void WriteDigits(std::string_view score);

private:
    void Start() override;
    void Update() override;
    void Bind();

    std::array<Ref<Sprite>, kCellCount> digitCells;
    Ref<Sprite> background;
    bool bound = false;
    bool pulsing = false;
    bool fading = false;
};
