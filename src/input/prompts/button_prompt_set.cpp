/*
 * Builds three prompts from one prefab, each under its own named anchor, and fills them on
 * request. Showing sets glyph and text at once but only raises a flag; ApplyVisibility turns the
 * flags into active objects once per frame, so hiding and showing again in between causes no
 * flicker. The glyph is looked up at each show, so a prompt already up keeps its old one until it
 * is shown again.
 */
#include "input/prompts/button_prompt_set.h"

#include "foundation/game_object_util.h"
#include "foundation/prompt_widget.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/mobile_settings.h"
#include "platform/assets/content_name.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace {

const PrefabName kPromptPrefab{"prompts/prompt"};
constexpr std::string_view kObjectAnchor = "ObjectPrompt";
constexpr std::string_view kCarryAnchor = "CarryPrompt";
constexpr std::string_view kActionAnchor = "ActionPrompt";
constexpr std::string_view kPanel = "Panel";

constexpr float kPadding = 4;

/// Sets glyph and label side by side on a panel that fits them, centred on the prompt's anchor.
void Arrange(GameObject& prompt) {
    const Ref<GameObject> icon = prompt.FindChild(PromptWidget::kIconChild);
    const Ref<GameObject> label = prompt.FindChild(PromptWidget::kLabelChild);
    const float iconWidth = icon->GetComponent<Sprite>()->PixelSize().x;
    const float labelWidth = std::ceil(label->GetComponent<Text>()->LocalBounds().width);
    // With an icon 20 wide and a label 50 wide, this is (20 + 50 + 12) / 2 = 41. The icon's centre
    // lands at -27 and the label starts at -13 and ends at 37, which leaves a padding of 4 at both
    // ends and between the two.
    const float halfWidth = std::ceil((iconWidth + labelWidth + 3 * kPadding) / 2);

    GameObjectUtil::SetX(icon, Space::Local, kPadding - halfWidth + std::floor(iconWidth / 2));
    GameObjectUtil::SetX(label, Space::Local, 2 * kPadding - halfWidth + iconWidth);
    const Ref<Sprite> panel = prompt.FindChild(kPanel)->GetComponent<Sprite>();
    panel->SetSize({2 * halfWidth, panel->Size().y});
}

}  // namespace

void ButtonPromptSet::Slot::Build(const Ref<GameObject>& anchor) {
    object = GameObjectUtil::InstantiatePrefab(kPromptPrefab, anchor);
    object->SetActive(false);
    widget = object->GetComponent<PromptWidget>();
    widget->Init(object);
}

void ButtonPromptSet::Slot::Show(const std::string& glyph, const std::string& text) {
    widget->PlayIcon(glyph);
    widget->SetText(text);
    Arrange(*object);
    shown = true;
}

void ButtonPromptSet::Init() {
    // Awake calls this as well, so a repeated call must not build the prompts twice. Slot A stands
    // for all three.
    if (objectSlot.object) return;
    objectSlot.Build(Object().FindChild(kObjectAnchor));
    carrySlot.Build(Object().FindChild(kCarryAnchor));
    actionSlot.Build(Object().FindChild(kActionAnchor));
}

void ButtonPromptSet::ApplyVisibility() {
    // On mobile the flags still change, but the objects stay inactive, as Build left them.
    if (MobileSettings::IsMobile()) return;
    for (const Slot* slot : {&objectSlot, &carrySlot, &actionSlot}) slot->object->SetActive(slot->shown);
}

// Does not look at offersRestart: callers check it first, or the restart offer's text would be
// replaced while its flag still stood.
void ButtonPromptSet::ShowIcon2(const std::string& text) {
    objectSlot.Show(NameOf(ControlSchemeManager::GetInstance().GetIcon2()), text);
}

void ButtonPromptSet::ShowText0(const std::string& text) {
    objectSlot.Show(ControlSchemeManager::GetInstance().GetText0(), text);
    offersRestart = true;
}

void ButtonPromptSet::ShowIcon1(const std::string& text) {
    carrySlot.Show(NameOf(ControlSchemeManager::GetInstance().GetIcon1()), text);
}

void ButtonPromptSet::ShowIcon3(const std::string& text) {
    actionSlot.Show(NameOf(ControlSchemeManager::GetInstance().GetIcon3()), text);
}
