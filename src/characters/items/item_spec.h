#pragma once

#include <string>

#include "platform/core/math.h"

/// Describes an item to spawn.
struct ItemSpec {
    static constexpr const char* kDefaultName = "Spot";

    /// Copies everything but the spawn frame.
    void CopyFrom(const ItemSpec& other) {
        const int ownFrame = spawnFrame;
        *this = other;
        spawnFrame = ownFrame;
    }

    int spawnFrame = 0;
    Vec3 position;
    std::string name = kDefaultName;
    /// Counted spawns are numbered per key.
    std::string nameKey = kDefaultName;
    /// Below the prefab folder "items/".
    std::string prefabName = "spot";
    // The spare fields are copied with the rest and applied to nothing.
    bool spareFlag1 = true;
    bool blocked = false;
    bool held = false;
    bool spareFlag2 = true;
    bool used = false;
    bool spareFlag3 = false;
    std::string spareText;
};
