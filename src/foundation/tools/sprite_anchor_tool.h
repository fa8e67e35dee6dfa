#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

class Sprite;

NAMED_ENUM(AnchorKind, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Custom);

/// How one picture is anchored. Points are pixels from its top left corner, y down.
struct LayoutEntry {
    void Declare(Settings& settings);

    std::string name;
    AnchorKind anchorKind = AnchorKind::TopLeft;
    Vec2 customAnchor;
    /// The picture's origin when the entry was read; only pictures with a source entry are read. The platform's
    /// pictures keep an origin and a size, from which their corners and bounds follow.
    std::optional<Vec2> origin;
};

/// For developers: tries another origin for its sprite's picture in the running game, wherever that picture shows.
/// The message "SetCustomAnchor" applies the settings `anchorKind` and `anchor`; "Commit" puts back what was there.
class SpriteAnchorTool final : public Component {
public:
    void Declare(Settings& settings) override;

    void Sync();
    void Refresh();
    /// Remembers how the sprite's picture is anchored, unless it is the one already remembered.
    void ReadSprite(const Sprite& subject);
    LayoutEntry* FindSourceEntry(std::string_view name);
    /// The point that the picture's source entry names.
    Vec2 ComputeAnchorOffset(const Sprite& subject);
    /// Moves the picture's anchor to the point of that kind, which it also writes to `point`.
    void ApplyAnchor(const Sprite& subject, Vec2& point, AnchorKind kind);

    void SetCustomAnchor();
    void WriteSourceAnchor();
    void WriteDefinitions() const;
    void Commit();

    AnchorKind anchorKind = AnchorKind::TopLeft;
    Vec2 anchor;

private:
    void Start() override { Refresh(); }
    void OnMessage(std::string_view message) override;

    /// The anchors that the pictures were drawn with.
    std::vector<LayoutEntry> sourceCollection;
    Ref<Sprite> sprite;
    LayoutEntry entry;
};
