/*
 * Lays out the active children in their given order and passes the total height on. With rows 20
 * high, two rows are centred at -10 and -30 and the height is 40. It runs only when called, so
 * callers repeat it after showing or hiding rows.
 */
#include "platform/widgets/row_grid.h"

#include "platform/assets/settings.h"
#include "platform/widgets/scroll_view.h"

void RowGrid::Declare(Settings& settings) {
    settings.Add("rowHeight", rowHeight);
    settings.Add("cellWidth", cellWidth);
}

int RowGrid::RowCount() const {
    return static_cast<int>(
        std::ranges::count_if(Object().Children(), [](const auto& row) { return row->ActiveSelf(); }));
}

void RowGrid::Reposition() {
    float height = 0;
    for (const Ref<GameObject>& row : Object().Children()) {
        if (!row->ActiveSelf()) continue;
        row->SetLocalPosition({0, -height - rowHeight / 2, 0});
        height += rowHeight;
    }
    if (const Ref<ScrollView> view = Object().GetComponentInParent<ScrollView>()) view->SetContentHeight(height);
}
