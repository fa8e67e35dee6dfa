#pragma once

#include <vector>

#include "platform/tween/tween_path.h"

/// A route that can be evaluated and previewed. The first and last points only steer the ends of a curved one.
class PathSpline {
public:
    PathSpline(PathType type, std::vector<Vec3> points) : pathType(type), points(std::move(points)) {}

    /// `t` runs from 0 to 1. A linear path needs its tables first. `index` tells which stretch the point is on.
    Vec3 GetPoint(float t, int& index) const;
    Vec3 GetPoint(float t) const;
    /// Measures the path; a curved one in that many pieces.
    void StoreTimeToLenTables(int subdivisions);
    /// Brings a curved path's polyline up to date.
    void PreparePreview();
    void Translate(Vec3 offset);

    float GetLength() const { return pathLength; }
    const std::vector<Vec3>& GetPreview() const { return previewPoints; }
    /// A curved path's length up to the end of each piece.
    const std::vector<float>& GetLengthsTable() const { return lengthsTable; }

private:
    PathType pathType;
    std::vector<Vec3> points;
    float pathLength = 0;
    /// Curved: `t` at the end of each piece. Linear: the share of the path covered at each point.
    std::vector<float> timesTable;
    std::vector<float> lengthsTable;
    std::vector<Vec3> previewPoints;
};
