/*
 * Places objects relative to the edges and centre held by ScreenMetrics, and places them again
 * after a resize. An anchor applies itself and joins the registry when enabled, and leaves it when
 * disabled. The registry remembers the usable size of the last layout and compares the window with
 * it. Positions come from ScreenMetrics, so its Init has to run for a new size before anchors can
 * move to the new edges.
 */
#include "foundation/screen_anchor.h"

#include "foundation/screen_metrics.h"
#include "platform/assets/settings.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"

namespace {

int ScaleOffset(int offset, int usable, float reference) {
    const auto designed = static_cast<float>(offset);
    // The result is offset * usable / reference, cut towards zero: an offset of 100 made for a
    // width of 1280 becomes 150 at 1920.
    const float shrinkage = designed - designed * (static_cast<float>(usable) / reference);
    return static_cast<int>(designed - shrinkage);
}

}  // namespace

ScreenAnchor::ScreenAnchor()
    : referenceWidth(static_cast<float>(Display::GetInstance().WindowSize().width)),
      referenceHeight(static_cast<float>(Display::GetInstance().WindowSize().height)) {}

void ScreenAnchor::Declare(Settings& settings) {
    settings.Add("horizontalMode", horizontalMode);
    settings.Add("verticalMode", verticalMode);
    settings.Add("scaleMode", scaleMode);
    settings.Add("offsetX", offsetX);
    settings.Add("offsetY", offsetY);
    settings.Add("referenceWidth", referenceWidth);
    settings.Add("referenceHeight", referenceHeight);
}

void ScreenAnchor::Apply() {
    // Both arrays are indexed by the anchor enums, so their order must follow Left, Centre, Right
    // and Top, Centre, Bottom.
    const int columns[] = {ScreenMetrics::GetLeft(), ScreenMetrics::GetCenterX(), ScreenMetrics::GetRight()};
    const int rows[] = {ScreenMetrics::GetTop(), ScreenMetrics::GetCenterY(), ScreenMetrics::GetBottom()};
    const bool scalesX = scaleMode == AnchorScaling::Horizontal || scaleMode == AnchorScaling::Both;
    const bool scalesY = scaleMode == AnchorScaling::Vertical || scaleMode == AnchorScaling::Both;
    const int x = scalesX ? ScaleOffset(offsetX, ScreenMetrics::GetUsableWidth(), referenceWidth) : offsetX;
    // Rows count upwards from a bottom of 0. Anchored to a top of 800 with an offset of 40, an
    // unscaled object lands at 840, a scaled one at the reference height at 760.
    const int y = scalesY ? -ScaleOffset(offsetY, ScreenMetrics::GetUsableHeight(), referenceHeight) : offsetY;
    Object().SetPosition({columns[ToInt(horizontalMode)] + x, rows[ToInt(verticalMode)] + y, Object().Position().z});
}

void ScreenAnchor::ApplyAll() {
    for (const Ref<ScreenAnchor>& anchor : Scene::FindComponents<ScreenAnchor>()) anchor->Apply();
}

void ScreenAnchor::OnEnable() {
    Apply();
    ScreenAnchorRegistry::Register(*this);
}

void ScreenAnchor::OnDisable() {
    ScreenAnchorRegistry::Unregister(*this);
}

ScreenAnchorRegistry& ScreenAnchorRegistry::Instance() {
    return Service<ScreenAnchorRegistry>();
}

void ScreenAnchorRegistry::Register(ScreenAnchor& anchor) {
    // Start calls OnEnable as well, so an anchor can register twice; removing it first keeps a
    // single entry.
    Unregister(anchor);
    Instance().anchors.emplace_back(anchor);
}

void ScreenAnchorRegistry::Unregister(ScreenAnchor& anchor) {
    std::erase(Instance().anchors, Ref<ScreenAnchor>(anchor));
}

void ScreenAnchorRegistry::StoreSize() {
    storedWidth = ScreenMetrics::GetUsableWidth();
    storedHeight = ScreenMetrics::GetUsableHeight();
}

void ScreenAnchorRegistry::CheckScreenSize() {
    const Resolution window = Display::GetInstance().WindowSize();
    // One unchanged dimension is enough to stop: from a stored 1920 by 1080, a window of 1600 by
    // 1080 is skipped and one of 1600 by 900 is laid out.
    if (window.width == storedWidth || window.height == storedHeight) return;
    StoreSize();
    for (const Ref<ScreenAnchor>& anchor : anchors) anchor->Apply();
}
