#pragma once

#include "platform/widgets/pointer_target.h"

/// Moves its `content` up and down behind the ClipArea of its own object, by wheel, by dragging its collider, or by
/// coasting. The content hangs from its origin; whoever fills it says how tall it is.
class ScrollView final : public PointerTarget {
public:
    const Ref<GameObject>& Content() const { return content; }
    void SetContentHeight(float height);
    float ViewHeight() const;

    /// From 0, where the content's top shows, to MaxOffset.
    float Offset() const { return offset; }
    void SetOffset(float distance);
    float MaxOffset() const;
    /// In units a second; positive is towards the content's end. It dies away by itself.
    void SetVelocity(float speed) { velocity = speed; }

    void Declare(Settings& settings) override;

    /// The offset or its range has changed.
    Event<> onScrolled;

private:
    void Update() override;
    void OnPointerDrag(const Pointer& pointer) override;
    void ScrollByHand(float distance);
    void PlaceContent();

    Ref<GameObject> content;
    float wheelStep = 20;

    float contentHeight = 0;
    float offset = 0;
    float velocity = 0;
};
