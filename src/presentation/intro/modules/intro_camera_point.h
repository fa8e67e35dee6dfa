#pragma once

#include "platform/render/drawable.h"

/// A place and a zoom for the intro's camera. With `guides` it outlines its view, for whoever lays out a scene.
class IntroCameraPoint final : public Drawable {
public:
    struct Edges {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Vec3 GetPosition() const;
    void SetPosition(Vec3 position);

    /// In whole units.
    Vec2 GetViewSize() const;
    /// Works out the edges that the operations below go by.
    Edges GetViewRect();
    /// True when the view reaches out of the allowed area, which lies round the world's origin.
    bool CheckBounds();
    /// Moves the point so that its view is inside. A close view also keeps clear of the bands above and below.
    void ClampToBounds();

    Rect LocalBounds() const override { return Rect::Around({}, GetViewSize()); }
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

    float zoom = 1;

private:
    void Start() override;

    void UpdateCorners(Vec2 centre, Vec2 size);
    void DrawFrame(DrawList& list) const;
    void DrawDiagonals(DrawList& list) const;
    void DrawSafeBand(DrawList& list) const;

    float halfWidth = kViewWidth / 2.0F;
    float halfHeight = kViewHeight / 2.0F;
    bool guides = false;
    bool outOfBounds = false;
    Edges edges;
};
