#pragma once

#include "platform/scene/component.h"

/// Stacks its object's active children downwards from the origin, and tells the ScrollView above it how tall they are.
class RowGrid final : public Component {
public:
    void Reposition();
    int RowCount() const;
    float GetRowHeight() const { return rowHeight; }
    float GetCellWidth() const { return cellWidth; }

    void Declare(Settings& settings) override;

private:
    float rowHeight = 20;
    float cellWidth = 0;
};
