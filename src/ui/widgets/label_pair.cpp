/*
 * Keeps a text label and its shadow label in step: both get the same string, while each takes its
 * own colour. A half without an object or mesh stays unbound and ignores these calls.
 */
#include "ui/widgets/label_pair.h"

#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"

std::string Caption(std::string_view key) {
    return LocalizedText::GetUpper(key);
}

LabelPair::LabelPair(const Ref<GameObject>& holder)
    : text(GameObjectUtil::FindChild(holder, names::kText)),
      shadow(GameObjectUtil::FindChild(holder, names::kShadow)) {}

void LabelPair::SetText(std::string_view value) {
    text.SetText(value);
    shadow.SetText(value);
}

void LabelPair::SetColors(Color textColor, Color shadowColor) {
    text.SetColor(textColor);
    shadow.SetColor(shadowColor);
}
