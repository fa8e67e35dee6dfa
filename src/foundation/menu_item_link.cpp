/*
 * Highlights the linked menu entry under the pointer, provided it is flagged, available and in
 * mouse mode.
 */
#include "foundation/menu_item_link.h"

#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_item.h"

void MenuItemLink::OnPointerOver(const Pointer& /*pointer*/) {
    if (item && item->GetFlag() && item->IsAvailable() && MenuInputFocus::Instance().IsMouseMode()) item->Highlight();
}
