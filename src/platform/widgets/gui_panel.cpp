/*
 * Draws a stack of text rows and buttons from a pool of objects that is refilled from its start in
 * each Update. OnGui runs between resetting the count and hiding the leftovers, and its calls take
 * pooled rows in the order they are made. Layout is worked out in pixels and turned into view
 * units only for drawing and for the hover test.
 */
#include "platform/widgets/gui_panel.h"

#include "platform/input/input.h"
#include "platform/render/solid_rect.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float kPixelsPerUnit = 2;
constexpr float kRowHeight = 22;
constexpr float kRowGap = 2;
constexpr float kFontSize = 8;
constexpr int kAboveEverything = 30000;
constexpr Rect kWholeScreen{0, 0, kViewWidth* kPixelsPerUnit / 3, kViewHeight* kPixelsPerUnit};
constexpr Color kLabelBacking{0, 0, 0, 0.6F};
constexpr Color kButtonBacking = Color::FromBytes(0x38, 0x3a, 0x56);
constexpr Color kHoverBacking = Color::FromBytes(0x4a, 0x72, 0xd6);

// Flips the vertical axis as well as scaling. A row with top 0 and height 22 ends at pixel 22, so
// its y becomes kViewHeight - 11 and its height 11.
Rect InUnits(Rect pixels) {
    return {pixels.x / kPixelsPerUnit, kViewHeight - pixels.Max().y / kPixelsPerUnit, pixels.width / kPixelsPerUnit,
            pixels.height / kPixelsPerUnit};
}

}  // namespace

void GuiPanel::Update() {
    rowsUsed = 0;
    BeginArea(kWholeScreen);
    OnGui();
    HideUnused();
}

void GuiPanel::OnDisable() {
    rowsUsed = 0;
    HideUnused();
}

void GuiPanel::HideUnused() {
    // After a frame with five rows, a frame with three hides rows 3 and 4 and keeps them for
    // later. With rowsUsed at 0 this clears the whole panel.
    for (std::size_t i = rowsUsed; i < rows.size(); ++i) {
        if (rows[i]) rows[i]->SetActive(false);
    }
}

void GuiPanel::BeginArea(Rect area) {
    column = area;
    nextTop = area.y;
}

// In an area 720 high, rows start at 0, 24, 48 and so on; the one at 696 still fits, and the next
// opens a new column.
Rect GuiPanel::NextRow() {
    if (nextTop + kRowHeight > column.Max().y)
        BeginArea({column.Max().x + kRowGap, column.y, column.width, column.height});
    const Rect row{column.x, nextTop, column.width, kRowHeight};
    Space(kRowHeight + kRowGap);
    return row;
}

void GuiPanel::Label(std::string_view text) {
    Show(NextRow(), text, kLabelBacking);
}

bool GuiPanel::Button(std::string_view caption) {
    return Button(NextRow(), caption);
}

bool GuiPanel::Button(Rect place, std::string_view caption) {
    const bool hovered = Input::HasPointer() && InUnits(place).Contains(Input::MousePosition());
    Show(place, caption, hovered ? kHoverBacking : kButtonBacking);
    return hovered && Input::GetMouseButtonDown();
}

void GuiPanel::Show(Rect place, std::string_view text, Color backing) {
    if (rowsUsed == rows.size()) {
        const Ref<GameObject> row = rows.emplace_back(GameObject::Create("GuiRow", Object()));
        row->AddComponent<SolidRect>()->SetSortingOrder(kAboveEverything);
        const Ref<Text> label = row->AddComponent<Text>();
        label->SetSortingOrder(kAboveEverything + 1);
        label->SetFontSize(kFontSize);
        label->SetInlineStyling(false);
    }
    // The same row may have served another caption or place in the last frame, so everything that
    // can differ is set again.
    GameObject& row = *rows[rowsUsed++];
    const Rect area = InUnits(place);
    row.SetActive(true);
    row.SetPosition({area.Centre(), 0});
    row.GetComponent<SolidRect>()->size = area.Size();
    row.GetComponent<SolidRect>()->SetColor(backing);
    row.GetComponent<Text>()->SetFitWidth(area.width);
    row.GetComponent<Text>()->SetText(text);
}
