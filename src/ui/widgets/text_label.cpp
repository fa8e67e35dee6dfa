/*
 * Puts text on an object's Text, with room for the characters that will show, and can move the
 * object to whole units. The constructor finds the mesh and chooses the font once, so a later
 * change of language does not reach a label already made.
 */
#include "ui/widgets/text_label.h"

#include "foundation/game_settings.h"
#include "foundation/language.h"
#include "foundation/util/text_util.h"
#include "platform/core/unicode.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

namespace {

/// How many characters of `text` show.
int VisibleLength(std::string_view text, bool styled) {
    const int length = static_cast<int>(unicode::Length(text));
    if (!styled) return length;
    constexpr int kLongColorLength = 10;
    constexpr int kShortColorLength = 6;
    // Markup counts towards the length but does not show. Four letters behind one long colour code
    // have a length of 14, and 14 - 10 leaves 4.
    return length - kLongColorLength * TextUtil::CountOccurrences(text, markup::kLongColor) -
           kShortColorLength * TextUtil::CountOccurrences(text, markup::kShortColor) -
           TextUtil::CountOccurrences(text, markup::kCaret);
}

}  // namespace

TextLabel::TextLabel(const Ref<GameObject>& object, Snap snap)
    : object(object), mesh(object ? object->GetComponent<Text>() : nullptr), snap(snap) {
    if (!mesh) return;
    Reposition();
    const std::string language = GameSettings::GetInstance().GetLanguage();
    // In other languages the mesh keeps the font it came with.
    if (language == NameOf(Language::Russian)) mesh->SetFont(Font::Cyrillic);
    if (language == NameOf(Language::Korean)) mesh->SetFont(Font::Korean);
}

void TextLabel::SetText(std::string_view text, Snap reposition) {
    if (!mesh) return;
    // The limit is set anew for each text, so a count given to SetMaxChars lasts only until the
    // next SetText.
    mesh->SetMaxChars(VisibleLength(text, mesh->InlineStyling()));
    mesh->SetText(text);
    if (reposition == Snap::Yes) Reposition();
}

std::string TextLabel::GetText() const {
    return mesh ? mesh->GetText() : std::string();
}

void TextLabel::SetColor(Color color) {
    if (mesh) mesh->SetColor(color);
}

void TextLabel::SetActive(bool active) {
    if (mesh) object->SetActive(active);
}

void TextLabel::Reposition() {
    // The label's own snap decides: Snap::Yes passed to SetText moves nothing on a label made with
    // Snap::No.
    if (!object || snap == Snap::No) return;
    const Vec3 position = object->Position();
    // Rounds down, also below zero: -1.5 becomes -2. The depth is kept.
    object->SetPosition({std::floor(position.x), std::floor(position.y), position.z});
}

void TextLabel::SetMaxChars(int count) {
    mesh->SetMaxChars(count);
}

int TextLabel::GetMaxChars() const {
    return mesh->MaxChars();
}
