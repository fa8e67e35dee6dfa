/*
 * Works out the screen's working size, size class, edges and centre, and holds them in one shared
 * instance. Init does this in a fixed order: the size gives the class, forcing may override the
 * class, and the class decides whether side margins are cut off. The scaling helpers read the
 * class that the last Init left behind.
 */
#include "foundation/screen_metrics.h"

#include "platform/core/service.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"

namespace {

// Both bounds are exclusive: a width of 1500 is still small, 1501 is medium and 2001 is large.
constexpr int kMediumAbove = 1500;
constexpr int kLargeAbove = 2000;
/// The size that the small class is laid out for; the others are multiples of it.
constexpr int kSmallWidth = 1280;
constexpr int kSmallHeight = 800;
// Indexed by SizeClass, so a class added there needs its factor here, in the same position.
constexpr float kScaleOfClass[] = {1, 1.5F, 2};

}  // namespace

ScreenMetrics::ScreenMetrics()
    : usableWidth(Display::GetInstance().WindowSize().width),
      usableHeight(Display::GetInstance().WindowSize().height) {}

ScreenMetrics& ScreenMetrics::Get() {
    return Service<ScreenMetrics>();
}

void ScreenMetrics::Init(Basis basis, int width, int height, float zoom) {
    const Resolution window = Display::GetInstance().WindowSize();
    ScreenMetrics& self = Get();
    self.width = basis == Basis::Window ? window.width : width;
    self.height = basis == Basis::Window ? window.height : height;
    if (basis == Basis::ReferenceSize && Camera::Main()) Camera::Main()->SetZoom(zoom);

    // A width of exactly kLargeAbove is neither medium nor large, and so counts as small.
    if (self.width > kMediumAbove && self.width < kLargeAbove) {
        self.sizeClass = SizeClass::Medium;
    } else {
        self.sizeClass = self.width > kLargeAbove ? SizeClass::Large : SizeClass::Small;
    }
    if (self.forceSizeClass) self.sizeClass = self.forcedSizeClass;
    // IsWideDesktop reads the class just stored, so this must follow the forcing above. For a
    // small class in a window 1440 wide, measured by Basis::Window, left is 80, right is 1360 and
    // the usable width is 1280.
    self.left = IsWideDesktop() ? CeilToInt(static_cast<float>(window.width - kSmallWidth) / 2) : 0;
    self.bottom = 0;
    self.right = self.width - self.left;
    self.top = self.height;
    self.centerX = self.width / 2;
    self.centerY = self.height / 2;
    self.usableWidth = self.right - self.left;
    self.usableHeight = self.top - self.bottom;
    self.spareFlag = false;
}

bool ScreenMetrics::IsWideDesktop() {
    return GetSizeClass() == SizeClass::Small && Display::GetInstance().WindowSize().width > kSmallWidth;
}

void ScreenMetrics::SetForcedSizeClass(bool force, SizeClass forced) {
    Get().forceSizeClass = force;
    Get().forcedSizeClass = forced;
}

float ScreenMetrics::ScaleForSizeClass(float value) {
    return value * kScaleOfClass[ToInt(GetSizeClass())];
}

int ScreenMetrics::ReferenceWidthForSizeClass() {
    // The medium class gives 1280 * 1.5 = 1920, and the height below 800 * 1.5 = 1200.
    return ScaleForSizeClassCeil(kSmallWidth);
}

int ScreenMetrics::ReferenceHeightForSizeClass() {
    return ScaleForSizeClassCeil(kSmallHeight);
}

float ScreenMetrics::Ratio(int a, int b, float value) {
    // Casting before the division keeps the fraction: 1 and 2 with a value of 10 give 5, where
    // integer division would give 0.
    return b == 0 ? 0 : static_cast<float>(a) / static_cast<float>(b) * value;
}
