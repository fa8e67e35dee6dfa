/*
 * Tries out origins for a picture and can restore the first one. Refresh remembers the picture's
 * source entry and origin, SetCustomAnchor moves the origin and records the new point in the
 * source entry, and Commit writes the remembered state back. The remembering has to come before
 * the first move, or there would be nothing true to return to.
 */
#include "foundation/tools/sprite_anchor_tool.h"

#include "foundation/widget_util.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"

namespace {

// An enum field can hold a number outside its list, so the range is checked before the kind is
// used.
bool IsKnown(AnchorKind kind) {
    return ToInt(kind) >= 0 && ToInt(kind) <= ToInt(AnchorKind::Custom);
}

/// Whole pixels, as the picture's origin has them.
Vec2 PointOf(AnchorKind kind, Vec2 custom, Vec2 size) {
    if (kind == AnchorKind::Custom) return custom;
    // The cast needs the first nine kinds to have the same numbers as the platform's Anchor.
    const Vec2 pivot = PivotOf(static_cast<Anchor>(kind));
    // Pivots count y upwards and points count it downwards, hence the 1 - y. A pivot of (0.5, 0)
    // on a 40 by 20 picture gives (20, 20).
    return {RoundToInt(pivot.x * size.x), RoundToInt((1 - pivot.y) * size.y)};
}

Vec2 OriginOf(const Sprite& subject) {
    return {subject.Frame().Data().originX, subject.Frame().Data().originY};
}

void MoveOrigin(const SheetRef& sheet, std::string_view frame, Vec2 point) {
    SpriteSheets::MoveOrigin({sheet, sheet->FindFrame(frame)}, RoundToInt(point.x), RoundToInt(point.y));
}

}  // namespace

void LayoutEntry::Declare(Settings& settings) {
    settings.Require("name", name);
    settings.Add("anchorKind", anchorKind);
    settings.Add("customAnchor", customAnchor);
}

void SpriteAnchorTool::Declare(Settings& settings) {
    settings.Add("sourceCollection", sourceCollection);
    settings.Add("anchorKind", anchorKind);
    settings.Add("anchor", anchor);
}

void SpriteAnchorTool::OnMessage(std::string_view message) {
    if (message == "Sync") Sync();
    if (message == "SetCustomAnchor") SetCustomAnchor();
    if (message == "Commit") Commit();
}

void SpriteAnchorTool::Sync() {
    Refresh();
    // Replaces the `anchor` setting with the source entry's point; `anchorKind` stays as set.
    anchor = ComputeAnchorOffset(*sprite);
}

void SpriteAnchorTool::Refresh() {
    sprite = WidgetUtil::FindSprite(Object());
    ReadSprite(*sprite);
}

void SpriteAnchorTool::ReadSprite(const Sprite& subject) {
    // Skipping a picture already remembered protects its first origin: a later Refresh would
    // otherwise record one that has been moved.
    if (!subject.Frame() || subject.FrameName() == entry.name) return;
    entry.name = subject.FrameName();
    const LayoutEntry* source = FindSourceEntry(entry.name);
    if (!source) return;
    entry.anchorKind = source->anchorKind;
    entry.customAnchor = source->customAnchor;
    entry.origin = OriginOf(subject);
}

LayoutEntry* SpriteAnchorTool::FindSourceEntry(std::string_view name) {
    for (LayoutEntry& source : sourceCollection) {
        if (source.name == name) return &source;
    }
    return nullptr;
}

Vec2 SpriteAnchorTool::ComputeAnchorOffset(const Sprite& subject) {
    const LayoutEntry* source = FindSourceEntry(subject.FrameName());
    // Without a usable source entry the point is the top left corner.
    if (!source || !IsKnown(source->anchorKind)) return {};
    // Unlike the others, the full width is taken as it is.
    if (source->anchorKind == AnchorKind::TopRight) return {subject.PixelSize().x, 0};
    return PointOf(source->anchorKind, source->customAnchor, subject.PixelSize());
}

// `point` is input for Custom and is overwritten for the other kinds. With an origin of (22, 10),
// a source point of (20, 10) and a new point of (0, 0), the origin becomes (2, 0).
void SpriteAnchorTool::ApplyAnchor(const Sprite& subject, Vec2& point, AnchorKind kind) {
    if (IsKnown(kind)) {
        point = PointOf(kind, point, subject.PixelSize());
    } else {
        point = {};
        Log::Info("{} is no kind of anchor", ToInt(kind));
    }
    // The point is already written by now; only the move needs a picture.
    if (!subject.Frame()) return;
    // The origin is taken to lie where the source entry says, and moves by as much as the anchor does.
    MoveOrigin(subject.Sheet(), subject.FrameName(), OriginOf(subject) + point - ComputeAnchorOffset(subject));
}

void SpriteAnchorTool::SetCustomAnchor() {
    Refresh();
    ApplyAnchor(*sprite, anchor, anchorKind);
    // This must follow ApplyAnchor, which measures the move from the old source point. Recorded
    // earlier, a custom point would be compared with itself and nothing would move. Afterwards the
    // entry matches the moved origin, so the next try starts from there.
    for (LayoutEntry& source : sourceCollection) {
        if (source.name != sprite->FrameName()) continue;
        source.anchorKind = AnchorKind::Custom;
        source.customAnchor = anchor;
    }
}

void SpriteAnchorTool::WriteSourceAnchor() {
    for (LayoutEntry& source : sourceCollection) {
        if (source.name != entry.name) continue;
        source.anchorKind = entry.anchorKind;
        source.customAnchor = entry.customAnchor;
    }
}

void SpriteAnchorTool::WriteDefinitions() const {
    // Puts back the remembered origin itself and not a difference, so the number of tries in
    // between doesn't matter. The picture is the remembered one, which the sprite may no longer
    // show, so its sheet is asked first.
    if (sprite && entry.origin && sprite->HasFrame(entry.name)) MoveOrigin(sprite->Sheet(), entry.name, *entry.origin);
}

void SpriteAnchorTool::Commit() {
    // No sprite is known until Refresh has run.
    if (!sprite) return;
    WriteSourceAnchor();
    WriteDefinitions();
    Log::Info("The saved anchor of {} is back in place", entry.name);
}
