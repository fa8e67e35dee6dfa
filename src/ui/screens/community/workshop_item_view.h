#pragma once

#include <memory>

#include "platform/core/ref.h"

class WorkshopItem;

/// The row of one community level in a list.
// TODO: the row's widgets, and the answers of the workshop client.
class WorkshopItemView : public Tracked {
public:
    std::shared_ptr<WorkshopItem> GetItem() const { return nullptr; }
    bool IsSubscribed() const { return false; }
    /// True once the item has a download text.
    bool IsDownloaded() const { return false; }
    void SwitchToggleOn() {}
    void ToggleSubscription() {}
};
