/*
 * Writes straight to the Text behind a label, leaving its character limit alone.
 */
#include "ui/widgets/ngui_text_label.h"

#include "platform/render/text.h"

void NguiTextLabel::SetText(std::string_view text, std::optional<Color> color) {
    if (IsMissing()) return;
    if (color) label.SetColor(*color);
    GetLabel()->SetText(text);
}
