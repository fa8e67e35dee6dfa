#pragma once

#include "characters/items/item_spec.h"
#include "platform/assets/settings.h"

/// Notes in a level where an item of some prefab belongs. It spawns nothing by itself.
class ItemPlacement final : public Component {
public:
    void Declare(Settings& settings) override {
        settings.Add("name", spec.name);
        settings.Add("prefabName", spec.prefabName);
    }

    ItemSpec spec;
};
