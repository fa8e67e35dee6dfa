#pragma once

#include "platform/widgets/pointer_target.h"

class ScrollView;
class Sprite;

/// Shows where a ScrollView stands by a `thumb` on an upright track, centred on its object, and moves the view when
/// it is pressed or dragged. The thumb hides while there is nothing to scroll.
class ScrollBar final : public PointerTarget {
public:
    /// From 0 at the top to 1 at the bottom.
    float Value() const;
    void SetValue(float value);
    bool CanScroll() const;

    void Declare(Settings& settings) override;

private:
    void Awake() override;
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    void PlaceThumb();
    float Travel() const;

    Ref<ScrollView> view;
    Ref<Sprite> thumb;
    float length = 100;
};
