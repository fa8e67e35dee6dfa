#pragma once

#include <string_view>

#include "platform/scene/component.h"

/// Makes the sprite on its object see-through, unless a stored flag asks for solid ones. Big aircraft carry it, so
/// that they hide nobody.
class FlagAlphaSprite final : public Component {
public:
    static constexpr std::string_view kOpaqueKey = "OpaqueOverheadSprites";

    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

private:
    static constexpr int kOpaque = 255;

    void Start() override;

    /// 0..255, refused otherwise when the prefab is read.
    int alpha = kOpaque;
};
