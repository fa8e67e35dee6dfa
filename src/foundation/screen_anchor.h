#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

NAMED_ENUM(HorizontalAnchor, Left, Centre, Right);
NAMED_ENUM(VerticalAnchor, Top, Centre, Bottom);
NAMED_ENUM(AnchorScaling, Horizontal, Vertical, Both, Neither);

/// Puts its object at an edge, a corner or the centre of the screen, plus an offset.
class ScreenAnchor final : public Component {
public:
    /// The reference size starts as the window's size at this moment.
    ScreenAnchor();

    void Declare(Settings& settings) override;

    void Apply();
    /// Applies the anchor of every active object.
    static void ApplyAll();

    HorizontalAnchor horizontalMode = HorizontalAnchor::Left;
    VerticalAnchor verticalMode = VerticalAnchor::Top;
    /// Which offsets grow with the screen. A scaled vertical offset points down, an unscaled one up.
    AnchorScaling scaleMode = AnchorScaling::Neither;
    int offsetX = 0;
    int offsetY = 0;
    float referenceWidth;
    float referenceHeight;

private:
    void OnEnable() override;
    void Start() override { OnEnable(); }
    void OnDisable() override;
};

/// The enabled anchors, and the size that they were laid out for.
class ScreenAnchorRegistry {
public:
    static ScreenAnchorRegistry& Instance();
    static void Register(ScreenAnchor& anchor);
    static void Unregister(ScreenAnchor& anchor);
    static void RefreshAll() { Instance().StoreSize(); }

    void StoreSize();
    /// Lays the anchors out again when the screen's width and height have both changed.
    void CheckScreenSize();

private:
    std::vector<Ref<ScreenAnchor>> anchors;
    int storedWidth = 0;
    int storedHeight = 0;
};
