#include "ui/widgets/localized_caption.h"

#include "foundation/localized_text.h"
#include "platform/assets/settings.h"
#include "ui/widgets/label_pair.h"

void LocalizedCaption::Declare(Settings& settings) {
    settings.Add("key", key);
    settings.Add("capitals", capitals);
}

void LocalizedCaption::Awake() {
    if (key.empty()) return;
    const std::string text = capitals ? Caption(key) : LocalizedText::Get(key);
    TextLabel(Object()).SetText(text);
    LabelPair(Object()).SetText(text);
}
