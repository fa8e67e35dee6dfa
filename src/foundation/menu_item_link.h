#pragma once

#include "platform/widgets/pointer_target.h"

class MenuItem;

/// Sits on a menu entry's object, and highlights the entry while the mouse rests on it.
class MenuItemLink final : public PointerTarget {
public:
    void SetItem(const Ref<MenuItem>& linked) { item = linked; }
    void ClearItem() { item = nullptr; }
    const Ref<MenuItem>& GetItem() const { return item; }

    void OnPointerOver(const Pointer& pointer) override;

private:
    Ref<MenuItem> item;
};
