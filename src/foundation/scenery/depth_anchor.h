#pragma once

#include <string>
#include <string_view>

#include "platform/scene/game_object.h"

/// Draws its object just in front of another sprite of the level, such as a cup on its table. The depth is worked
/// out once; without an anchor it is that of the object's own height.
class DepthAnchor final : public Component {
public:
    void Declare(Settings& settings) override;

    float GetDepth();
    void ApplyTo(const Ref<GameObject>& object);
    void ApplyToSelf() { ApplyTo(Object()); }

    void FindAnchor();
    /// 0 without an anchor that has a sprite.
    float GetAnchorZ() const;
    void CopyFrom(const DepthAnchor& other);
    std::string Describe();

    float depthOffset = 0;
    /// The anchor's parent, as a path from the level's layout: "Props".
    std::string anchorPath;
    std::string anchorChildName;

private:
    void Start() override { ApplyToSelf(); }

    Ref<GameObject> anchor;
    bool searched = false;
    float cachedDepth = 0;
};

/// When it starts, sorts the sprites under its child "Sorted" by their height. Those under "Fixed" keep their z.
class DepthGroup final : public Component {
public:
    static constexpr std::string_view kFixedChild = "Fixed";

    /// The children that have a sprite; for one that has none, those of its own children that do.
    void Collect(const Ref<GameObject>& root);
    void ApplyDepths();

private:
    void Start() override;

    std::vector<Ref<GameObject>> objects;
};
