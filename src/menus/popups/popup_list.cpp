/*
 * Keeps one selection out of a list of texts and shows it on a panel with two arrows. Position and
 * text change together: Select only moves the selection, while StepTo also shows it and has the
 * subclass store it. Init decides once whether the arrows stop at the ends or wrap.
 */
#include "menus/popups/popup_list.h"

#include "foundation/game_object_util.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_names.h"

namespace {

constexpr float kOpenDepth = 0;
constexpr float kClosedDepth = 0.5F;

void SetDepth(const Ref<GameObject>& object, float z) {
    // Only z changes, so the panel keeps its place on the screen. A prefab without the panel is
    // passed over.
    if (object) object->SetLocalPosition({Vec2(object->LocalPosition()), z});
}

}  // namespace

void PopupList::Init(const Ref<GameObject>& ownerRoot, Arrows stepping) {
    panel = GameObjectUtil::FindChild(ownerRoot, menu_names::kPanel);
    value = LabelPair(panel);
    const Ref<GameObject> entries = GameObjectUtil::FindChild(panel, "Entries");
    const bool wrap = stepping == Arrows::Wrap;
    arrows[0].Init(GameObjectUtil::FindChild(entries, "Entry0"),
                   wrap ? Callback{this, &PopupList::CyclePrevious} : Callback{this, &PopupList::SelectPrevious});
    arrows[1].Init(GameObjectUtil::FindChild(entries, "Entry1"),
                   wrap ? Callback{this, &PopupList::CycleNext} : Callback{this, &PopupList::SelectNext});
    SetDepth(panel, kClosedDepth);
}

void PopupList::Start(std::vector<std::string> optionTexts) {
    options = std::move(optionTexts);
    Load();
    ShowText(selectedOption);
}

void PopupList::Select(std::string_view option) {
    const auto found = std::ranges::find(options, option);
    if (found == options.end()) return;
    selectedPosition = static_cast<int>(found - options.begin());
    selectedOption = *found;
}

void PopupList::StepTo(int position) {
    selectedPosition = position;
    // Throws for a position outside the options, such as the -1 that LastPosition gives for an
    // empty list.
    selectedOption = options.at(position);
    ShowText(selectedOption);
    // Comes last because the subclasses read the new choice through GetSelectedOption.
    Apply();
}

void PopupList::SelectNext() {
    // The test rules out the wrap in CycleNext, which also plays the click.
    if (selectedPosition < LastPosition()) CycleNext();
}

void PopupList::SelectPrevious() {
    if (selectedPosition <= 0) return;
    StepTo(selectedPosition - 1);
    MenuItem::PlayClick();
}

void PopupList::CycleNext() {
    // With three options, repeated steps go from 0 to 1, to 2 and back to 0.
    StepTo(selectedPosition < LastPosition() ? selectedPosition + 1 : 0);
    MenuItem::PlayClick();
}

void PopupList::CyclePrevious() {
    StepTo(selectedPosition > 0 ? selectedPosition - 1 : LastPosition());
}

void PopupList::ShowText(std::string_view option) {
    value.SetCaption(option);
    value.SetColors(kWhiteInk, ColorOf(Ink::Navy));
}

void PopupList::Open() {
    for (MenuItem& arrow : arrows) {
        arrow.Highlight();
        arrow.ShowMarker();
    }
    SetDepth(panel, kOpenDepth);
}

void PopupList::Close() {
    for (MenuItem& arrow : arrows) {
        arrow.Unhighlight();
        arrow.HideMarker();
    }
    SetDepth(panel, kClosedDepth);
}
