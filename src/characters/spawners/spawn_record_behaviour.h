#pragma once

#include <vector>

#include "platform/scene/component.h"

/// One route of a level event. Where a point is missing, the event uses its own position.
class SpawnRecordBehaviour final : public Component {
public:
    void Declare(Settings& settings) override;
    void Reset();

    /// Where the event waits, where it stops, and where it leaves for.
    Ref<GameObject> anchorPoint;
    Ref<GameObject> startPoint;
    Ref<GameObject> endPoint;
    std::vector<Ref<GameObject>> points;
    /// Mirrors the event. Vehicles are drawn facing left.
    bool extraFlag = true;
};
