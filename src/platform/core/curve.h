#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

class Node;

/// A value over time, through keyframes. Before the first key and after the last it holds still. Copies are cheap.
///
/// As a setting it is a list of `[time, value]`, joined by straight lines, or of `[time, value, slopeIn, slopeOut]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// In order of time.
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

    bool IsEmpty() const { return !keys; }
    /// Both are 0 for an empty curve.
    float EndTime() const { return keys ? keys->back().time : 0; }
    float Evaluate(float time) const;

private:
    std::shared_ptr<const std::vector<Key>> keys;
};

void ReadSetting(const Node& node, Curve& value);
