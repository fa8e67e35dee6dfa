#pragma once

#include <string>
#include <vector>

#include "platform/render/drawable.h"

/// Steps through the text table with the keys 1 and 2, and logs the characters that its Text's font cannot draw.
class TextTableViewer final : public Component {
public:
    void Step(bool forward);

    void Declare(Settings& settings) override;

private:
    void Start() override;
    void Update() override;
    void ShowEntry();

    /// Sweeps on to the end of the table.
    bool autoAdvance = false;
    int index = 500;
    std::vector<std::pair<std::string, std::string>> table;
};

/// A layout grid with its corner points, up and to the right of its object. It shows only to a developer.
class GizmoDrawer final : public Drawable {
public:
    Rect LocalBounds() const override { return Rect::Between({}, Vec2(width, height)); }
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

private:
    int width = 1280;
    int height = 800;
    int columns = 6;
    int rows = 6;
    bool drawGrid = true;

    struct PointsKey {
        bool operator==(const PointsKey&) const = default;

        int count = 0;
        int width = 0;
        int height = 0;
        Vec2 position;
    };
    mutable PointsKey pointsBuiltFor;
    mutable std::vector<Vec2> points;
};

/// Lists the depths of the characters and of the first of the machines in its object's Text.
class DepthDebugLabel final : public Component {
    void Update() override;

    Ref<GameObject> firstRoot;
    std::vector<Ref<GameObject>> listed;
};
