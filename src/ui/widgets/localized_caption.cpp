/*
 * Picks one of up to three text keys when the component wakes, and writes its text once.
 */
#include "ui/widgets/localized_caption.h"

#include "foundation/localized_text.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/mobile_settings.h"
#include "platform/assets/settings.h"
#include "ui/widgets/label_pair.h"

void LocalizedCaption::Declare(Settings& settings) {
    settings.Add("key", key);
    settings.Add("capitals", capitals);
    settings.Add("touch", touch);
    settings.Add("pad", pad);
}

void LocalizedCaption::Awake() {
    const bool padInUse = ControlSchemeManager::GetInstance().GetScheme() == InputScheme::Gamepad;
    // The pad's wording counts only on mobile. There, with a gamepad in use and pad empty, touch
    // is shown, and key if that is empty too.
    const TextKey& onTouch = padInUse && !pad.empty() ? pad : touch;
    const TextKey& shown = MobileSettings::IsMobile() && !onTouch.empty() ? onTouch : key;
    if (shown.empty()) return;
    const std::string text = capitals ? Caption(shown) : LocalizedText::Get(shown);
    // Both are tried, since whichever the object lacks is unbound and ignores the text.
    TextLabel(Object()).SetText(text);
    LabelPair(Object()).SetText(text);
}
