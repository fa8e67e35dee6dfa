/*
 * Shows three separate aids for looking into a running scene: entries of the text table, a layout
 * grid and a list of depths. The text viewer copies the table once at its start, the grid rebuilds
 * its corner points only when their key changes, and the depth label gathers its objects once but
 * reads their depths every frame.
 */
#include "foundation/debug/scene_viewers.h"

#include "foundation/game_object_util.h"
#include "foundation/launch_options.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "objects/base/usable_object_factory.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/unicode.h"
#include "platform/input/input.h"
#include "platform/render/draw_list.h"
#include "platform/render/text.h"
#include "platform/sdl/font_coverage.h"

void TextTableViewer::Declare(Settings& settings) {
    settings.Add("autoAdvance", autoAdvance);
    settings.Add("index", index);
}

void TextTableViewer::Start() {
    constexpr int kLongestEntry = 1000;
    const Ref<Text> label = Object().GetComponent<Text>();
    label->SetText("1: next text, 2: previous text");
    label->SetMaxChars(kLongestEntry);
    // Copied into a vector so that entries can be reached by number.
    table.assign(LocalizedTextStore::GetTable().begin(), LocalizedTextStore::GetTable().end());
}

void TextTableViewer::Update() {
    if (Input::GetKeyDown(Key::Digit1)) {
        Step(true);
    } else if (Input::GetKeyDown(Key::Digit2)) {
        Step(false);
    }
}

void TextTableViewer::Step(bool forward) {
    // The direction only picks the first entry. With autoAdvance a step back from 500 shows 499
    // and then runs up to the last entry within this one call, so the log covers them all but the
    // label keeps only the last.
    for (index += forward ? 1 : -1; index >= 0 && index < std::ssize(table); ++index) {
        ShowEntry();
        if (!autoAdvance) return;
    }
}

void TextTableViewer::ShowEntry() {
    const auto& [key, value] = table[index];
    Object().GetComponent<Text>()->SetText(
        fmt::format("{} #{}, length {}\n{}", key, index, unicode::Length(value), unicode::ToUpper(value)));
    for (const char32_t character : unicode::Decode(value)) {
        if (FontsHaveGlyph(character)) continue;
        const auto code = static_cast<unsigned>(character);
        Log::Info("No glyph for {}: {}, U+{:04X}", unicode::Encode({&character, 1}), code, code);
    }
}

void GizmoDrawer::Declare(Settings& settings) {
    settings.Add("width", width);
    settings.Add("height", height);
    settings.Add("columns", columns);
    settings.Add("rows", rows);
    settings.Add("drawGrid", drawGrid);
}

void GizmoDrawer::Draw(DrawList& list) const {
    constexpr float kPointSize = 5;
    if (!Service<LaunchOptions>().developer) return;
    list.UseWorldSpace();
    const Vec2 origin = Object().Position();
    // At least 1 on each axis, so that a grid without rows or columns does not divide by zero.
    const Vec2 cell = Vec2(width, height) / Vec2(std::max(columns, 1), std::max(rows, 1));
    const auto corner = [&](int column, int row) { return origin + cell * Vec2(column, row); };
    const auto color = [](int line, int last) { return line == 0 || line == last ? Color{0, 0, 1} : Color{1, 0, 1}; };
    for (int row = 0; drawGrid && row <= rows; ++row)
        list.AddLine(corner(0, row), corner(0, row) + Vec2(width, 0), color(row, rows));
    for (int column = 0; drawGrid && column <= columns; ++column)
        list.AddLine(corner(column, 0), corner(column, 0) + Vec2(0, height), color(column, columns));
    // The points stay as they were built until the grid has both rows and columns again.
    const int count = (columns + 1) * (rows + 1);
    const PointsKey key{count, width, height, origin};
    if (columns >= 1 && rows >= 1 && key != pointsBuiltFor) {
        pointsBuiltFor = key;
        points.clear();
        // Corners go row by row: with 6 columns, i = 8 is column 1 of row 1. At 1280 by 800 with 6
        // rows and the origin at zero, its position of 213.3, 133.3 is floored to 213, 133.
        for (int i = 0; i < count; ++i) points.push_back(glm::floor(corner(i % (columns + 1), i / (columns + 1))));
    }
    if (!drawGrid) return;
    for (const Vec2& point : points) list.AddRect(Rect::Around(point, Vec2(kPointSize)), {0, 1, 0});
}

void DepthDebugLabel::Update() {
    constexpr std::size_t kMostOfSecondRoot = 20;
    // Tried again each frame until the root is found. After that the list stays as gathered while
    // the root lives, so children added later do not show.
    if (!firstRoot) {
        firstRoot = GameObject::Find(names::kLayoutCharacters);
        listed = GameObjectUtil::GetChildren(firstRoot);
        std::vector<Ref<GameObject>> second =
            GameObjectUtil::GetChildren(firstRoot ? UsableObjectFactory::GetInstance().GetSortedRoot() : nullptr);
        // The smaller of the two, because resize would pad a shorter list with empty entries.
        second.resize(std::min(second.size(), kMostOfSecondRoot));
        listed.insert(listed.end(), second.begin(), second.end());
    }
    std::string text;
    for (const Ref<GameObject>& object : listed) {
        // An object may have been destroyed since the list was gathered.
        if (object) text += fmt::format("{}: {}\n", object->Name(), object->Position().z);
    }
    Object().GetComponent<Text>()->SetText(text);
}
