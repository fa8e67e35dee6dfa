#pragma once

#include "platform/core/math.h"
#include "platform/core/named_enum.h"

NAMED_ENUM(SizeClass, Small, Medium, Large);

/// The working size of the screen, with its edges and centre. Every scene's start-up fills it.
class ScreenMetrics {
public:
    /// Whether to lay out for the size that a scene was made for, or for the window's pixels.
    enum class Basis { Window, ReferenceSize };

    ScreenMetrics();

    /// The size and the main camera's zoom count only with Basis::ReferenceSize.
    static void Init(Basis basis, int width, int height, float zoom);

    static int GetLeft() { return Get().left; }
    static int GetBottom() { return Get().bottom; }
    static int GetRight() { return Get().right; }
    static int GetTop() { return Get().top; }
    static int GetCenterX() { return Get().centerX; }
    static int GetCenterY() { return Get().centerY; }
    static int GetUsableWidth() { return Get().usableWidth; }
    static int GetUsableHeight() { return Get().usableHeight; }
    static bool GetSpareFlag() { return Get().spareFlag; }

    static SizeClass GetSizeClass() { return Get().sizeClass; }
    /// A small size class in a window that is wider than it needs, which leaves a margin on each side.
    static bool IsWideDesktop();
    /// The class is forced to Medium until this says otherwise. It takes effect at the next Init.
    static void SetForcedSizeClass(bool force, SizeClass forced);
    static float ScaleForSizeClass(float value);
    static int ScaleForSizeClassCeil(float value) { return CeilToInt(ScaleForSizeClass(value)); }
    static int ReferenceWidthForSizeClass();
    static int ReferenceHeightForSizeClass();
    /// a / b * value, or 0 when b is 0.
    static float Ratio(int a, int b, float value);

private:
    static ScreenMetrics& Get();

    SizeClass sizeClass = SizeClass::Small;
    bool forceSizeClass = true;
    SizeClass forcedSizeClass = SizeClass::Medium;
    int width = 0;
    int height = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    int centerX = 0;
    int centerY = 0;
    /// The window's size until the first Init.
    int usableWidth;
    int usableHeight;
    /// Nothing sets it.
    bool spareFlag = false;
};
